"""The reader on Wayland, under a real compositor: weston's X11 backend on
the virtual screen, the program with QT_QPA_PLATFORM=wayland, driven with
`xdotool` through weston's window. A Wayland program is no X window, so what
it shows is read from screenshots of the virtual screen, where weston's
output lies at the top left.

It starts with a window saved at the screen's full size, which must show
whole below weston's panel; opens the bookmarks' Delete menu from the keys,
which must show under its button, away from the pointer; opens the notes,
types and saves them; opens the About box, whose title bar must hold no
minimize or maximize button; opens a message box and answers it; and
closes the program with the close button of its title bar. Then the files are written
and the program said nothing on its error output (Qt's warnings go there).

    weston_run.py PROGRAM    (run by tests/support/on-virtual-screen.sh)

Exits 0 when all holds, 1 on the first failure, 77 (skipped) when weston or
ImageMagick's `import` is missing."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checked_run import check, run_steps  # noqa: E402
from virtual_screen import keys, wait_for, xdotool  # noqa: E402

SKIPPED = 77
WIDTH, HEIGHT = 1280, 800
PANEL = 32                 # weston's panel, along the top of its output
# The title bar Qt draws on Wayland: its height and border, and where its
# close button lies from the frame's top right corner.
TITLE, BORDER = 30, 3
CLOSE_FROM_TOP_RIGHT = (BORDER + 8 + 9, TITLE // 2)
FRAME_COLOUR = (239, 239, 239)
RING_COLOUR = (0x1f, 0x4f, 0xa8)  # the ring round the control with the keyboard
TABS_TO_DELETE = 8                # from the page: the search box ... the bookmarks' Delete
# A window saved as large as weston's output, in twips (15 to a pixel).
FULL_SIZE_SETTINGS = f"[Settings]\r\nForm1WS=0\r\nForm1W={WIDTH * 15}\r\nForm1H={HEIGHT * 15}\r\n"


class Shot:
    """A screenshot of weston's output, its pixels as (r, g, b)."""

    def __init__(self):
        data = subprocess.run(["import", "-window", "root", "-crop", f"{WIDTH}x{HEIGHT}+0+0", "-depth", "8",
                               "ppm:-"], capture_output=True, timeout=30).stdout
        # "P6", the width, the height and the largest value, each followed by one white space, then the pixels
        fields = data.split(maxsplit=3)[:3]
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[len(data) - self.width * self.height * 3:]

    def row(self, y):
        return self.pixels[y * self.width * 3:(y + 1) * self.width * 3]

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.pixels[at:at + 3])

    def first(self, y, run):
        """Where that run of pixels first starts on row y, or -1."""
        row = self.row(y)
        at = row.find(run)
        while at >= 0 and at % 3:
            at = row.find(run, at + 1)
        return at // 3 if at >= 0 else -1

    def last(self, y, run):
        """Where that run of pixels last starts on row y, or -1."""
        row = self.row(y)
        at = row.rfind(run)
        while at >= 0 and at % 3:
            at = row.rfind(run, 0, at)
        return at // 3 if at >= 0 else -1

    def box_of(self, colour):
        """The smallest rectangle (left, top, right, bottom) holding every pixel of that colour, or None."""
        found = None
        for y in range(self.height):
            left = self.first(y, bytes(colour))
            if left < 0:
                continue
            right = self.last(y, bytes(colour))
            found = (left, y, right, y) if not found else (min(found[0], left), found[1], max(found[2], right), y)
        return found

    def changed(self, before, leave_out=None):
        """The rectangle of what changed below the panel (its clock ticks) since the earlier shot, leaving out
        a rectangle, or None."""
        found = None
        for y in range(PANEL, self.height):
            now, then = self.row(y), before.row(y)
            if now == then:
                continue
            xs = [x for x in range(self.width) if now[x * 3:x * 3 + 3] != then[x * 3:x * 3 + 3]
                  and not (leave_out and leave_out[0] <= x <= leave_out[2] and leave_out[1] <= y <= leave_out[3])]
            if xs:
                found = (xs[0], y, xs[-1], y) if not found else (min(found[0], xs[0]), found[1],
                                                                  max(found[2], xs[-1]), y)
        return found


def click(x, y):
    xdotool("mousemove", str(x), str(y))
    time.sleep(0.3)
    xdotool("click", "1")
    time.sleep(0.5)
    xdotool("mousemove", "200", str(HEIGHT // 2))


def appeared(before, seconds=10, leave_out=None):
    """The rectangle of a window or menu that showed since the earlier shot."""
    found = []
    wait_for(lambda: found.append(Shot().changed(before, leave_out)) or
             (found[-1] and found[-1][2] - found[-1][0] > 80 and found[-1][3] - found[-1][1] > 40), seconds)
    return found[-1]


def framed_window():
    """The rectangle of a window shown over the main window, found by the title bar Qt draws for it (a long
    run of the frame's colour below the main window's title bar) and its left border, or None."""
    shot = Shot()
    run = bytes(FRAME_COLOUR) * 150
    for top in range(PANEL + TITLE + 1, HEIGHT - BORDER - TITLE):  # between the main window's bars
        left = right = shot.first(top, run)
        if left < 0:
            continue
        # Its icon, title and buttons lie lower: its sides are found along its third row (its corners are
        # rounded off by a pixel there).
        while left > 0 and shot.pixel(left - 1, top + 2) == FRAME_COLOUR:
            left -= 1
        while right + 1 < shot.width and shot.pixel(right + 1, top + 2) == FRAME_COLOUR:
            right += 1
        bottom = top + TITLE
        while bottom + 1 < shot.height and shot.pixel(left + 1, bottom + 1) == FRAME_COLOUR:
            bottom += 1
        return left, top, right, bottom
    return None


def gone(before, shown):
    """What showed in that rectangle has gone: its top is as it was before (the pointer lies elsewhere)."""
    left, top, right, _ = shown
    now = Shot()
    return all(now.row(y)[left * 3:(right + 1) * 3] == before.row(y)[left * 3:(right + 1) * 3]
               for y in range(top, top + TITLE))


def main_window_whole():
    """The main window, frame included, fills what weston leaves free below its panel: its title bar starts
    under the panel, and its bottom border is on the output."""
    shot = Shot()
    middle = WIDTH // 2
    return (shot.pixel(middle, PANEL) == FRAME_COLOUR and shot.pixel(middle, PANEL - 1) != FRAME_COLOUR
            and all(shot.pixel(middle, y) == FRAME_COLOUR for y in range(HEIGHT - BORDER, HEIGHT))
            and shot.pixel(middle, HEIGHT - BORDER - 2) != FRAME_COLOUR)


def main_window_active():
    """The main window has the keyboard: its title bar's close button is drawn in black, not greyed."""
    shot = Shot()
    x, y = WIDTH - CLOSE_FROM_TOP_RIGHT[0], PANEL + CLOSE_FROM_TOP_RIGHT[1]
    return any(max(shot.pixel(x + dx, y + dy)) < 60 for dx in range(-5, 6) for dy in range(-5, 6))


def from_the_main_window(*names):
    """Presses the keys once the main window has the keyboard."""
    check(wait_for(main_window_active, 10), "the main window has the keyboard")
    keys(*names)


def menu_from_the_keys():
    # The pointer lies on the page, far from the button.
    xdotool("mousemove", "200", str(HEIGHT // 2))
    from_the_main_window(*["Tab"] * TABS_TO_DELETE)
    before = Shot()
    ring = before.box_of(RING_COLOUR)
    check(ring is not None, "Tab gives the bookmarks' Delete button the keyboard: its ring shows")
    button_left, button_bottom = ring[0] + 3, ring[3] - 3
    keys("space")
    menu = appeared(before, leave_out=ring)
    check(menu is not None, f"Space opens the Delete menu ({menu})")
    check(abs(menu[1] - (button_bottom + 1)) <= 2 and menu[0] <= button_left <= menu[2],
          f"the menu shows under its button (menu at {menu[:2]}, button's bottom left at "
          f"{(button_left, button_bottom)}), not at the pointer")
    keys("Escape")
    check(wait_for(lambda: gone(before, menu), 5), "Escape closes the menu")


def notes(folder):
    from_the_main_window("alt+f", "Down", "Down", "Down", "Return")
    check(wait_for(lambda: framed_window() is not None, 10), "the notes show")
    time.sleep(1)
    frame = framed_window()
    check(frame[3] < HEIGHT - BORDER, f"the notes lie over the main window, whole ({frame})")
    keys("w", "e", "s", "t", "o", "n")
    # The Save button, at the left of the bar under the title bar.
    click(frame[0] + BORDER + 16, frame[1] + TITLE + 9)
    path = os.path.join(folder, "NotesLumivar.Dat")
    check(wait_for(lambda: os.path.exists(path) and b"weston" in open(path, "rb").read(), 10),
          "the typed notes are saved by the Save button")
    click(frame[2] - CLOSE_FROM_TOP_RIGHT[0], frame[1] + CLOSE_FROM_TOP_RIGHT[1])
    check(wait_for(lambda: framed_window() is None, 10), "the close button of its title bar closes the notes")


def about_box():
    from_the_main_window("alt+f", "Down", "Down", "Down", "Down", "Down", "Return")
    check(wait_for(lambda: framed_window() is not None, 10), "the About box shows over the main window")
    time.sleep(1)
    _, top, right, _ = framed_window()
    shot = Shot()

    def plain(xs, ys):
        return all(shot.pixel(x, y) == FRAME_COLOUR for x in xs for y in ys)

    # Qt's own title bar would hold maximize and minimize buttons left of the close button.
    check(plain(range(right - 70, right - 28), range(top + 2, top + 22)),
          "its title bar holds no minimize or maximize button")
    check(not plain(range(right - 20, right - 4), range(top + 4, top + 20)), "its title bar holds a close button")
    click(right - 12, top + 12)
    check(wait_for(lambda: framed_window() is None, 10), "the close button closes it")


def message_box():
    # Jump to Quillbox: the notes program is not in the folder, a message says so.
    from_the_main_window("alt+f", "Down", "Down", "Down", "Down", "Return")
    check(wait_for(lambda: framed_window() is not None, 10), "a message box shows")
    time.sleep(1)
    box = framed_window()
    check(box[3] < HEIGHT - BORDER, f"it lies over the main window, whole ({box})")
    keys("Return")
    check(wait_for(lambda: framed_window() is None, 10), "Enter answers it: the box closes")


def close_from_the_title_bar(reader, folder):
    click(WIDTH - CLOSE_FROM_TOP_RIGHT[0], PANEL + CLOSE_FROM_TOP_RIGHT[1])
    check(wait_for(lambda: reader.poll() is not None, 15), "the close button of the title bar ends the program")
    check(reader.returncode == 0, f"the program ends with status 0 ({reader.returncode})")
    with open(os.path.join(folder, "Lumivar.ini"), "rb") as settings:
        check(settings.read().startswith(b"[Settings]\r\n"), "its settings are written")


def start_weston(runtime):
    with open(os.path.join(runtime, "weston.ini"), "w") as config:
        # No on-screen keyboard over the windows when a text box takes the keys.
        config.write("[input-method]\npath=\n")
    socket = f"lumivar-{os.getpid()}"
    weston = subprocess.Popen(["weston", "--backend=x11-backend.so", f"--socket={socket}", f"--width={WIDTH}",
                               f"--height={HEIGHT}", "--idle-time=0", "--use-pixman",
                               f"--config={os.path.join(runtime, 'weston.ini')}"],
                              env=dict(os.environ, XDG_RUNTIME_DIR=runtime), stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(runtime, "weston.log"), "w"))
    ready = wait_for(lambda: os.path.exists(os.path.join(runtime, socket)) and
                     Shot().pixel(WIDTH // 2, PANEL // 2) != (0, 0, 0), 30)
    return weston, socket, ready


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(10)


def run(program):
    for tool in ("weston", "import"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed (scripts/install-deps.sh installs it)")
            return SKIPPED
    folder = os.path.dirname(program)
    with open(os.path.join(folder, "Lumivar.ini"), "w", newline="") as settings:
        settings.write(FULL_SIZE_SETTINGS)
    runtime = tempfile.mkdtemp(prefix="lumivar-wayland-")
    os.chmod(runtime, 0o700)
    weston, socket, ready = start_weston(runtime)
    errors_path = os.path.join(runtime, "program-errors.log")
    try:
        if not ready:
            print("FAILED - weston did not start:")
            print(open(os.path.join(runtime, "weston.log")).read())
            return 1
        errors = open(errors_path, "w")
        reader = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=errors, cwd=folder,
                                  env=dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket,
                                           QT_QPA_PLATFORM="wayland"))

        def steps():
            check(wait_for(main_window_whole, 60),
                  "the window saved at the screen's full size shows whole, its frame below the panel and on screen")
            time.sleep(1)
            menu_from_the_keys()
            notes(folder)
            about_box()
            message_box()
            close_from_the_title_bar(reader, folder)
            errors.flush()
            said = open(errors_path).read()
            check(said == "", f"nothing on the error output (no Qt warning): {said!r}")

        return run_steps(reader, steps, "Wayland run under weston")
    finally:
        stop(weston)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run(sys.argv[1]))
