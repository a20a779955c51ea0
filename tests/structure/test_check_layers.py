#!/usr/bin/env python3
"""The room checker itself: on small trees of sources it passes a tree whose
includes run one way and fails one with an include against the order of the
rooms, between peers, in a loop, from a folder in no room, or of Qt Gui in
the core library."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


class CheckLayers(unittest.TestCase):
    def tree(self, files):
        """A source tree of these files (path: text); the faults found."""
        with tempfile.TemporaryDirectory() as src:
            for path, text in files.items():
                full = os.path.join(src, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            faults, _ = check_layers.check_sources(src)
            return faults

    # A few files that use each other the right way round.
    SOUND = {
        "core/Twips.h": "#pragma once\n",
        "reflexology/ChartLayout.h": '#include "core/Twips.h"\n',
        "ui/widgets/Disc.h": "#include <QWidget>\n",
        "ui/chart/ChartPainter.h": '#include "reflexology/ChartLayout.h"\n',
        "ui/chart/ChartView.h": '#include "ui/chart/ChartPainter.h"\n#include <QWidget>\n',
        "ui/chart/ChartView.cpp": '#include "ui/chart/ChartView.h"\n#include "ui/chart/ChartSpot.h"\n',
        "ui/chart/ChartSpot.h": '#include "core/Twips.h"\n',
        "ui/windows/ResultWindow.ui": "<ui><customwidgets><customwidget><header>ui/chart/ChartView.h</header>"
                                      "</customwidget></customwidgets></ui>\n",
        "ui/windows/ResultWindow.cpp": '#include "ui/windows/ResultWindow.h"\n#include "ui_ResultWindow.h"\n',
        "ui/windows/ResultWindow.h": "#pragma once\n",
        "main.cpp": '#include "ui/windows/ResultWindow.h"\n',
    }

    def test_sound_tree_passes(self):
        self.assertEqual(self.tree(self.SOUND), [])

    def test_include_against_the_order_fails(self):
        cases = {
            "a widget includes a chart": ("ui/widgets/Disc.cpp", '#include "ui/chart/ChartView.h"\n'),
            "a chart includes a window": ("ui/chart/ChartSpot.cpp", '#include "ui/windows/ResultWindow.h"\n'),
            "the core includes reflexology": ("core/Twips.cpp", '#include "reflexology/ChartLayout.h"\n'),
            "a design names a window's header": (
                "ui/chart/Card.ui", "<ui><header>ui/windows/ResultWindow.h</header></ui>\n"),
        }
        for name, (path, text) in cases.items():
            with self.subTest(name):
                faults = self.tree({**self.SOUND, path: text})
                self.assertTrue(any(path in f and "a room above it" in f for f in faults), faults)

    def test_peers_never_include_each_other(self):
        faults = self.tree({**self.SOUND, "shiatsu/GoalCatalogue.h": '#include "reflexology/ChartLayout.h"\n'})
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("its peer", faults[0])

    def test_include_loop_fails(self):
        cases = {
            "two classes, header and source": {
                "ui/chart/ChartSpot.cpp": '#include "ui/chart/ChartView.h"\n',
                "ui/chart/ChartView.h": '#include "ui/chart/ChartSpot.h"\n',
            },
            "three classes round": {
                "ui/chart/A.h": '#include "ui/chart/B.h"\n',
                "ui/chart/B.h": '#include "ui/chart/C.h"\n',
                "ui/chart/C.h": "#pragma once\n",
                "ui/chart/C.cpp": '#include "ui/chart/C.h"\n#include "ui/chart/A.h"\n',
            },
        }
        for name, files in cases.items():
            with self.subTest(name):
                faults = self.tree({**self.SOUND, **files})
                self.assertTrue(any(f.startswith("include loop") for f in faults), faults)

    def test_folder_in_no_room_fails(self):
        faults = self.tree({**self.SOUND, "ui/practice/PracticeWindow.h": "#pragma once\n"})
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("in no room", faults[0])

    def test_core_library_includes_no_gui_module(self):
        faults = self.tree({**self.SOUND, "links/WebPages.cpp": "#include <QtWidgets/QWidget>\n"})
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("the core library includes", faults[0])


if __name__ == "__main__":
    unittest.main()
