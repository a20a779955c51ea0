#!/usr/bin/env python3
"""Runs the platform road (tst_platform) on the platforms a desktop offers.

    run_platform_roads.py --test build/tests/tst_platform [ROAD...]

- Wayland: under a headless Weston compositor, with no X server in reach; the
  program must come up as a Wayland client.
- X11 fallback: in a virtual X server, with WAYLAND_DISPLAY naming a
  compositor that does not exist; the program must fall back to X11.

A road whose tools are missing (weston, Xvfb) is skipped with the reason;
if every road is skipped the exit code is 77, which CTest reports as skipped.
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, wait_for  # noqa: E402
from roads import arguments, run_roads  # noqa: E402

SKIPPED = 77
# No display of either kind in reach but the one a road sets up.
NO_DISPLAY = {"QT_QPA_PLATFORM": None, "DISPLAY": None, "WAYLAND_DISPLAY": None, "WAYLAND_SOCKET": None}


def run_test(road, env):
    """Runs tst_platform in `env`; the road fails when it does."""
    test = road.start([road.args.test], env=env)
    road.assertEqual(test.exit_code(timeout=240), 0, "tst_platform failed (its output is above)")


def wayland(road):
    weston = shutil.which("weston")
    if not weston:
        road.skipTest("weston is not installed (scripts/install-deps.sh test)")
    runtime = road.sandbox.runtime
    socket = "zantor-wayland-test"
    compositor = road.start([weston, "--backend=headless-backend.so", f"--socket={socket}",
                             "--width=1366", "--height=768", "--idle-time=0", "--no-config"],
                            service=True, **NO_DISPLAY)
    try:
        wait_for(lambda: os.path.exists(os.path.join(runtime, socket)) or not compositor.running(), 20,
                 interval=0.1, what="the headless compositor")
    except AssertionError:
        pass
    if not os.path.exists(os.path.join(runtime, socket)):
        road.skipTest(f"the headless compositor did not start:\n{compositor.output()[-2000:]}")
    env = road.environment(**NO_DISPLAY)
    env.update(WAYLAND_DISPLAY=socket, ZANTOR_EXPECTED_PLATFORM="wayland")
    if "ASAN_OPTIONS" in env:
        # Under the sanitizers: libwayland-client and Qt's Wayland plugin
        # keep their display state until exit, some of it in the plugin,
        # which is unloaded before the leak check and cannot be named in
        # a suppression. The program's own leaks are checked by every
        # other test, on xcb and offscreen.
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    run_test(road, env)


def x11_fallback(road):
    if not shutil.which("Xvfb"):
        road.skipTest("Xvfb is not installed (scripts/install-deps.sh test)")
    desktop = Desktop(1280, 1024)
    road.addCleanup(desktop.close)
    env = road.sandbox.env(desktop.env)
    env.pop("WAYLAND_SOCKET", None)
    env.update(WAYLAND_DISPLAY="no-compositor-here", ZANTOR_EXPECTED_PLATFORM="xcb")
    run_test(road, env)


ROADS = [
    ("Wayland (weston headless)", wayland),
    ("X11 fallback (Xvfb)", x11_fallback),
]


def main():
    args = arguments(__doc__, "test")
    return run_roads(ROADS, args=args, only=args.only, all_skipped=SKIPPED)


if __name__ == "__main__":
    sys.exit(main())
