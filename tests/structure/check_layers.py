#!/usr/bin/env python3
"""Checks that dependencies run one way: app -> ui -> core.

    check_layers.py --sources SRC --core-binaries BIN...

- Nothing in the core folders (core, reflexology, shiatsu, links) includes a
  header of ui/ or app/, or of Qt Gui or Qt Widgets.
- Nothing in ui/ includes a header of app/: the windows never know the
  navigation that owns them.
- The core test programs, which link the core library and Qt Core only,
  load neither Qt Gui nor Qt Widgets (so the core library needs neither).
"""

import argparse
import os
import re
import subprocess
import sys

CORE_FOLDERS = ("core", "reflexology", "shiatsu", "links")
GUI_MODULES = ("QtGui", "QtWidgets", "QtSvg", "QtSvgWidgets", "QtPrintSupport")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)


def includes(path):
    with open(path, encoding="utf-8") as f:
        return INCLUDE.findall(f.read())


def gui_header(name):
    # <QtWidgets/QWidget>, <QtGui> and the like; plain <QWidget> is not on the
    # core's include path, so the compiler refuses it by itself.
    return name.split("/")[0] in GUI_MODULES


def sources(folder):
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(root, name)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", required=True)
    parser.add_argument("--core-binaries", nargs="+", required=True)
    args = parser.parse_args()

    faults = []
    for folder in CORE_FOLDERS:
        for path in sources(os.path.join(args.sources, folder)):
            for name in includes(path):
                if name.startswith(("ui/", "app/")) or gui_header(name):
                    faults.append(f"{path}: the core includes {name}")
    for path in sources(os.path.join(args.sources, "ui")):
        for name in includes(path):
            if name.startswith("app/"):
                faults.append(f"{path}: a window or widget includes {name}")

    for binary in args.core_binaries:
        dynamic = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True, check=True).stdout
        needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)
        if not any(lib.startswith("libQt6Core") for lib in needed):
            faults.append(f"{binary}: does not load Qt Core at all; is it a core test? ({needed})")
        for lib in needed:
            if lib.startswith(("libQt6Gui", "libQt6Widgets", "libQt6Svg")):
                faults.append(f"{binary}: a core test loads {lib}")

    for fault in faults:
        print(fault)
    if not faults:
        print(f"one-way layers: {len(args.core_binaries)} core test programs on Qt Core only")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
