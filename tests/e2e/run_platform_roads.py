#!/usr/bin/env python3
"""Runs the platform road (tst_platform) on the platforms a desktop offers.

- Wayland: under a headless Weston compositor, with no X server in reach; the
  program must come up as a Wayland client.
- X11 fallback: in a virtual X server, with WAYLAND_DISPLAY naming a
  compositor that does not exist; the program must fall back to X11.

A road whose tools are missing (weston, xvfb-run) is skipped with the reason;
if every road is skipped the exit code is 77, which CTest reports as skipped.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77


def run_road(name, command, env):
    print(f"--- {name}: {' '.join(command)}", flush=True)
    result = subprocess.run(command, env=env, timeout=240)
    print(f"--- {name}: {'passed' if result.returncode == 0 else 'FAILED'}", flush=True)
    return result.returncode == 0


def clean_env():
    env = dict(os.environ)
    for name in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"):
        env.pop(name, None)
    return env


def wayland_road(test, runtime):
    weston = shutil.which("weston")
    if not weston:
        return None, "weston is not installed (scripts/install-deps.sh test)"
    socket = "zantor-wayland-test"
    env = clean_env()
    env["XDG_RUNTIME_DIR"] = runtime
    log_path = os.path.join(runtime, "weston.log")
    with open(log_path, "w") as log:
        compositor = subprocess.Popen(
            [weston, "--backend=headless-backend.so", f"--socket={socket}",
             "--width=1366", "--height=768", "--idle-time=0", "--no-config"],
            env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        deadline = time.monotonic() + 20
        while not os.path.exists(os.path.join(runtime, socket)):
            if compositor.poll() is not None or time.monotonic() > deadline:
                with open(log_path) as log:
                    tail = log.read()[-2000:]
                return None, f"the headless compositor did not start:\n{tail}"
            time.sleep(0.1)
        env["WAYLAND_DISPLAY"] = socket
        env["ZANTOR_EXPECTED_PLATFORM"] = "wayland"
        if "ASAN_OPTIONS" in env:
            # Under the sanitizers: libwayland-client and Qt's Wayland plugin
            # keep their display state until exit, some of it in the plugin,
            # which is unloaded before the leak check and cannot be named in
            # a suppression. The program's own leaks are checked by every
            # other test, on xcb and offscreen.
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        return run_road("Wayland (weston headless)", [test], env), None
    finally:
        compositor.terminate()
        try:
            compositor.wait(timeout=10)
        except subprocess.TimeoutExpired:
            compositor.kill()


def x11_fallback_road(test, runtime):
    xvfb_run = shutil.which("xvfb-run")
    if not xvfb_run:
        return None, "xvfb-run is not installed (scripts/install-deps.sh test)"
    env = clean_env()
    env["XDG_RUNTIME_DIR"] = runtime
    env["WAYLAND_DISPLAY"] = "no-compositor-here"
    env["ZANTOR_EXPECTED_PLATFORM"] = "xcb"
    return run_road("X11 fallback (Xvfb)",
                    [xvfb_run, "-a", "-s", "-screen 0 1280x1024x24", test], env), None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--test", required=True, help="the tst_platform executable")
    args = parser.parse_args()

    results = []
    with tempfile.TemporaryDirectory(prefix="zantor-platform-") as runtime:
        os.chmod(runtime, 0o700)
        for road in (wayland_road, x11_fallback_road):
            passed, skip_reason = road(args.test, runtime)
            if skip_reason:
                print(f"SKIP {road.__name__}: {skip_reason}", flush=True)
            else:
                results.append(passed)
    if not results:
        return SKIPPED
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
