#!/usr/bin/env python3
"""Faults a desktop program meets, against the built program in a real X server.

    run_faults.py --program build/src/zantor-reflexology [ROAD...]

Each row of the table prepares a home of its own (runtime folder, settings
folder) in one faulty state, starts the program in it and says what must
hold: the main window comes up (and nothing else: no "already running", no
question) before a stale lock could have been waited out, whatever stands in
the way is left as it was, or a start with a broken display ends in one line
and exit code 1. A referral sent where no browser can be started says so, and
nothing of what was typed reaches the program's standard error. Rows that need what only root may do (mounting a small
file system, making a device) are skipped with the reason elsewhere.
"""

import os
import socket
import stat
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, twips, wait_for  # noqa: E402
from roads import arguments, run_roads  # noqa: E402

LOCK = "zantor-reflexology.lock"
# Well under the 30 s after which a lock that names nobody would count as
# stale: a start that waits for one fails here.
START_TIMEOUT = 15.0


def settings_folder(sandbox):
    folder = os.path.dirname(sandbox.settings_file())
    os.makedirs(folder, exist_ok=True)
    return folder


def write(path, content=b""):
    with open(path, "wb") as f:
        f.write(content)


def is_null_device(path):
    info = os.lstat(path)
    return stat.S_ISCHR(info.st_mode) and info.st_rdev == os.makedev(1, 3)


def need_root(case):
    if os.geteuid() != 0:
        case.skipTest("needs root (mount or mknod)")


def mount_tmpfs(case, folder, options):
    need_root(case)
    result = subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", folder],
                            capture_output=True, text=True)
    if result.returncode != 0:
        case.skipTest(f"cannot mount a small file system here: {result.stderr.strip()}")
    case.addCleanup(subprocess.run, ["umount", "-l", folder], capture_output=True)


def dead_pid():
    process = subprocess.Popen(["true"])
    process.wait()
    return process.pid


# The rows ---------------------------------------------------------------------
# prepare(case, sandbox) makes the fault; check(case, sandbox) runs once the
# main window is up, and says what must still hold. `case` is the road.

def lock_with(content):
    def prepare(case, sandbox):
        write(os.path.join(sandbox.runtime, LOCK), content)
    return prepare


def lock_of_a_dead_process(case, sandbox):
    write(os.path.join(sandbox.runtime, LOCK),
          f"{dead_pid()}\nzantor-reflexology\n{socket.gethostname()}\n".encode())


def lock_path_a_folder(case, sandbox):
    os.mkdir(os.path.join(sandbox.runtime, LOCK))


def runtime_folder_full(case, sandbox):
    # Two inodes (the root and one file), the file filling every block.
    mount_tmpfs(case, sandbox.runtime, "size=16k,nr_inodes=2,mode=0700")
    fd = os.open(os.path.join(sandbox.runtime, "filler"), os.O_WRONLY | os.O_CREAT, 0o600)
    try:
        while os.write(fd, b"x" * 4096) > 0:
            pass
    except OSError:
        pass  # full
    finally:
        os.close(fd)


def runtime_folder_unwritable(case, sandbox):
    if os.geteuid() == 0:
        mount_tmpfs(case, sandbox.runtime, "ro,size=16k,mode=0700")
    else:
        os.chmod(sandbox.runtime, 0o500)
        case.addCleanup(os.chmod, sandbox.runtime, 0o700)


def settings_lock_empty(case, sandbox):
    settings_folder(sandbox)
    write(sandbox.settings_file() + ".lock")  # made just now: young, naming nobody


def settings_lock_empty_check(case, sandbox):
    # Cleared, and the store used: the first start's date is written.
    wait_for(lambda: os.path.isfile(sandbox.settings_file()), 5, what="the settings file")
    case.assertFalse(os.path.exists(sandbox.settings_file() + ".lock"))


def settings_lock_a_folder(case, sandbox):
    os.makedirs(sandbox.settings_file() + ".lock")


def settings_lock_a_folder_check(case, sandbox):
    case.assertTrue(os.path.isdir(sandbox.settings_file() + ".lock"))
    case.assertFalse(os.path.exists(sandbox.settings_file()))


def settings_a_fifo(case, sandbox):
    settings_folder(sandbox)
    os.mkfifo(sandbox.settings_file())


def settings_a_fifo_check(case, sandbox):
    case.assertTrue(stat.S_ISFIFO(os.lstat(sandbox.settings_file()).st_mode))


def settings_a_device(case, sandbox):
    need_root(case)
    settings_folder(sandbox)
    os.mknod(sandbox.settings_file(), 0o666 | stat.S_IFCHR, os.makedev(1, 3))


def settings_a_device_check(case, sandbox):
    case.assertTrue(is_null_device(sandbox.settings_file()))


def null_copy(sandbox):
    return os.path.join(sandbox.root, "null")


def settings_a_link_to_a_device(case, sandbox):
    need_root(case)
    settings_folder(sandbox)
    os.mknod(null_copy(sandbox), 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    os.symlink(null_copy(sandbox), sandbox.settings_file())


def settings_a_link_to_a_device_check(case, sandbox):
    time.sleep(0.5)
    case.assertTrue(os.path.islink(sandbox.settings_file()))
    case.assertTrue(is_null_device(null_copy(sandbox)))  # still the device, not a small INI file
    case.assertEqual(sorted(os.listdir(sandbox.root)), ["bin", "home", "null", "runtime"])


LEFTOVER = "zantor-reflexology.ini.Qx12Ab"


def leftover_temporary_file(case, sandbox):
    write(os.path.join(settings_folder(sandbox), LEFTOVER), b"[Settings]\n")


def leftover_temporary_file_check(case, sandbox):
    wait_for(lambda: not os.path.exists(os.path.join(settings_folder(sandbox), LEFTOVER)), 5,
             what="the leftover temporary file to go")


STARTS = [
    ("empty lock", lock_with(b""), None),
    ("garbage lock", lock_with(bytes(range(256)) * 4), None),
    ("lock of another host", lock_with(b"4242\nzantor-reflexology\nsome-other-host\n"), None),
    ("lock of a dead process", lock_of_a_dead_process, None),
    ("lock path a folder", lock_path_a_folder, None),
    ("runtime folder full", runtime_folder_full, None),
    ("runtime folder unwritable", runtime_folder_unwritable, None),
    ("settings lock empty", settings_lock_empty, settings_lock_empty_check),
    ("settings lock a folder", settings_lock_a_folder, settings_lock_a_folder_check),
    ("settings file a fifo", settings_a_fifo, settings_a_fifo_check),
    ("settings file a device", settings_a_device, settings_a_device_check),
    ("settings file a link to a device", settings_a_link_to_a_device, settings_a_link_to_a_device_check),
    ("leftover temporary settings file", leftover_temporary_file, leftover_temporary_file_check),
]

# A broken display or platform: (row, environment changes; None removes).
BROKEN_DISPLAYS = [
    ("display 999", {"DISPLAY": ":999"}, ":999"),
    ("no display", {"DISPLAY": None}, "DISPLAY"),
    ("platform bogus", {"QT_QPA_PLATFORM": "bogus"}, "bogus"),
    ("wayland without a compositor", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-none"},
     "Wayland"),
]


def starts_despite(prepare, check):
    """A road: the program started in a home with this fault comes up as
    always, before a stale lock could have been waited out."""
    def road(case):
        prepare(case, case.sandbox)
        program = case.start()
        main = wait_for(lambda: program.windows("frmMain"), START_TIMEOUT, what="the main window")
        time.sleep(0.3)
        # Nothing else came up: no "already running", no question.
        case.assertEqual(program.windows(), main)
        case.assertTrue(program.running())
        if check:
            check(case, case.sandbox)
    return road


def one_line_for(changes, named):
    """A road: with this display or platform the program ends at once, with
    one line that names the fault and the way out (xvfb-run), exit code 1."""
    def road(case):
        program = case.start(**changes)
        try:
            program.exit_code(timeout=20)
        except subprocess.TimeoutExpired:
            case.fail("the program neither started nor ended")
        err = program.stderr()
        lines = err.splitlines()
        case.assertEqual(program.exit_code(), 1, err)  # not an abort (-6)
        case.assertEqual(len(lines), 1, err)
        case.assertIn(named, lines[0])
        case.assertIn("xvfb-run", lines[0])
    return road


def refer_a_friend(road, **changes):
    """Fills the exit window's form with a person's data and sends it;
    returns the program, its exit window and the data typed."""
    program = road.start(**changes)
    main = wait_for(lambda: program.windows("frmMain"), START_TIMEOUT, what="the main window")[0]
    program.close_window(main)
    farewell = program.window("frmFarewell")
    program.focus(farewell)
    personal = ["Annabel Quickstep", "annabel.quickstep@example.org", "Bob Marsh",
                "bob.marsh@example.org"]
    # The four boxes of "Refer A Friend" (in Frame2 at 120, 3240), then its button.
    for (left, top), text in zip([(85, 360), (3600, 360), (85, 720), (3600, 720)], personal):
        program.click(farewell, twips(120 + left + 1000), twips(3240 + top + 140))
        program.type(text)
    program.click(farewell, twips(120 + 1920 + 1700), twips(3240 + 1080 + 140))
    return program, farewell, personal


def assert_nothing_personal(road, program, personal):
    program.stop()
    err = program.stderr()
    for text in personal:
        for word in text.replace("@", " ").replace(".", " ").split():
            if len(word) > 3 and word not in ("example",):
                road.assertNotIn(word.lower(), err.lower())


def referral_without_a_browser_says_so(road):
    os.remove(os.path.join(road.sandbox.bin, "xdg-open"))
    program, farewell, personal = refer_a_friend(road, PATH=road.sandbox.bin)  # no browser anywhere
    # The message, as a window of its own beside the exit window.
    wait_for(lambda: len(program.windows()) == 2, 10, what="the message")
    assert_nothing_personal(road, program, personal)


def referral_with_a_failing_launcher_logs_nothing_personal(road):
    # A launcher that fails as xdg-open does without a browser: quoting
    # the address on its standard error, which the program's is.
    sandbox = road.sandbox
    launcher = os.path.join(sandbox.bin, "xdg-open")
    with open(launcher, "w") as script:
        script.write('#!/bin/sh\necho "xdg-open: no method available for opening \'$1\'" >&2\n'
                     f'printf "%s\\n" "$1" >> "{sandbox.opened_file}"\nexit 3\n')
    program, farewell, personal = refer_a_friend(road)
    wait_for(sandbox.opened, 10, what="the launcher to run")
    road.assertIn("Quickstep", sandbox.opened()[0])  # it did get the referral
    time.sleep(0.3)
    assert_nothing_personal(road, program, personal)


def twenty_copies_at_once(road):
    env = road.environment()
    copies = [road.start(env=env) for _ in range(20)]
    # Every copy shows a window: one the main window, the others their message.
    wait_for(lambda: all(c.windows() or not c.running() for c in copies),
             90, interval=0.5, what="a window of every copy")
    road.assertTrue(all(c.running() for c in copies))
    time.sleep(0.5)
    road.assertEqual(len(road.desktop.windows("frmMain")), 1)


ROADS = (
    [(f"starts with {name}", starts_despite(prepare, check)) for name, prepare, check in STARTS]
    + [(f"one line for {name}", one_line_for(changes, named)) for name, changes, named in BROKEN_DISPLAYS]
    + [("referral without a browser says so", referral_without_a_browser_says_so),
       ("referral with a failing launcher logs nothing personal",
        referral_with_a_failing_launcher_logs_nothing_personal),
       ("twenty copies at once", twenty_copies_at_once)]
)


def main():
    args = arguments(__doc__, "program")
    with Desktop() as desktop:
        return run_roads(ROADS, args=args, desktop=desktop, only=args.only)


if __name__ == "__main__":
    sys.exit(main())
