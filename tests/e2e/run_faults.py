#!/usr/bin/env python3
"""Faults a desktop program meets, against the built program in a real X server.

    run_faults.py --program build/src/zantor-reflexology [row names...]

Each row of the table prepares a home of its own (runtime folder, settings
folder) in one faulty state, starts the program in it and says what must
hold: the main window comes up (and nothing else: no "already running", no
question) before a stale lock could have been waited out, whatever stands in
the way is left as it was, or a start with a broken display ends in one line
and exit code 1. A referral sent where no browser can be started says so, and
nothing of what was typed reaches the program's standard error. Rows that need what only root may do (mounting a small
file system, making a device) are skipped with the reason elsewhere.
"""

import argparse
import datetime
import os
import socket
import stat
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Sandbox, twips, wait_for  # noqa: E402

ARGS = None
DESKTOP = None

LOCK = "zantor-reflexology.lock"
# Well under the 30 s after which a lock that names nobody would count as
# stale: a start that waits for one fails here.
START_TIMEOUT = 15.0


def settings_file(sandbox):
    return os.path.join(sandbox.config, "Quillfen", "zantor-reflexology.ini")


def settings_folder(sandbox):
    folder = os.path.dirname(settings_file(sandbox))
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
# main window is up, and says what must still hold.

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
    write(settings_file(sandbox) + ".lock")  # made just now: young, naming nobody


def settings_lock_empty_check(case, sandbox):
    # Cleared, and the store used: the first start's date is written.
    wait_for(lambda: os.path.isfile(settings_file(sandbox)), 5, what="the settings file")
    case.assertFalse(os.path.exists(settings_file(sandbox) + ".lock"))


def settings_lock_a_folder(case, sandbox):
    os.makedirs(settings_file(sandbox) + ".lock")


def settings_lock_a_folder_check(case, sandbox):
    case.assertTrue(os.path.isdir(settings_file(sandbox) + ".lock"))
    case.assertFalse(os.path.exists(settings_file(sandbox)))


def settings_a_fifo(case, sandbox):
    settings_folder(sandbox)
    os.mkfifo(settings_file(sandbox))


def settings_a_fifo_check(case, sandbox):
    case.assertTrue(stat.S_ISFIFO(os.lstat(settings_file(sandbox)).st_mode))


def settings_a_device(case, sandbox):
    need_root(case)
    settings_folder(sandbox)
    os.mknod(settings_file(sandbox), 0o666 | stat.S_IFCHR, os.makedev(1, 3))


def settings_a_device_check(case, sandbox):
    case.assertTrue(is_null_device(settings_file(sandbox)))


def null_copy(sandbox):
    return os.path.join(sandbox.root, "null")


def settings_a_link_to_a_device(case, sandbox):
    need_root(case)
    settings_folder(sandbox)
    os.mknod(null_copy(sandbox), 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    os.symlink(null_copy(sandbox), settings_file(sandbox))


def settings_a_link_to_a_device_check(case, sandbox):
    time.sleep(0.5)
    case.assertTrue(os.path.islink(settings_file(sandbox)))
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


class Faults(unittest.TestCase):
    def setUp(self):
        self.processes = []
        self.sandbox = Sandbox()

    def tearDown(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.wait()
        self.doCleanups()  # unmounts before the sandbox goes
        self.sandbox.remove()
        wait_for(lambda: not DESKTOP.windows(), 10, what="all windows to close")

    def launch(self, env=None):
        process = subprocess.Popen([ARGS.program], env=env or self.sandbox.env(DESKTOP.env),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.processes.append(process)
        return process

    def assert_starts(self, prepare, check):
        prepare(self, self.sandbox)
        process = self.launch()
        main = wait_for(lambda: DESKTOP.windows("frmMain", pid=process.pid), START_TIMEOUT,
                        what="the main window")
        time.sleep(0.3)
        # Nothing else came up: no "already running", no question.
        self.assertEqual(DESKTOP.windows(pid=process.pid), main)
        self.assertIsNone(process.poll())
        if check:
            check(self, self.sandbox)

    def assert_one_line(self, changes, named):
        env = self.sandbox.env(DESKTOP.env)
        for name, value in changes.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        process = self.launch(env)
        try:
            _, err = process.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            self.fail("the program neither started nor ended")
        lines = err.decode(errors="replace").splitlines()
        self.assertEqual(process.returncode, 1, err)  # not an abort (-6)
        self.assertEqual(len(lines), 1, err)
        self.assertIn(named, lines[0])
        self.assertIn("xvfb-run", lines[0])

    def refer_a_friend(self, env):
        """Fills the exit window's form with a person's data and sends it;
        returns the program and the data typed."""
        process = self.launch(env)
        main = wait_for(lambda: DESKTOP.windows("frmMain", pid=process.pid), START_TIMEOUT,
                        what="the main window")[0]
        DESKTOP.close_window(main)
        farewell = DESKTOP.window("frmFarewell")
        DESKTOP.focus(farewell)
        personal = ["Annabel Quickstep", "annabel.quickstep@example.org", "Bob Marsh",
                    "bob.marsh@example.org"]
        # The four boxes of "Refer A Friend" (in Frame2 at 120, 3240), then its button.
        for (left, top), text in zip([(85, 360), (3600, 360), (85, 720), (3600, 720)], personal):
            DESKTOP.click(farewell, twips(120 + left + 1000), twips(3240 + top + 140))
            DESKTOP.type(text)
        DESKTOP.click(farewell, twips(120 + 1920 + 1700), twips(3240 + 1080 + 140))
        return process, farewell, personal

    def assert_nothing_personal(self, process, personal):
        process.kill()
        _, err = process.communicate(timeout=10)
        err = err.decode(errors="replace")
        for text in personal:
            for word in text.replace("@", " ").replace(".", " ").split():
                if len(word) > 3 and word not in ("example",):
                    self.assertNotIn(word.lower(), err.lower())

    def test_referral_without_a_browser_says_so(self):
        os.remove(os.path.join(self.sandbox.bin, "xdg-open"))
        env = self.sandbox.env(DESKTOP.env)
        env["PATH"] = self.sandbox.bin  # no browser anywhere
        process, farewell, personal = self.refer_a_friend(env)
        # The message, as a window of its own beside the exit window.
        wait_for(lambda: len(DESKTOP.windows(pid=process.pid)) == 2, 10, what="the message")
        self.assert_nothing_personal(process, personal)

    def test_referral_with_a_failing_launcher_logs_nothing_personal(self):
        # A launcher that fails as xdg-open does without a browser: quoting
        # the address on its standard error, which the program's is.
        launcher = os.path.join(self.sandbox.bin, "xdg-open")
        with open(launcher, "w") as script:
            script.write('#!/bin/sh\necho "xdg-open: no method available for opening \'$1\'" >&2\n'
                         f'printf "%s\\n" "$1" >> "{self.sandbox.opened_file}"\nexit 3\n')
        process, farewell, personal = self.refer_a_friend(self.sandbox.env(DESKTOP.env))
        wait_for(self.sandbox.opened, 10, what="the launcher to run")
        self.assertIn("Quickstep", self.sandbox.opened()[0])  # it did get the referral
        time.sleep(0.3)
        self.assert_nothing_personal(process, personal)

    def test_twenty_copies_at_once(self):
        env = self.sandbox.env(DESKTOP.env)
        copies = [subprocess.Popen([ARGS.program], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL) for _ in range(20)]
        self.processes.extend(copies)
        # Every copy shows a window: one the main window, the others their message.
        wait_for(lambda: all(DESKTOP.windows(pid=c.pid) or c.poll() is not None for c in copies),
                 90, interval=0.5, what="a window of every copy")
        self.assertTrue(all(c.poll() is None for c in copies))
        time.sleep(0.5)
        self.assertEqual(len(DESKTOP.windows("frmMain")), 1)


def add_rows():
    def slug(name):
        return name.replace(" ", "_").replace("-", "_")

    for name, prepare, check in STARTS:
        setattr(Faults, f"test_starts_with_{slug(name)}",
                lambda self, p=prepare, c=check: self.assert_starts(p, c))
    for name, changes, named in BROKEN_DISPLAYS:
        setattr(Faults, f"test_one_line_for_{slug(name)}",
                lambda self, ch=changes, n=named: self.assert_one_line(ch, n))


add_rows()


def main():
    global ARGS, DESKTOP
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    ARGS, rest = parser.parse_known_args()
    DESKTOP = Desktop()
    try:
        suite = unittest.TestLoader().loadTestsFromTestCase(Faults)
        if rest:
            suite = unittest.TestSuite(t for t in suite if any(r in t.id() for r in rest))
        result = unittest.TextTestRunner(verbosity=2).run(suite)
    finally:
        DESKTOP.close()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
