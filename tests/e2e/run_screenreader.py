#!/usr/bin/env python3
"""The program as a screen reader meets it, over AT-SPI.

    run_screenreader.py --program build/src/zantor-reflexology --shots DIR [ROAD...]

A private X server (Xvfb), a private D-Bus session with the accessibility bus
and registry of at-spi2-core, and the program with Qt's AT-SPI bridge always
on. The program is driven by keys alone (xdotool); what it exposes is read
through the AT-SPI client library (gi.repository.Atspi), as Orca reads it.
Needs the system's Python with python3-gi and gir1.2-atspi-2.0.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, wait_for  # noqa: E402
from program import Program  # noqa: E402
from roads import arguments, run_roads  # noqa: E402

Atspi = None
GLib = None

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class AccessibilitySession:
    """A D-Bus session bus with the AT-SPI bus launcher on it."""

    def __init__(self, desktop):
        self.daemon = Program(["dbus-daemon", "--session", "--nofork", "--print-address=1"], desktop.env,
                              stop_gently=True)
        self.launcher = None
        try:
            address = wait_for(self._address, 10, what="the session bus")
            self.env = dict(desktop.env, DBUS_SESSION_BUS_ADDRESS=address)
            self.env.pop("NO_AT_BRIDGE", None)
            self.launcher = Program([BUS_LAUNCHER, "--launch-immediately"], self.env, stop_gently=True)
            wait_for(lambda: subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True).returncode == 0,
                10, what="the accessibility bus")
        except BaseException:
            self.close()
            raise

    def _address(self):
        """The bus's address, once the daemon has printed its line."""
        if not self.daemon.running():
            raise RuntimeError(f"the session bus did not start: {self.daemon.stderr()}")
        printed = self.daemon.stdout()
        return printed.split("\n", 1)[0].strip() if "\n" in printed else None

    def close(self):
        for service in (self.launcher, self.daemon):
            if service is not None:
                service.stop()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()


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


def accessible_program(road):
    """The built program, started with Qt's AT-SPI bridge always on."""
    return road.start(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")


def application(program):
    """The program as the accessibility bus knows it."""
    def found():
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app is not None and app.get_process_id() == program.pid:
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        return None
    return wait_for(found, 20, what="the program on the accessibility bus")


def accessible_window(program, description_start, timeout=10.0):
    """The program's top-level window whose description begins so."""
    def found():
        app = application(program)
        for frame in children(app):
            if frame is not None and showing(frame) \
                    and (frame.get_description() or "").startswith(description_start):
                return frame
        return None
    return wait_for(found, timeout, what=f"the window '{description_start}'")


def assert_all_named(road, window, what, expected=(), absent=()):
    missing = unnamed_controls(window)
    road.assertEqual(missing, [], f"{what}: controls without a name")
    # The walk reaches the controls: some that must be there are.
    shown = shown_controls(window)
    if os.environ.get("ZANTOR_PRINT_TREE"):
        print(what, shown)
    for name in expected:
        road.assertIn(name, shown, what)
    for name in absent:
        road.assertNotIn(name, shown, what)
    road.assertNotIn("", shown, what)


def every_window_names_its_controls(road):
    program = accessible_program(road)
    main = accessible_window(program, "Main window: choose Reflexology")
    assert_all_named(road, main, "method choice", ["Reflexology", "Shiatsu Self Massage", "Proceed"])
    # Links are links, and of the two promotions sharing one place only
    # the one in front is read.
    links = [name for name in shown_controls(main)
             if find(main, lambda n, name=name: n.get_name() == name).get_role() == Atspi.Role.LINK]
    road.assertEqual(len(links), 2, links)
    program.key("Right", "Return")
    ailments = accessible_window(program, "Main window: choose an ailment")
    assert_all_named(road, ailments, "ailment choice")
    # The picker reads its entry, and is labelled for what it picks.
    picker = find(ailments, lambda n: n.get_role() == Atspi.Role.COMBO_BOX and showing(n))
    road.assertEqual(picker.get_name(), "ULCER")
    road.assertIn("Ailment", labels_of(picker))
    program.key("n", "Return")
    result = accessible_window(program, "Reflexology points for NECK PAIN")
    assert_all_named(road, result, "reflexology result",
                     ["(5) Neck", "Hand chart", "Neck, hands", "Disease Related To", "Affected Areas"],
                     absent=["(33) Sacral", "Foot chart, right sole"])  # hidden with the hand chart
    program.key("alt+f")
    time.sleep(0.3)
    assert_all_named(road, result, "reflexology result, foot chart",
                     ["(33) Sacral", "Foot chart, right sole", "Neck, right sole"])
    program.key("alt+b")
    accessible_window(program, "Main window: choose Reflexology")
    program.key("Return")
    assert_all_named(road, accessible_window(program, "Main window: choose a goal"), "goal choice")
    program.key("Return")
    assert_all_named(road, accessible_window(program, "Shiatsu self massage for Concentration"), "shiatsu result",
                     ["Concentration, massage technique 1", "Massage Technique 2"],
                     absent=["tech"])  # the label under the technique tabs
    program.key("F10", "Right", "Right", "Right", "a")
    assert_all_named(road, accessible_window(program, "About this program"), "about window")
    program.key("Return")
    program.key("F10", "x")
    farewell = accessible_window(program, "Exit window")
    road.shot("exit")
    assert_all_named(road, farewell, "exit window", ["Your Email Address", "Friend's Name"],
                     absent=["Your Message"])  # the box out of sight
    road.assertIn(farewell.get_role(), (Atspi.Role.FRAME, Atspi.Role.DIALOG))
    # The form's boxes keep their names while they hold what was typed.
    program.type("Ann")
    box = find(farewell, lambda n: n.get_role() == Atspi.Role.TEXT
               and states(n).contains(Atspi.StateType.FOCUSED))
    road.assertIsNotNone(box)
    road.assertEqual(box.get_name(), "Your Name")
    program.key("alt+x")
    road.assertEqual(program.exit_code(), 0)


def focused_point_says_it_is_lit(road):
    program = accessible_program(road)
    accessible_window(program, "Main window: choose Reflexology")
    program.key("Right", "Return", "n", "Return")
    result = accessible_window(program, "Reflexology points for NECK PAIN")
    chart = find(result, lambda n: n.get_role() == Atspi.Role.CHART and n.get_name() == "Hand chart")
    road.assertIsNotNone(chart)
    neck = find(chart, lambda n: n.get_name() == "Neck, hands")
    road.assertIsNotNone(neck)
    road.assertFalse(states(neck).contains(Atspi.StateType.CHECKED))
    road.assertEqual(chart.get_description(), "No reflex point is lit")

    heard = []
    listener = Atspi.EventListener.new(
        lambda event: heard.append((event.type, event.source.get_name(), event.detail1)))
    listener.register("object:state-changed:checked")
    listener.register("object:state-changed:focused")
    road.addCleanup(listener.deregister, "object:state-changed:focused")
    road.addCleanup(listener.deregister, "object:state-changed:checked")
    pump(0.5)  # the program learns that someone listens

    # Tab until the name "(5) Neck" has the focus.
    for _ in range(15):
        program.key("Tab")
        pump(0.2)
        if ("object:state-changed:focused", "(5) Neck", 1) in heard:
            break
    road.assertIn(("object:state-changed:focused", "(5) Neck", 1), heard)
    wait_for(lambda: pump(0.05) or ("object:state-changed:checked", "Neck, hands", 1) in heard,
             5, what="the point's lit state to be told")
    road.assertTrue(states(neck).contains(Atspi.StateType.CHECKED))
    road.assertEqual(chart.get_description(), "Lit: Neck, hands")
    road.shot("lit")

    program.key("Escape")
    wait_for(lambda: pump(0.05) or ("object:state-changed:checked", "Neck, hands", 0) in heard,
             5, what="the point's dark state to be told")
    road.assertFalse(states(neck).contains(Atspi.StateType.CHECKED))


ROADS = [
    ("every window names its controls", every_window_names_its_controls),
    ("focused point says it is lit", focused_point_says_it_is_lit),
]


def main():
    global Atspi, GLib, READ_OR_OPERATED
    args = arguments(__doc__, "program", "shots")
    with Desktop() as desktop, AccessibilitySession(desktop) as session:
        # The client library finds the accessibility bus through these.
        os.environ.update(DISPLAY=desktop.display, DBUS_SESSION_BUS_ADDRESS=session.env["DBUS_SESSION_BUS_ADDRESS"])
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
        return run_roads(ROADS, args=args, desktop=desktop, env=session.env, shots=args.shots,
                         shot_prefix="screenreader-", only=args.only)


if __name__ == "__main__":
    sys.exit(main())
