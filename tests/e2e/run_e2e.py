#!/usr/bin/env python3
"""End-to-end roads through the built program, in a real X server.

    run_e2e.py --program build/src/zantor-reflexology --host www.example.org --shots DIR

Every road starts the program in a home of its own, drives it with real keys,
clicks and pointer moves, and saves screenshots in DIR so that a failing run
shows what a user would have seen.
"""

import argparse
import datetime
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import TITLE, Desktop, Sandbox, twips, wait_for  # noqa: E402

ARGS = None
DESKTOP = None

# Client heights of the designs, below the menu bar (pixels).
MAIN_CLIENT_HEIGHT = 321
RESULT_CLIENT_HEIGHT = 582


def design_point(left, top, width=0, height=0):
    """The centre of a design rectangle (twips, relative to the client area)."""
    return twips(left + width / 2), twips(top + height / 2)


class Program:
    """One run of the program in its own sandbox."""

    def __init__(self, sandbox=None, **locale):
        """`locale`: environment variables that set the user's language."""
        self.sandbox = sandbox or Sandbox()
        self.log = open(os.path.join(self.sandbox.root, f"program-{id(self)}.log"), "w+")
        self.process = subprocess.Popen([ARGS.program], env=dict(self.sandbox.env(DESKTOP.env), **locale),
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def main_window(self):
        return DESKTOP.window("frmMain")

    def menu_bar_height(self, window, client_height):
        return DESKTOP.geometry(window)[3] - client_height

    def click_design(self, window, client_height, rect):
        """Clicks the centre of a design rectangle in a window with a menu bar."""
        x, y = design_point(*rect)
        DESKTOP.click(window, x, y + self.menu_bar_height(window, client_height))

    def exit_code(self, timeout=10.0):
        return self.process.wait(timeout=timeout)

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        self.sandbox.remove()


class Roads(unittest.TestCase):
    def setUp(self):
        self.programs = []

    def tearDown(self):
        for program in self.programs:
            if program.output().strip():
                print(f"\n--- program output ({self._testMethodName}) ---\n{program.output()}")
            program.stop()
        # Nothing of one road may linger into the next.
        wait_for(lambda: not DESKTOP.windows(), 10, what="all windows to close")

    def start(self, sandbox=None, **locale):
        program = Program(sandbox, **locale)
        self.programs.append(program)
        return program

    def shot(self, name):
        return DESKTOP.screenshot(os.path.join(ARGS.shots, f"{self._testMethodName}-{name}.png"))

    # Steps shared by several roads ---------------------------------------------

    def open_reflexology_result(self, program, ailment_letter="N"):
        """Method choice -> ailment panel -> NECK PAIN (by default) -> result."""
        main = program.main_window()
        DESKTOP.focus(main)
        # optReflexology, in Picture1 on fraMain
        program.click_design(main, MAIN_CLIENT_HEIGHT, (30 + 2880, 810 + 1800 + 120, 1695, 255))
        DESKTOP.key("alt+p")
        # the ailment picker: open it, jump to the first entry with the letter, take it
        program.click_design(main, MAIN_CLIENT_HEIGHT, (720, 810 + 1920, 3255, 315))
        DESKTOP.key(ailment_letter.lower(), "Return")
        self.shot("ailment-picked")
        # Show Reflexology Points
        program.click_design(main, MAIN_CLIENT_HEIGHT, (60, 810 + 2360, 2295, 440))
        result = DESKTOP.window("frmDisplay")
        DESKTOP.gone("frmMain")
        return result

    def result_point(self, program, result, rect):
        x, y = design_point(*rect)
        return x, y + program.menu_bar_height(result, RESULT_CLIENT_HEIGHT)

    def chart_rect(self, program, result, foot):
        """The chart pictures in screen pixels, for counting lit spots."""
        wx, wy, _, _ = DESKTOP.geometry(result)
        menu = program.menu_bar_height(result, RESULT_CLIENT_HEIGHT)
        left, top = 60 + 120, 480 + 1230 + (660 if foot else 480)
        width = (6120 + 3405 - 120) if foot else 9300
        height = 5235 if foot else 5610
        return wx + twips(left), wy + menu + twips(top), twips(width), twips(height)

    # The roads -------------------------------------------------------------------

    def test_01_start_shows_the_main_window_as_designed(self):
        program = self.start()
        main = program.main_window()
        self.assertEqual(DESKTOP.name(main), TITLE)
        x, y, width, height = DESKTOP.geometry(main)
        self.assertEqual(width, twips(4740))
        self.assertGreater(height, MAIN_CLIENT_HEIGHT)  # client area and menu bar
        menu = height - MAIN_CLIENT_HEIGHT
        shot = self.shot("main")
        # Banner, method panel's option strip and bottom band in their colours.
        self.assertEqual(DESKTOP.pixel(shot, x + 2, y + menu + 2), "#804040")
        self.assertEqual(DESKTOP.pixel(shot, x + twips(60), y + menu + twips(810 + 1800 + 60)), "#804040")
        self.assertEqual(DESKTOP.pixel(shot, x + 2, y + menu + twips(3720) + 3), "#804040")
        # Centred on the screen.
        screen_width = int(DESKTOP.run("xdotool", "getdisplaygeometry").split()[0])
        self.assertLessEqual(abs(x + width // 2 - screen_width // 2), 1)

    def test_02_second_copy_reports_and_ends(self):
        first = self.start()
        main = first.main_window()
        second = self.start(first.sandbox)  # the same user
        box = wait_for(lambda: DESKTOP.windows(pid=second.process.pid), 10,
                       what="the second copy's message box")[0]
        self.shot("message")
        self.assertEqual(DESKTOP.name(box), TITLE)
        self.assertEqual(DESKTOP.windows("frmMain"), [main])  # no second main window
        DESKTOP.focus(box)
        DESKTOP.key("Return")
        self.assertEqual(second.exit_code(), 0)
        time.sleep(0.3)
        self.assertIsNone(first.process.poll())
        self.assertEqual(DESKTOP.windows("frmMain"), [main])
        self.programs.remove(second)

    def test_03_copies_started_together_leave_one(self):
        sandbox = Sandbox()
        copies = [self.start(sandbox) for _ in range(3)]
        wait_for(lambda: DESKTOP.windows("frmMain"), 10, what="a main window")
        time.sleep(1.0)
        self.shot("together")
        self.assertEqual(len(DESKTOP.windows("frmMain")), 1)
        # The others each show the message; dismissed, they end with 0.
        others = [c for c in copies if not DESKTOP.windows("frmMain", pid=c.process.pid)]
        self.assertEqual(len(others), 2)
        for copy in others:
            box = wait_for(lambda c=copy: DESKTOP.windows(pid=c.process.pid), 10, what="a message box")[0]
            DESKTOP.focus(box)
            DESKTOP.key("Return")
            self.assertEqual(copy.exit_code(), 0)

    def test_04_reflexology_lookup_and_back(self):
        program = self.start()
        result = self.open_reflexology_result(program)
        self.assertEqual(DESKTOP.geometry(result)[2], twips(11760))
        self.shot("result")
        DESKTOP.focus(result)
        DESKTOP.key("alt+b")
        main = program.main_window()
        DESKTOP.gone("frmDisplay")
        self.shot("back")
        # Back in the start state: Proceed opens the goal panel (shiatsu preselected).
        DESKTOP.focus(main)
        DESKTOP.key("alt+p")
        shot = self.shot("proceed-after-back")
        x, y, _, height = DESKTOP.geometry(main)
        menu = height - MAIN_CLIENT_HEIGHT
        self.assertEqual(DESKTOP.pixel(shot, x + 3, y + menu + twips(810) + 3), "#E08B89")

    def test_05_shiatsu_lookup_tabs_and_back(self):
        program = self.start()
        main = program.main_window()
        DESKTOP.focus(main)
        DESKTOP.key("alt+p")  # the goal panel: shiatsu is preselected
        program.click_design(main, MAIN_CLIENT_HEIGHT, (80, 810 + 2360, 2295, 440))  # Show Massage Technique
        result = DESKTOP.window("frmDisplay")
        DESKTOP.gone("frmMain")
        self.shot("concentration")
        # Technique 2 of Concentration: its picture and two meridian circles.
        wx, wy, _, _ = DESKTOP.geometry(result)
        menu = program.menu_bar_height(result, RESULT_CLIENT_HEIGHT)
        before = self.shot("technique-1")
        picture = (wx + twips(6660 + 1680), wy + menu + twips(480 + 2475 + 60), 110, 120)
        DESKTOP.click(result, 245, menu + 241)  # the "Massage Technique 2" tab
        after = self.shot("technique-2")
        self.assertNotEqual(self.digest(before, picture), self.digest(after, picture))
        # The circle of meridian row two shows Spleen Meridian's colour.
        circle_two = (wx + twips(6660 + 1455 + 97), wy + menu + twips(480 + 2475 + 2505 + 97))
        self.assertEqual(DESKTOP.pixel(after, *circle_two), "#191970")
        DESKTOP.focus(result)
        DESKTOP.key("alt+b")
        program.main_window()
        DESKTOP.gone("frmDisplay")

    def digest(self, png, rect):
        x, y, w, h = rect
        return DESKTOP.run("convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-format", "%#", "info:")

    def test_06_hovering_neck_lights_red_spots(self):
        program = self.start()
        result = self.open_reflexology_result(program)
        hand = self.chart_rect(program, result, foot=False)
        self.assertEqual(DESKTOP.count_colour(self.shot("before"), hand), 0)
        # Rest on "(5) Neck", the first reflex-point label.
        x, y = self.result_point(program, result, (9645 + 45, 480 + 120 + 240, 600, 375))
        DESKTOP.move(result, x - 4, y)
        DESKTOP.move(result, x, y)
        lit = DESKTOP.count_colour(self.shot("neck-lit"), hand)
        self.assertGreater(lit, 4 * 40)  # four hand spots of 9 pixels across
        # Onto the reflex point panel's background, between two labels.
        gx, gy = self.result_point(program, result, (9645 + 1200, 480 + 120 + 660, 0, 0))
        DESKTOP.move(result, gx, gy)
        self.assertEqual(DESKTOP.count_colour(self.shot("cleared"), hand), 0)
        # Lit again, then the foot chart: its neck spots show.
        DESKTOP.move(result, x, y)
        fx, fy = self.result_point(program, result, (60 + 120, 480 + 120 + 45, 4600, 525))
        DESKTOP.move(result, fx, fy)  # across the button strip, which keeps them
        DESKTOP.click(result, fx, fy)
        foot = self.chart_rect(program, result, foot=True)
        self.assertGreater(DESKTOP.count_colour(self.shot("foot-chart"), foot), 5 * 40)

    def test_07_closing_the_result_window_shows_the_exit_window(self):
        program = self.start()
        result = self.open_reflexology_result(program)
        DESKTOP.close_window(result)  # the close box
        farewell = DESKTOP.window("frmFarewell")
        DESKTOP.gone("frmDisplay")
        self.assertEqual(DESKTOP.windows("frmMain"), [])
        self.assertEqual(DESKTOP.geometry(farewell)[2], twips(11115))
        self.shot("farewell")
        DESKTOP.click(farewell, *design_point(6000, 2760, 1245, 375))  # E&xit
        self.assertEqual(program.exit_code(), 0)

    def test_08_closing_the_main_window_and_the_exit_window(self):
        program = self.start()
        DESKTOP.close_window(program.main_window())
        farewell = DESKTOP.window("frmFarewell")
        self.shot("farewell")
        DESKTOP.close_window(farewell)  # its close box ends the program too
        self.assertEqual(program.exit_code(), 0)

    def test_09_a_link_opens_the_browser(self):
        program = self.start()
        main = program.main_window()
        program.click_design(main, MAIN_CLIENT_HEIGHT, (45, -60 + 120, 4635, 675))  # the banner
        opened = wait_for(program.sandbox.opened, 10, what="the browser")
        self.assertEqual(opened, [f"http://{ARGS.host}/zantor-free-reflexology-chart/ssd.php?page=home-page"])
        self.assertEqual(DESKTOP.windows("frmMain"), [main])  # the program stays where it was

    def test_10_update_question_after_15_days(self):
        sandbox = Sandbox()
        stored = datetime.date.today() - datetime.timedelta(days=20)
        write_reminder_date(sandbox, stored)
        program = self.start(sandbox)
        box = wait_for(lambda: DESKTOP.windows(pid=program.process.pid), 10, what="the question")[0]
        self.shot("question")
        self.assertEqual(DESKTOP.windows("frmMain"), [])  # asked before the main window shows
        DESKTOP.focus(box)
        DESKTOP.key("Return")  # Yes is the default
        program.main_window()
        opened = wait_for(sandbox.opened, 10, what="the download page")
        self.assertEqual(opened, [f"http://{ARGS.host}/zantor-free-reflexology-chart/ssd.php?page=download-web-page"])
        self.assertEqual(read_reminder_date(sandbox), datetime.date.today())

    def test_11_no_question_within_14_days(self):
        sandbox = Sandbox()
        write_reminder_date(sandbox, datetime.date.today() - datetime.timedelta(days=14))
        program = self.start(sandbox)
        program.main_window()
        self.shot("main")
        self.assertEqual(DESKTOP.windows(pid=program.process.pid), DESKTOP.windows("frmMain"))

    def test_12_language_follows_the_system_then_the_choice(self):
        german = dict(LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")
        first = self.start(**german)
        main = first.main_window()
        self.assertEqual(DESKTOP.name(main), "Zantor Reflexologie v1.95")
        self.shot("german")
        # Ansicht > Sprache > English: the window speaks English at once.
        DESKTOP.focus(main)
        DESKTOP.key("alt+a", "s", "Return")
        wait_for(lambda: DESKTOP.name(main) == TITLE, 10, what="the English title")
        self.shot("english")
        # The next start, on the same German system, keeps the choice.
        first.process.kill()
        first.process.wait()
        first.log.close()
        self.programs.remove(first)
        second = self.start(first.sandbox, **german)
        self.assertEqual(DESKTOP.name(second.main_window()), TITLE)
    def test_13_keyboard_only_road(self):
        """Start-up to a lit spot, a goal's tabs, About, the exit window and its
        referral, by keys alone: not one pointer event."""
        program = self.start()
        main = program.main_window()
        # The method choice: Reflexology by arrow key, Enter proceeds; the
        # picker has the focus, "n" picks NECK PAIN, Enter shows its points.
        DESKTOP.key("Right", "Return")
        DESKTOP.key("n", "Return")
        result = DESKTOP.window("frmDisplay")
        DESKTOP.gone("frmMain")
        hand = self.chart_rect(program, result, foot=False)
        self.assertEqual(DESKTOP.count_colour(self.shot("result"), hand), 0)
        # Tab into the reflex-point names: "(5) Neck" lights its hand spots.
        for presses in range(1, 16):
            DESKTOP.key("Tab")
            lit = DESKTOP.count_colour(self.shot(f"tab-{presses}"), hand)
            if lit:
                break
        self.assertGreater(lit, 4 * 40)  # four hand spots of 9 pixels across
        DESKTOP.key("Escape")
        self.assertEqual(DESKTOP.count_colour(self.shot("escape"), hand), 0)
        DESKTOP.key("Down")  # the only name offered with the hand chart: lit again
        self.assertGreater(DESKTOP.count_colour(self.shot("down"), hand), 4 * 40)
        DESKTOP.key("alt+f")  # Foot Chart, whatever the menu bar's File
        foot = self.chart_rect(program, result, foot=True)
        self.assertGreater(DESKTOP.count_colour(self.shot("foot-chart"), foot), 5 * 40)

        # Back, then a goal with two techniques (Concentration, preselected).
        DESKTOP.key("alt+b")
        main = program.main_window()
        DESKTOP.gone("frmDisplay")
        DESKTOP.key("Return", "Return")
        result = DESKTOP.window("frmDisplay")
        DESKTOP.gone("frmMain")
        wx, wy, _, _ = DESKTOP.geometry(result)
        menu = program.menu_bar_height(result, RESULT_CLIENT_HEIGHT)
        picture = (wx + twips(6660 + 1680), wy + menu + twips(480 + 2475 + 60), 110, 120)
        first = self.digest(self.shot("technique-1"), picture)
        # Tab on until Right shows technique 2's picture; Left undoes a Right
        # that moved another tab control.
        for presses in range(1, 20):
            DESKTOP.key("Tab", "Right")
            if self.digest(self.shot(f"technique-tab-{presses}"), picture) != first:
                break
            DESKTOP.key("Left")
        self.assertNotEqual(self.digest(self.shot("technique-2"), picture), first)

        # About, from the Help menu (past File, View and its Language
        # submenu) opened with F10;
        # Enter closes it.
        DESKTOP.key("F10", "Right", "Right", "Right", "a")
        DESKTOP.window("frmAbout")
        self.shot("about")
        DESKTOP.key("Return")
        DESKTOP.gone("frmAbout")

        # Exit from the File menu: the exit window comes up with the keys.
        DESKTOP.key("F10", "x")
        farewell = DESKTOP.window("frmFarewell")
        DESKTOP.gone("frmDisplay")
        wait_for(lambda: DESKTOP.run("xdotool", "getwindowfocus").strip() == str(farewell), 10,
                 what="the exit window to have the keyboard")
        self.shot("farewell")
        # The first box has the focus: the form, with one address twice.
        DESKTOP.type("Ann")
        DESKTOP.key("Tab")
        DESKTOP.type("ann@example.org")
        DESKTOP.key("Tab")
        DESKTOP.type("Bob")
        DESKTOP.key("Tab")
        DESKTOP.type("ann@example.org")
        DESKTOP.key("alt+n")
        box = wait_for(lambda: [w for w in DESKTOP.windows(pid=program.process.pid)
                                if w != farewell], 10, what="the check's message")[0]
        self.shot("check-message")
        self.assertEqual(program.sandbox.opened(), [])
        DESKTOP.key("Return")
        wait_for(lambda: box not in DESKTOP.windows(), 10, what="the message to close")
        # Back in the friend's address: put right, and refer.
        DESKTOP.key("ctrl+a")
        DESKTOP.type("bob@example.org")
        self.shot("form")
        DESKTOP.key("alt+n")
        opened = wait_for(program.sandbox.opened, 10, what="the referral address")
        self.assertIn("&taf1=Ann&taf2=ann%40example.org&", opened[0])
        self.assertIn("&taf4=Bob&taf5=bob%40example.org&", opened[0])
        DESKTOP.key("alt+x")
        self.assertEqual(program.exit_code(), 0)

    def test_14_zoom_window_and_pdf_export(self):
        program = self.start()
        result = self.open_reflexology_result(program)
        DESKTOP.focus(result)
        # File, Zoom Chart, by its shortcut: the hand chart, large, in front.
        DESKTOP.key("ctrl+m")
        zoom = DESKTOP.window("ChartZoomWindow")
        _, _, zoom_width, zoom_height = DESKTOP.geometry(zoom)
        _, _, result_width, result_height = DESKTOP.geometry(result)
        self.assertGreater(zoom_width * zoom_height, result_width * result_height)
        self.shot("zoomed")
        DESKTOP.key("ctrl+plus")
        self.shot("zoomed-in")
        # Escape closes it; the result window stays.
        DESKTOP.key("Escape")
        DESKTOP.gone("ChartZoomWindow")
        self.assertEqual(len(DESKTOP.windows("frmDisplay")), 1)

        # File, Export as PDF..., through the file dialog.
        target = os.path.join(program.sandbox.root, "Neck sheet.pdf")
        DESKTOP.focus(result)
        # Alt alone reaches the menu bar (Alt+F is the Foot Chart button's),
        # Down opens File, E its Export entry.
        DESKTOP.key("alt")
        DESKTOP.key("Down")
        self.shot("file-menu")
        DESKTOP.key("e")
        dialog = DESKTOP.window("pdfFileDialog")
        self.shot("file-dialog")
        DESKTOP.focus(dialog)
        DESKTOP.key("ctrl+a")
        DESKTOP.type(target)
        DESKTOP.key("Return")
        DESKTOP.gone("pdfFileDialog")
        wait_for(lambda: os.path.exists(target), 10, what="the PDF file")
        with open(target, "rb") as pdf:
            self.assertEqual(pdf.read(5), b"%PDF-")
        text = DESKTOP.run("pdftotext", "-raw", target, "-")
        for expected in ("NECK PAIN", "Nervous System", "(5) Neck", "(33) Sacral", "(15) Spine",
                         "Zantor Reflexology v1.95"):
            self.assertIn(expected, text)
        self.assertEqual(len(DESKTOP.windows("frmDisplay")), 1)


# The reminder's date, kept as the program keeps it: every character shifted
# by 85, the date in the en_US short format the roads run in.
def settings_file(sandbox):
    return os.path.join(sandbox.config, "Quillfen", "zantor-reflexology.ini")


def shifted(text, by):
    return "".join(chr(ord(c) + by) for c in text)


def write_reminder_date(sandbox, date):
    os.makedirs(os.path.dirname(settings_file(sandbox)), exist_ok=True)
    key = "".join(f"%{ord(c) + 85:02X}" for c in "Duration")
    text = f"{date.month}/{date.day}/{date.year % 100:02d}"
    with open(settings_file(sandbox), "w", encoding="utf-8") as f:
        f.write(f"[Settings]\n{key}={shifted(text, 85)}\n")


def read_reminder_date(sandbox):
    with open(settings_file(sandbox), encoding="utf-8") as f:
        for line in f:
            if "=" in line:
                month, day, year = shifted(line.split("=", 1)[1].strip(), -85).split("/")
                return datetime.date(2000 + int(year), int(month), int(day))
    return None


def main():
    global ARGS, DESKTOP
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--host", required=True)
    parser.add_argument("--shots", required=True)
    ARGS, rest = parser.parse_known_args()
    os.makedirs(ARGS.shots, exist_ok=True)
    DESKTOP = Desktop()
    try:
        suite = unittest.TestLoader().loadTestsFromTestCase(Roads)
        if rest:
            suite = unittest.TestSuite(t for t in suite if any(r in t.id() for r in rest))
        result = unittest.TextTestRunner(verbosity=2).run(suite)
    finally:
        DESKTOP.close()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
