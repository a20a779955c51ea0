"""One run of a program the roads drive: the built program, or a helper it
needs (a compositor, a session bus).

A Program is started in the environment it is given, keeps what it writes
(standard output and standard error apart, in files, so that a program that
writes much never blocks on a full pipe), finds its own windows on the
desktop by role or title, passes keys, clicks and screenshots to that
desktop, and ends with its exit code. Standard library only: it runs under
CMake's Python and under the system's Python with the AT-SPI bindings.
"""

import os
import shutil
import subprocess
import tempfile

from desktop import wait_for


class Program:
    """One process, from its start to its exit code."""

    def __init__(self, command, env, desktop=None, stop_gently=False):
        """Starts `command` (a list) in `env`. `desktop`: the Desktop its
        windows show on, if any. `stop_gently`: stop() asks it to end
        (SIGTERM) before it kills it, as a service is ended."""
        self.command = list(command)
        self.desktop = desktop
        self.stop_gently = stop_gently
        self._folder = tempfile.mkdtemp(prefix="zantor-program-")
        self._kept = None  # (stdout, stderr) once stopped
        with open(self._path("stdout"), "wb") as out, open(self._path("stderr"), "wb") as err:
            self.process = subprocess.Popen(self.command, env=env, stdin=subprocess.DEVNULL,
                                            stdout=out, stderr=err)

    def __repr__(self):
        return f"{os.path.basename(self.command[0])} (pid {self.pid})"

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def exit_code(self, timeout=10.0):
        """Waits for the program to end by itself; raises
        subprocess.TimeoutExpired when it has not within `timeout` seconds."""
        return self.process.wait(timeout=timeout)

    def stop(self):
        """Ends the program if it still runs; returns its exit code. What it
        wrote stays readable."""
        if self.process.poll() is None:
            if self.stop_gently:
                self.process.terminate()
                try:
                    self.process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    self.process.kill()
            else:
                self.process.kill()
        code = self.process.wait()
        if self._kept is None:
            self._kept = (self._read("stdout"), self._read("stderr"))
            shutil.rmtree(self._folder, ignore_errors=True)
        return code

    # What it wrote --------------------------------------------------------------

    def stdout(self):
        return self._kept[0] if self._kept is not None else self._read("stdout")

    def stderr(self):
        return self._kept[1] if self._kept is not None else self._read("stderr")

    def output(self):
        """Standard output, then standard error."""
        return self.stdout() + self.stderr()

    def _path(self, stream):
        return os.path.join(self._folder, stream)

    def _read(self, stream):
        try:
            with open(self._path(stream), "rb") as f:
                return f.read().decode(errors="replace")
        except FileNotFoundError:
            return ""

    # Its windows ------------------------------------------------------------------

    def windows(self, role=None, name=None):
        """Its visible top-level windows, by role (the design's name) and/or title."""
        return self.desktop.windows(role, pid=self.pid, name=name)

    def window(self, role=None, name=None, timeout=10.0, what=None):
        """Its first window of this role and/or title, once it shows; `what`
        names it in the message when it never does."""
        if what is None:
            what = " ".join(word for word in (role, repr(name) if name else None) if word) or "a window"
        return wait_for(lambda: self.windows(role, name), timeout, what=f"{what} of {self!r}")[0]

    # Input and pixels, on its desktop -----------------------------------------------

    def focus(self, window):
        self.desktop.focus(window)

    def key(self, *keys):
        self.desktop.key(*keys)

    def type(self, text):
        self.desktop.type(text)

    def click(self, window, x, y):
        self.desktop.click(window, x, y)

    def move(self, window, x, y):
        self.desktop.move(window, x, y)

    def close_window(self, window):
        self.desktop.close_window(window)

    def screenshot(self, path):
        return self.desktop.screenshot(path)
