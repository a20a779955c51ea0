"""A private X server with the tools to drive the built program as a user would.

Xvfb provides the screen, xdotool the keys, clicks and pointer moves,
ImageMagick the screenshots and their pixels. Nothing here knows the program's
code: windows are found by their role (their design's name) and controls by
where the designs put them.
"""

import ctypes
import os
import shutil
import subprocess
import tempfile
import time

TITLE = "Zantor Reflexology v1.95"


def wait_for(condition, timeout=10.0, interval=0.05, what="condition"):
    """Polls until condition() is truthy; returns its value or raises."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


def twips(value):
    """Designs are measured in twips: 15 to a pixel."""
    return int(round(value / 15.0))


class Desktop:
    """One Xvfb display, started on a free display number."""

    def __init__(self, width=1280, height=800):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],  # no reset when the last client leaves
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait(timeout=10)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def run(self, *args, check=True):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise RuntimeError(f"{args} failed: {result.stderr}")
        return result.stdout

    # Windows ------------------------------------------------------------------

    def windows(self, role=None, pid=None, name=None):
        """Visible top-level windows, by role (the design's name), process
        and/or title."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", ".", check=False)
        found = [int(w) for w in out.split()]
        if role is not None:
            found = [w for w in found if self.property(w, "WM_WINDOW_ROLE") == role]
        if pid is not None:
            found = [w for w in found if self.property(w, "_NET_WM_PID") == str(pid)]
        if name is not None:
            found = [w for w in found if self.run("xdotool", "getwindowname", str(w), check=False).strip() == name]
        return found

    def property(self, window, name):
        out = self.run("xprop", "-id", str(window), name, check=False)
        return out.split("=", 1)[1].strip().strip('"') if "=" in out else None

    def window(self, role, timeout=10.0):
        found = wait_for(lambda: self.windows(role), timeout, what=f"window {role}")
        return found[0]

    def gone(self, role, timeout=10.0):
        wait_for(lambda: not self.windows(role), timeout, what=f"{role} to disappear")

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        out = self.run("xdotool", "getwindowgeometry", "--shell", str(window))
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def name(self, window):
        return self.run("xdotool", "getwindowname", str(window)).strip()

    def focus(self, window):
        self.run("xdotool", "windowfocus", "--sync", str(window), check=False)

    def close_window(self, window):
        """Asks the window to close, as a window manager's close box does."""
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

        connection = x11.XOpenDisplay(self.display.encode())
        event = Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
        x11.XFlush(connection)
        x11.XCloseDisplay(connection)

    # Input --------------------------------------------------------------------

    def move(self, window, x, y):
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y))
        time.sleep(0.05)

    def click(self, window, x, y):
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")
        time.sleep(0.1)

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "40", *keys)
        time.sleep(0.1)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "30", text)

    # Pixels -------------------------------------------------------------------

    def screenshot(self, path):
        self.run("import", "-window", "root", path)
        return path

    def count_colour(self, png, rect, colour="#FF0000"):
        """Pixels of exactly this colour within rect = (x, y, width, height)."""
        x, y, w, h = rect
        out = self.run("convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                       "-fill", "black", "+opaque", colour, "-fill", "white", "-opaque", colour,
                       "-format", "%[fx:round(mean*w*h)]", "info:")
        return int(out.strip())

    def pixel(self, png, x, y):
        out = self.run("convert", png, "-format", f"%[hex:p{{{x},{y}}}]", "info:")
        return "#" + out.strip()[:6].upper()


class Sandbox:
    """A home of its own for one run of the program: settings, runtime folder
    and a stand-in browser that records the addresses it is asked to open."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="zantor-e2e-")
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.root, "runtime")
        self.bin = os.path.join(self.root, "bin")
        self.opened_file = os.path.join(self.root, "opened.txt")
        for folder in (self.config, self.runtime, self.bin):
            os.makedirs(folder, mode=0o700)
        browser = os.path.join(self.bin, "xdg-open")
        with open(browser, "w") as script:
            script.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.opened_file}"\n')
        os.chmod(browser, 0o755)

    def settings_file(self):
        """Where the program keeps this user's settings."""
        return os.path.join(self.config, "Quillfen", "zantor-reflexology.ini")

    def env(self, base):
        env = dict(base, HOME=self.home, XDG_CONFIG_HOME=self.config,
                   XDG_RUNTIME_DIR=self.runtime, PATH=self.bin + os.pathsep + base["PATH"],
                   LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8")
        for name in ("LANGUAGE", "LC_TIME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                     "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "BROWSER"):
            env.pop(name, None)
        return env

    def opened(self):
        if not os.path.exists(self.opened_file):
            return []
        with open(self.opened_file) as f:
            return [line.strip() for line in f if line.strip()]

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)
