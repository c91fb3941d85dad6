"""What the scripts that drive the real program's windows on a virtual screen
share: waiting, `xdotool` for keys and windows, starting the program and
finding its main window once the splash (of the same title) has gone."""
import os
import re
import subprocess
import time

from checked_run import check

MAIN_TITLE = "La Sainte Bible"


def wait_for(condition, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=30).stdout.strip()


def keys(*names):
    """Presses the keys one after the other, as a person would."""
    xdotool("key", "--delay", "150", *names)
    time.sleep(0.3)


def windows(title):
    """The shown windows of that exact title."""
    return xdotool("search", "--onlyvisible", "--name", f"^{re.escape(title)}$").split()


def window(title):
    found = windows(title)
    return found[0] if found else None


def start(program, **environment):
    return subprocess.Popen([program], env=dict(os.environ, QT_QPA_PLATFORM="xcb", **environment),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main_window():
    """The main window, once the splash (of the same title) has gone and it has the keyboard."""
    check(wait_for(lambda: window(MAIN_TITLE) is not None, 60), "the splash shows")
    splash = window(MAIN_TITLE)
    check(wait_for(lambda: windows(MAIN_TITLE) not in ([], [splash]) and len(windows(MAIN_TITLE)) == 1, 60),
          f"the main window '{MAIN_TITLE}' shows, the splash gone")
    main = window(MAIN_TITLE)
    check(wait_for(lambda: xdotool("getwindowfocus") == main, 10), "the main window takes the keyboard")
    time.sleep(1)
    return main
