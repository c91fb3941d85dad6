"""The same steps with the real program of either system, on a virtual
screen: the splash and then the main window show, a search for "amour" keeps
its log, the first verse with the word is located and bookmarked, and the
main window is closed as a window manager closes it. The program's folder
then holds what it wrote, to be compared file by file with the other
system's. A screenshot of the main window is kept when one is asked for.

    same_steps.py CORPUS SCREENSHOT|- PROGRAM...   (on a virtual screen)

PROGRAM is the command that starts it ("wine", "lumivar.exe" for Windows);
its folder is the program's last argument's."""
import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, "..", "keyboard"), os.path.join(here, "..", "support")]
from checked_run import check, run_steps  # noqa: E402
from close_window import close_window  # noqa: E402
from keyboard_run import WORD, bookmark, corpus_verses, locate, search  # noqa: E402
from virtual_screen import keys, main_window, wait_for, windows  # noqa: E402


def run(corpus, screenshot, command):
    verses = [verse for verse in corpus_verses(corpus) if WORD in verse.lower()]
    folder = os.path.dirname(os.path.abspath(command[-1]))
    # Qt for Windows has its own platform: a Linux choice would keep it from starting.
    environment = dict(os.environ)
    environment.pop("QT_QPA_PLATFORM", None)
    if not command[-1].endswith(".exe"):
        environment["QT_QPA_PLATFORM"] = "xcb"
    reader = subprocess.Popen(command, cwd=folder, env=environment, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)

    def steps():
        main = main_window()
        if screenshot != "-":
            subprocess.run(["import", "-window", "root", screenshot], check=False, timeout=30)
        search(folder)
        # Escape closes the viewer, so that it no longer holds the keyboard
        # where a focus set from outside is not the window's activation
        # (Wine's).
        keys("Escape")
        check(wait_for(lambda: windows("Search Logs") == []), "Escape closes the viewer")
        locate(main, verses[0])
        bookmark(folder, verses[0])
        close_window(main)
        check(wait_for(lambda: reader.poll() is not None, 60), "closed by its window's close message, it ends")
        check(reader.returncode == 0, f"it ends with exit code 0 ({reader.returncode})")

    return run_steps(reader, steps, "Same steps")


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], sys.argv[2], sys.argv[3:]))
