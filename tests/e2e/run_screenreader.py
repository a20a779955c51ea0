#!/usr/bin/env python3
"""The program as a screen reader meets it, over AT-SPI.

    run_screenreader.py --program build/src/zantor-reflexology --shots DIR

A private X server (Xvfb), a private D-Bus session with the accessibility bus
and registry of at-spi2-core, and the program with Qt's AT-SPI bridge always
on. The program is driven by keys alone (xdotool); what it exposes is read
through the AT-SPI client library (gi.repository.Atspi), as Orca reads it.
Needs the system's Python with python3-gi and gir1.2-atspi-2.0.
"""

import argparse
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Sandbox, wait_for  # noqa: E402

ARGS = None
DESKTOP = None
SESSION = None
Atspi = None
GLib = None

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class AccessibilitySession:
    """A D-Bus session bus with the AT-SPI bus launcher on it."""

    def __init__(self, desktop):
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=desktop.env)
        address = self.daemon.stdout.readline().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env = dict(desktop.env, DBUS_SESSION_BUS_ADDRESS=address)
        self.env.pop("NO_AT_BRIDGE", None)
        self.launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=self.env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True).returncode == 0,
            10, what="the accessibility bus")

    def close(self):
        for process in (self.launcher, self.daemon):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()


def pump(seconds=0.0):
    """Lets AT-SPI events arrive."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def states(node):
    return node.get_state_set()


def showing(node):
    return states(node).contains(Atspi.StateType.SHOWING)


READ_OR_OPERATED = None


def unnamed_controls(node, path=""):
    """Every control shown that a person reads or operates and has no name."""
    found = []
    for child in children(node):
        if child is None or not showing(child):
            continue
        role = child.get_role()
        where = f"{path}/{child.get_role_name()}"
        if (role in READ_OR_OPERATED or states(child).contains(Atspi.StateType.FOCUSABLE)) \
                and not (child.get_name() or "").strip():
            found.append(where)
        found += unnamed_controls(child, f"{where}[{child.get_name()}]")
    return found


def shown_controls(node):
    """The names of every control shown that a person reads or operates."""
    names = []
    for child in children(node):
        if child is None or not showing(child):
            continue
        if child.get_role() in READ_OR_OPERATED or states(child).contains(Atspi.StateType.FOCUSABLE):
            names.append(child.get_name())
        names += shown_controls(child)
    return names


def labels_of(node):
    """The names of the labels a control is labelled by."""
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


def find(node, predicate):
    for child in children(node):
        if child is None:
            continue
        if predicate(child):
            return child
        hit = find(child, predicate)
        if hit is not None:
            return hit
    return None


class Program:
    def __init__(self):
        self.sandbox = Sandbox()
        env = self.sandbox.env(SESSION.env)
        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.log = open(os.path.join(self.sandbox.root, "program.log"), "w+")
        self.process = subprocess.Popen([ARGS.program], env=env, stdout=self.log, stderr=subprocess.STDOUT)

    def application(self):
        def found():
            desktop = Atspi.get_desktop(0)
            for app in children(desktop):
                if app is not None and app.get_process_id() == self.process.pid:
                    app.set_cache_mask(Atspi.Cache.NONE)
                    return app
            return None
        return wait_for(found, 20, what="the program on the accessibility bus")

    def window(self, description_start, timeout=10.0):
        """The top-level window whose description begins so."""
        def found():
            app = self.application()
            for frame in children(app):
                if frame is not None and showing(frame) \
                        and (frame.get_description() or "").startswith(description_start):
                    return frame
            return None
        return wait_for(found, timeout, what=f"the window '{description_start}'")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        self.sandbox.remove()


class ScreenReaderRoads(unittest.TestCase):
    def setUp(self):
        self.program = Program()

    def tearDown(self):
        self.program.stop()
        wait_for(lambda: not DESKTOP.windows(), 10, what="all windows to close")

    def shot(self, name):
        return DESKTOP.screenshot(os.path.join(ARGS.shots, f"screenreader-{self._testMethodName}-{name}.png"))

    def assertAllNamed(self, window, what, expected=(), absent=()):
        missing = unnamed_controls(window)
        self.assertEqual(missing, [], f"{what}: controls without a name")
        # The walk reaches the controls: some that must be there are.
        shown = shown_controls(window)
        if os.environ.get("ZANTOR_PRINT_TREE"):
            print(what, shown)
        for name in expected:
            self.assertIn(name, shown, what)
        for name in absent:
            self.assertNotIn(name, shown, what)
        self.assertNotIn("", shown, what)

    def test_every_window_names_its_controls(self):
        program = self.program
        main = program.window("Main window: choose Reflexology")
        self.assertAllNamed(main, "method choice", ["Reflexology", "Shiatsu Self Massage", "Proceed"])
        # Links are links, and of the two promotions sharing one place only
        # the one in front is read.
        links = [name for name in shown_controls(main)
                 if find(main, lambda n, name=name: n.get_name() == name).get_role() == Atspi.Role.LINK]
        self.assertEqual(len(links), 2, links)
        DESKTOP.key("Right", "Return")
        ailments = program.window("Main window: choose an ailment")
        self.assertAllNamed(ailments, "ailment choice")
        # The picker reads its entry, and is labelled for what it picks.
        picker = find(ailments, lambda n: n.get_role() == Atspi.Role.COMBO_BOX and showing(n))
        self.assertEqual(picker.get_name(), "ULCER")
        self.assertIn("Ailment", labels_of(picker))
        DESKTOP.key("n", "Return")
        result = program.window("Reflexology points for NECK PAIN")
        self.assertAllNamed(result, "reflexology result",
                            ["(5) Neck", "Hand chart", "Neck, hands", "Disease Related To", "Affected Areas"],
                            absent=["(33) Sacral", "Foot chart, right sole"])  # hidden with the hand chart
        DESKTOP.key("alt+f")
        time.sleep(0.3)
        self.assertAllNamed(result, "reflexology result, foot chart",
                            ["(33) Sacral", "Foot chart, right sole", "Neck, right sole"])
        DESKTOP.key("alt+b")
        program.window("Main window: choose Reflexology")
        DESKTOP.key("Return")
        self.assertAllNamed(program.window("Main window: choose a goal"), "goal choice")
        DESKTOP.key("Return")
        self.assertAllNamed(program.window("Shiatsu self massage for Concentration"), "shiatsu result",
                            ["Concentration, massage technique 1", "Massage Technique 2"],
                            absent=["tech"])  # the label under the technique tabs
        DESKTOP.key("F10", "Right", "Right", "Right", "a")
        self.assertAllNamed(program.window("About this program"), "about window")
        DESKTOP.key("Return")
        DESKTOP.key("F10", "x")
        farewell = program.window("Exit window")
        self.shot("exit")
        self.assertAllNamed(farewell, "exit window", ["Your Email Address", "Friend's Name"],
                            absent=["Your Message"])  # the box out of sight
        self.assertIn(farewell.get_role(), (Atspi.Role.FRAME, Atspi.Role.DIALOG))
        # The form's boxes keep their names while they hold what was typed.
        DESKTOP.type("Ann")
        box = find(farewell, lambda n: n.get_role() == Atspi.Role.TEXT
                   and states(n).contains(Atspi.StateType.FOCUSED))
        self.assertIsNotNone(box)
        self.assertEqual(box.get_name(), "Your Name")
        DESKTOP.key("alt+x")
        self.assertEqual(program.process.wait(timeout=10), 0)

    def test_focused_point_says_it_is_lit(self):
        program = self.program
        program.window("Main window: choose Reflexology")
        DESKTOP.key("Right", "Return", "n", "Return")
        result = program.window("Reflexology points for NECK PAIN")
        chart = find(result, lambda n: n.get_role() == Atspi.Role.CHART and n.get_name() == "Hand chart")
        self.assertIsNotNone(chart)
        neck = find(chart, lambda n: n.get_name() == "Neck, hands")
        self.assertIsNotNone(neck)
        self.assertFalse(states(neck).contains(Atspi.StateType.CHECKED))
        self.assertEqual(chart.get_description(), "No reflex point is lit")

        heard = []
        listener = Atspi.EventListener.new(
            lambda event: heard.append((event.type, event.source.get_name(), event.detail1)))
        listener.register("object:state-changed:checked")
        listener.register("object:state-changed:focused")
        pump(0.5)  # the program learns that someone listens

        # Tab until the name "(5) Neck" has the focus.
        for _ in range(15):
            DESKTOP.key("Tab")
            pump(0.2)
            if ("object:state-changed:focused", "(5) Neck", 1) in heard:
                break
        self.assertIn(("object:state-changed:focused", "(5) Neck", 1), heard)
        wait_for(lambda: pump(0.05) or ("object:state-changed:checked", "Neck, hands", 1) in heard,
                 5, what="the point's lit state to be told")
        self.assertTrue(states(neck).contains(Atspi.StateType.CHECKED))
        self.assertEqual(chart.get_description(), "Lit: Neck, hands")
        self.shot("lit")

        DESKTOP.key("Escape")
        wait_for(lambda: pump(0.05) or ("object:state-changed:checked", "Neck, hands", 0) in heard,
                 5, what="the point's dark state to be told")
        self.assertFalse(states(neck).contains(Atspi.StateType.CHECKED))
        listener.deregister("object:state-changed:checked")
        listener.deregister("object:state-changed:focused")


def main():
    global ARGS, DESKTOP, SESSION, Atspi, GLib, READ_OR_OPERATED
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--shots", required=True)
    ARGS, rest = parser.parse_known_args()
    os.makedirs(ARGS.shots, exist_ok=True)
    DESKTOP = Desktop()
    SESSION = AccessibilitySession(DESKTOP)
    try:
        # The client library finds the accessibility bus through these.
        os.environ.update(DISPLAY=DESKTOP.display, DBUS_SESSION_BUS_ADDRESS=SESSION.env["DBUS_SESSION_BUS_ADDRESS"])
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi as atspi, GLib as glib
        Atspi, GLib = atspi, glib
        Atspi.init()
        READ_OR_OPERATED = {
            Atspi.Role.LABEL, Atspi.Role.STATIC, Atspi.Role.LINK, Atspi.Role.IMAGE, Atspi.Role.CHART,
            Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.COMBO_BOX, Atspi.Role.PUSH_BUTTON,
            Atspi.Role.RADIO_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.PAGE_TAB, Atspi.Role.MENU_ITEM,
        }
        suite = unittest.TestLoader().loadTestsFromTestCase(ScreenReaderRoads)
        if rest:
            suite = unittest.TestSuite(t for t in suite if any(r in t.id() for r in rest))
        result = unittest.TextTestRunner(verbosity=2).run(suite)
    finally:
        SESSION.close()
        DESKTOP.close()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
