#!/usr/bin/env python3
"""End-to-end roads through the built program, in a real X server.

    run_e2e.py --program build/src/zantor-reflexology --host www.example.org --shots DIR [ROAD...]

Every road starts the program in a home of its own, drives it with real keys,
clicks and pointer moves, and saves screenshots in DIR so that a failing run
shows what a user would have seen.
"""

import datetime
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import TITLE, Desktop, twips, wait_for  # noqa: E402
from roads import arguments, named, run_roads  # noqa: E402

# Client heights of the designs, below the menu bar (pixels).
MAIN_CLIENT_HEIGHT = 321
RESULT_CLIENT_HEIGHT = 582


def design_point(left, top, width=0, height=0):
    """The centre of a design rectangle (twips, relative to the client area)."""
    return twips(left + width / 2), twips(top + height / 2)


def menu_bar_height(program, window, client_height):
    return program.desktop.geometry(window)[3] - client_height


def click_design(program, window, client_height, rect):
    """Clicks the centre of a design rectangle in a window with a menu bar."""
    x, y = design_point(*rect)
    program.click(window, x, y + menu_bar_height(program, window, client_height))


def digest(desktop, png, rect):
    x, y, w, h = rect
    return desktop.run("convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-format", "%#", "info:")


# Steps shared by several roads ---------------------------------------------------

def open_reflexology_result(road, program, ailment_letter="N"):
    """Method choice -> ailment panel -> NECK PAIN (by default) -> result."""
    main = program.window("frmMain")
    program.focus(main)
    # optReflexology, in Picture1 on fraMain
    click_design(program, main, MAIN_CLIENT_HEIGHT, (30 + 2880, 810 + 1800 + 120, 1695, 255))
    program.key("alt+p")
    # the ailment picker: open it, jump to the first entry with the letter, take it
    click_design(program, main, MAIN_CLIENT_HEIGHT, (720, 810 + 1920, 3255, 315))
    program.key(ailment_letter.lower(), "Return")
    road.shot("ailment-picked")
    # Show Reflexology Points
    click_design(program, main, MAIN_CLIENT_HEIGHT, (60, 810 + 2360, 2295, 440))
    result = program.window("frmDisplay")
    road.desktop.gone("frmMain")
    return result


def result_point(program, result, rect):
    x, y = design_point(*rect)
    return x, y + menu_bar_height(program, result, RESULT_CLIENT_HEIGHT)


def chart_rect(program, result, foot):
    """The chart pictures in screen pixels, for counting lit spots."""
    wx, wy, _, _ = program.desktop.geometry(result)
    menu = menu_bar_height(program, result, RESULT_CLIENT_HEIGHT)
    left, top = 60 + 120, 480 + 1230 + (660 if foot else 480)
    width = (6120 + 3405 - 120) if foot else 9300
    height = 5235 if foot else 5610
    return wx + twips(left), wy + menu + twips(top), twips(width), twips(height)


# The roads -----------------------------------------------------------------------

def start_shows_the_main_window_as_designed(road):
    desktop = road.desktop
    program = road.start()
    main = program.window("frmMain")
    road.assertEqual(desktop.name(main), TITLE)
    x, y, width, height = desktop.geometry(main)
    road.assertEqual(width, twips(4740))
    road.assertGreater(height, MAIN_CLIENT_HEIGHT)  # client area and menu bar
    menu = height - MAIN_CLIENT_HEIGHT
    shot = road.shot("main")
    # Banner, method panel's option strip and bottom band in their colours.
    road.assertEqual(desktop.pixel(shot, x + 2, y + menu + 2), "#804040")
    road.assertEqual(desktop.pixel(shot, x + twips(60), y + menu + twips(810 + 1800 + 60)), "#804040")
    road.assertEqual(desktop.pixel(shot, x + 2, y + menu + twips(3720) + 3), "#804040")
    # Centred on the screen.
    screen_width = int(desktop.run("xdotool", "getdisplaygeometry").split()[0])
    road.assertLessEqual(abs(x + width // 2 - screen_width // 2), 1)


def second_copy_reports_and_ends(road):
    desktop = road.desktop
    first = road.start()
    main = first.window("frmMain")
    second = road.start()  # the same user
    box = second.window(what="the second copy's message box")
    road.shot("message")
    road.assertEqual(desktop.name(box), TITLE)
    road.assertEqual(desktop.windows("frmMain"), [main])  # no second main window
    second.focus(box)
    second.key("Return")
    road.assertEqual(second.exit_code(), 0)
    time.sleep(0.3)
    road.assertTrue(first.running())
    road.assertEqual(desktop.windows("frmMain"), [main])


def copies_started_together_leave_one(road):
    desktop = road.desktop
    copies = [road.start() for _ in range(3)]  # the same user
    wait_for(lambda: desktop.windows("frmMain"), 10, what="a main window")
    time.sleep(1.0)
    road.shot("together")
    road.assertEqual(len(desktop.windows("frmMain")), 1)
    # The others each show the message; dismissed, they end with 0.
    others = [c for c in copies if not c.windows("frmMain")]
    road.assertEqual(len(others), 2)
    for copy in others:
        box = copy.window(what="a message box")
        copy.focus(box)
        copy.key("Return")
        road.assertEqual(copy.exit_code(), 0)


def reflexology_lookup_and_back(road):
    desktop = road.desktop
    program = road.start()
    result = open_reflexology_result(road, program)
    road.assertEqual(desktop.geometry(result)[2], twips(11760))
    road.shot("result")
    program.focus(result)
    program.key("alt+b")
    main = program.window("frmMain")
    desktop.gone("frmDisplay")
    road.shot("back")
    # Back in the start state: Proceed opens the goal panel (shiatsu preselected).
    program.focus(main)
    program.key("alt+p")
    shot = road.shot("proceed-after-back")
    x, y, _, height = desktop.geometry(main)
    menu = height - MAIN_CLIENT_HEIGHT
    road.assertEqual(desktop.pixel(shot, x + 3, y + menu + twips(810) + 3), "#E08B89")


def shiatsu_lookup_tabs_and_back(road):
    desktop = road.desktop
    program = road.start()
    main = program.window("frmMain")
    program.focus(main)
    program.key("alt+p")  # the goal panel: shiatsu is preselected
    click_design(program, main, MAIN_CLIENT_HEIGHT, (80, 810 + 2360, 2295, 440))  # Show Massage Technique
    result = program.window("frmDisplay")
    desktop.gone("frmMain")
    road.shot("concentration")
    # Technique 2 of Concentration: its picture and two meridian circles.
    wx, wy, _, _ = desktop.geometry(result)
    menu = menu_bar_height(program, result, RESULT_CLIENT_HEIGHT)
    before = road.shot("technique-1")
    picture = (wx + twips(6660 + 1680), wy + menu + twips(480 + 2475 + 60), 110, 120)
    program.click(result, 245, menu + 241)  # the "Massage Technique 2" tab
    after = road.shot("technique-2")
    road.assertNotEqual(digest(desktop, before, picture), digest(desktop, after, picture))
    # The circle of meridian row two shows Spleen Meridian's colour.
    circle_two = (wx + twips(6660 + 1455 + 97), wy + menu + twips(480 + 2475 + 2505 + 97))
    road.assertEqual(desktop.pixel(after, *circle_two), "#191970")
    program.focus(result)
    program.key("alt+b")
    program.window("frmMain")
    desktop.gone("frmDisplay")


def hovering_neck_lights_red_spots(road):
    desktop = road.desktop
    program = road.start()
    result = open_reflexology_result(road, program)
    hand = chart_rect(program, result, foot=False)
    road.assertEqual(desktop.count_colour(road.shot("before"), hand), 0)
    # Rest on "(5) Neck", the first reflex-point label.
    x, y = result_point(program, result, (9645 + 45, 480 + 120 + 240, 600, 375))
    program.move(result, x - 4, y)
    program.move(result, x, y)
    lit = desktop.count_colour(road.shot("neck-lit"), hand)
    road.assertGreater(lit, 4 * 40)  # four hand spots of 9 pixels across
    # Onto the reflex point panel's background, between two labels.
    gx, gy = result_point(program, result, (9645 + 1200, 480 + 120 + 660, 0, 0))
    program.move(result, gx, gy)
    road.assertEqual(desktop.count_colour(road.shot("cleared"), hand), 0)
    # Lit again, then the foot chart: its neck spots show.
    program.move(result, x, y)
    fx, fy = result_point(program, result, (60 + 120, 480 + 120 + 45, 4600, 525))
    program.move(result, fx, fy)  # across the button strip, which keeps them
    program.click(result, fx, fy)
    foot = chart_rect(program, result, foot=True)
    road.assertGreater(desktop.count_colour(road.shot("foot-chart"), foot), 5 * 40)


def closing_the_result_window_shows_the_exit_window(road):
    desktop = road.desktop
    program = road.start()
    result = open_reflexology_result(road, program)
    program.close_window(result)  # the close box
    farewell = program.window("frmFarewell")
    desktop.gone("frmDisplay")
    road.assertEqual(desktop.windows("frmMain"), [])
    road.assertEqual(desktop.geometry(farewell)[2], twips(11115))
    road.shot("farewell")
    program.click(farewell, *design_point(6000, 2760, 1245, 375))  # E&xit
    road.assertEqual(program.exit_code(), 0)


def closing_the_main_window_and_the_exit_window(road):
    program = road.start()
    program.close_window(program.window("frmMain"))
    farewell = program.window("frmFarewell")
    road.shot("farewell")
    program.close_window(farewell)  # its close box ends the program too
    road.assertEqual(program.exit_code(), 0)


def a_link_opens_the_browser(road):
    desktop = road.desktop
    program = road.start()
    main = program.window("frmMain")
    click_design(program, main, MAIN_CLIENT_HEIGHT, (45, -60 + 120, 4635, 675))  # the banner
    opened = wait_for(road.sandbox.opened, 10, what="the browser")
    road.assertEqual(opened, [f"http://{road.args.host}/zantor-free-reflexology-chart/ssd.php?page=home-page"])
    road.assertEqual(desktop.windows("frmMain"), [main])  # the program stays where it was


def update_question_after_15_days(road):
    desktop = road.desktop
    sandbox = road.sandbox
    stored = datetime.date.today() - datetime.timedelta(days=20)
    write_reminder_date(sandbox, stored)
    program = road.start()
    box = program.window(what="the question")
    road.shot("question")
    road.assertEqual(desktop.windows("frmMain"), [])  # asked before the main window shows
    program.focus(box)
    program.key("Return")  # Yes is the default
    program.window("frmMain")
    opened = wait_for(sandbox.opened, 10, what="the download page")
    road.assertEqual(opened, [f"http://{road.args.host}/zantor-free-reflexology-chart/ssd.php?page=download-web-page"])
    road.assertEqual(read_reminder_date(sandbox), datetime.date.today())


def no_question_within_14_days(road):
    write_reminder_date(road.sandbox, datetime.date.today() - datetime.timedelta(days=14))
    program = road.start()
    program.window("frmMain")
    road.shot("main")
    road.assertEqual(program.windows(), road.desktop.windows("frmMain"))


def language_follows_the_system_then_the_choice(road):
    desktop = road.desktop
    german = dict(LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")
    first = road.start(**german)
    main = first.window("frmMain")
    road.assertEqual(desktop.name(main), "Zantor Reflexologie v1.95")
    road.shot("german")
    # Ansicht > Sprache > English: the window speaks English at once.
    first.focus(main)
    first.key("alt+a", "s", "Return")
    wait_for(lambda: desktop.name(main) == TITLE, 10, what="the English title")
    road.shot("english")
    # The next start, on the same German system, keeps the choice.
    first.stop()
    second = road.start(**german)
    road.assertEqual(desktop.name(second.window("frmMain")), TITLE)


def keyboard_only_road(road):
    """Start-up to a lit spot, a goal's tabs, About, the exit window and its
    referral, by keys alone: not one pointer event."""
    desktop = road.desktop
    program = road.start()
    program.window("frmMain")
    # The method choice: Reflexology by arrow key, Enter proceeds; the
    # picker has the focus, "n" picks NECK PAIN, Enter shows its points.
    program.key("Right", "Return")
    program.key("n", "Return")
    result = program.window("frmDisplay")
    desktop.gone("frmMain")
    hand = chart_rect(program, result, foot=False)
    road.assertEqual(desktop.count_colour(road.shot("result"), hand), 0)
    # Tab into the reflex-point names: "(5) Neck" lights its hand spots.
    for presses in range(1, 16):
        program.key("Tab")
        lit = desktop.count_colour(road.shot(f"tab-{presses}"), hand)
        if lit:
            break
    road.assertGreater(lit, 4 * 40)  # four hand spots of 9 pixels across
    program.key("Escape")
    road.assertEqual(desktop.count_colour(road.shot("escape"), hand), 0)
    program.key("Down")  # the only name offered with the hand chart: lit again
    road.assertGreater(desktop.count_colour(road.shot("down"), hand), 4 * 40)
    program.key("alt+f")  # Foot Chart, whatever the menu bar's File
    foot = chart_rect(program, result, foot=True)
    road.assertGreater(desktop.count_colour(road.shot("foot-chart"), foot), 5 * 40)

    # Back, then a goal with two techniques (Concentration, preselected).
    program.key("alt+b")
    program.window("frmMain")
    desktop.gone("frmDisplay")
    program.key("Return", "Return")
    result = program.window("frmDisplay")
    desktop.gone("frmMain")
    wx, wy, _, _ = desktop.geometry(result)
    menu = menu_bar_height(program, result, RESULT_CLIENT_HEIGHT)
    picture = (wx + twips(6660 + 1680), wy + menu + twips(480 + 2475 + 60), 110, 120)
    first = digest(desktop, road.shot("technique-1"), picture)
    # Tab on until Right shows technique 2's picture; Left undoes a Right
    # that moved another tab control.
    for presses in range(1, 20):
        program.key("Tab", "Right")
        if digest(desktop, road.shot(f"technique-tab-{presses}"), picture) != first:
            break
        program.key("Left")
    road.assertNotEqual(digest(desktop, road.shot("technique-2"), picture), first)

    # About, from the Help menu (past File, View and its Language
    # submenu) opened with F10;
    # Enter closes it.
    program.key("F10", "Right", "Right", "Right", "a")
    program.window("frmAbout")
    road.shot("about")
    program.key("Return")
    desktop.gone("frmAbout")

    # Exit from the File menu: the exit window comes up with the keys.
    program.key("F10", "x")
    farewell = program.window("frmFarewell")
    desktop.gone("frmDisplay")
    wait_for(lambda: desktop.run("xdotool", "getwindowfocus").strip() == str(farewell), 10,
             what="the exit window to have the keyboard")
    road.shot("farewell")
    # The first box has the focus: the form, with one address twice.
    program.type("Ann")
    program.key("Tab")
    program.type("ann@example.org")
    program.key("Tab")
    program.type("Bob")
    program.key("Tab")
    program.type("ann@example.org")
    program.key("alt+n")
    box = wait_for(lambda: [w for w in program.windows() if w != farewell], 10,
                   what="the check's message")[0]
    road.shot("check-message")
    road.assertEqual(road.sandbox.opened(), [])
    program.key("Return")
    wait_for(lambda: box not in desktop.windows(), 10, what="the message to close")
    # Back in the friend's address: put right, and refer.
    program.key("ctrl+a")
    program.type("bob@example.org")
    road.shot("form")
    program.key("alt+n")
    opened = wait_for(road.sandbox.opened, 10, what="the referral address")
    road.assertIn("&taf1=Ann&taf2=ann%40example.org&", opened[0])
    road.assertIn("&taf4=Bob&taf5=bob%40example.org&", opened[0])
    program.key("alt+x")
    road.assertEqual(program.exit_code(), 0)


def zoom_window_and_pdf_export(road):
    desktop = road.desktop
    program = road.start()
    result = open_reflexology_result(road, program)
    program.focus(result)
    # File, Zoom Chart, by its shortcut: the hand chart, large, in front.
    program.key("ctrl+m")
    zoom = program.window("ChartZoomWindow")
    _, _, zoom_width, zoom_height = desktop.geometry(zoom)
    _, _, result_width, result_height = desktop.geometry(result)
    road.assertGreater(zoom_width * zoom_height, result_width * result_height)
    road.shot("zoomed")
    program.key("ctrl+plus")
    road.shot("zoomed-in")
    # Escape closes it; the result window stays.
    program.key("Escape")
    desktop.gone("ChartZoomWindow")
    road.assertEqual(len(desktop.windows("frmDisplay")), 1)

    # File, Export as PDF..., through the file dialog.
    target = os.path.join(road.sandbox.root, "Neck sheet.pdf")
    program.focus(result)
    # Alt alone reaches the menu bar (Alt+F is the Foot Chart button's),
    # Down opens File, E its Export entry.
    program.key("alt")
    program.key("Down")
    road.shot("file-menu")
    program.key("e")
    dialog = program.window("pdfFileDialog")
    road.shot("file-dialog")
    program.focus(dialog)
    program.key("ctrl+a")
    program.type(target)
    program.key("Return")
    desktop.gone("pdfFileDialog")
    wait_for(lambda: os.path.exists(target), 10, what="the PDF file")
    with open(target, "rb") as pdf:
        road.assertEqual(pdf.read(5), b"%PDF-")
    text = desktop.run("pdftotext", "-raw", target, "-")
    for expected in ("NECK PAIN", "Nervous System", "(5) Neck", "(33) Sacral", "(15) Spine",
                     "Zantor Reflexology v1.95"):
        road.assertIn(expected, text)
    road.assertEqual(len(desktop.windows("frmDisplay")), 1)


ROADS = named(
    start_shows_the_main_window_as_designed,
    second_copy_reports_and_ends,
    copies_started_together_leave_one,
    reflexology_lookup_and_back,
    shiatsu_lookup_tabs_and_back,
    hovering_neck_lights_red_spots,
    closing_the_result_window_shows_the_exit_window,
    closing_the_main_window_and_the_exit_window,
    a_link_opens_the_browser,
    update_question_after_15_days,
    no_question_within_14_days,
    language_follows_the_system_then_the_choice,
    keyboard_only_road,
    zoom_window_and_pdf_export,
)


# The reminder's date, kept as the program keeps it: every character shifted
# by 85, the date in the en_US short format the roads run in.
def shifted(text, by):
    return "".join(chr(ord(c) + by) for c in text)


def write_reminder_date(sandbox, date):
    os.makedirs(os.path.dirname(sandbox.settings_file()), exist_ok=True)
    key = "".join(f"%{ord(c) + 85:02X}" for c in "Duration")
    text = f"{date.month}/{date.day}/{date.year % 100:02d}"
    with open(sandbox.settings_file(), "w", encoding="utf-8") as f:
        f.write(f"[Settings]\n{key}={shifted(text, 85)}\n")


def read_reminder_date(sandbox):
    with open(sandbox.settings_file(), encoding="utf-8") as f:
        for line in f:
            if "=" in line:
                month, day, year = shifted(line.split("=", 1)[1].strip(), -85).split("/")
                return datetime.date(2000 + int(year), int(month), int(day))
    return None


def main():
    args = arguments(__doc__, "program", "host", "shots")
    with Desktop() as desktop:
        return run_roads(ROADS, args=args, desktop=desktop, shots=args.shots, only=args.only)


if __name__ == "__main__":
    sys.exit(main())
