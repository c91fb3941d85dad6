"""The reader as a blind user meets it: Orca, the screen reader, runs with its
debug output on the AT-SPI bus of this session, speaking through a speech
service of the check's own (espeak-ng into a null sink); the real program is
driven from the keys. What Orca says is read back from its debug output:
after Page Down, Down, End and Home the new top row, said to be French;
the search box's whole text; after a Locate from the keys the located
verse; on Shift+Down the row selected; after Add Bookmark the new entry; on
Tab into the bookmark list an entry.

    orca_run.py PROGRAM CORPUS    (run by tests/support/on-virtual-screen.sh --dbus)

Exits 0 when all holds, 1 on the first failure, 77 (skipped) when Orca or
the speech service is missing, or another Orca runs for this user (Orca
allows one a user)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checked_run import Failure, check, run_steps  # noqa: E402
from speech_service import SpeechService, missing_piece, stop_process  # noqa: E402
from virtual_screen import keys, main_window, start, wait_for, xdotool  # noqa: E402

SKIPPED = 77
ORCA = "/usr/bin/orca"
# Orca's own interpreter: its modules are installed for Debian's Python.
PYTHON = "/usr/bin/python3"
LOCATED_WORD = "Zacharie"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established", re.DOTALL)
# The language Orca found in the text's attributes for what it speaks next.
LANGUAGE = re.compile(r"voice requested with language='([^']*)'")


class OrcaLog:
    """What Orca has said, read from its debug file: each utterance with the
    language Orca found for it in the text's attributes (Orca 43 logs it and
    keeps the user's voice; later versions switch voice with it)."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def utterances(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8", errors="replace") as log:
            text = log.read()
        said = []
        start = 0
        # An utterance may run over lines: their continuation's indent is one blank.
        for spoken in SPOKEN.finditer(text):
            requested = list(LANGUAGE.finditer(text, start, spoken.start()))
            said.append((re.sub(r"\n\s*", " ", spoken.group(1)).strip(), requested[-1].group(1) if requested else None))
            start = spoken.end()
        return said

    def since_mark(self):
        return self.utterances()[self.mark:]

    def set_mark(self):
        self.mark = len(self.utterances())

    def heard(self, condition, seconds=15):
        """Waits until one utterance since the mark meets the condition; returns it."""
        found = []

        def look():
            found[:] = [u for u in self.since_mark() if condition(u)]
            return bool(found)
        wait_for(look, seconds)
        return found[0] if found else None

    def settle(self, quiet=1.0, seconds=15):
        """Waits until Orca has said nothing new for `quiet` seconds: on a busy
        machine it may still be echoing keys typed a while ago."""
        last = [len(self.utterances()), time.monotonic()]

        def still():
            count = len(self.utterances())
            if count != last[0]:
                last[:] = [count, time.monotonic()]
            return time.monotonic() - last[1] >= quiet
        wait_for(still, seconds)

    def summary(self):
        return " | ".join(text for text, _ in self.since_mark())


def orca_running_for_this_user():
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0


def start_orca(folder, speech):
    home = os.path.join(folder, "orca-home")
    runtime = os.path.join(folder, "orca-runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    # Braille is off: with no braille display Orca waits on the braille service.
    log = os.path.join(folder, "orca.log")
    process = subprocess.Popen(
        [PYTHON, ORCA, "--disable", "braille", "--disable", "braille-monitor", "--debug-file", log],
        env=dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                 XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_RUNTIME_DIR=runtime, SPEECHD_ADDRESS=speech.address,
                 ORCA_DEBUG_FILE=log, PYTHONPATH=os.path.join(os.path.dirname(os.path.abspath(__file__)), "line_buffered")),
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return process, OrcaLog(log)


def page_rows():
    """The page's rows as the accessibility bus gives them, read with Atspi."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "lumivar":
            continue
        page = pyatspi.findDescendant(app, lambda a: a is not None and a.name == "Page" and a.getRoleName() == "text")
        if page is not None:
            text = page.queryText()
            return text.getText(0, -1).split("\n")
    return []


def says(text):
    """An utterance that holds the start of text (Orca may end it otherwise)."""
    start = text.strip()[:40]
    return lambda utterance: start and start in utterance[0]


def moves(orca):
    """Each key that moves the page has Orca read its new top row."""
    for key, name in (("Next", "Page Down"), ("Down", "Down"), ("End", "End"), ("Home", "Home")):
        before = page_rows()
        orca.set_mark()
        keys(key)
        check(wait_for(lambda: page_rows() and page_rows()[0] != before[0], 10), f"{name} moves the page")
        top = page_rows()[0]
        said = orca.heard(says(top))
        check(said is not None, f"{name}: Orca reads the new top row '{top[:40]}' (heard: {orca.summary()})")
        if not said[0].startswith("notification"):  # a jump is said as a notification, in Orca's voice
            check(said[1] == "fr", f"Orca is told the row is French (language '{said[1]}')")


def locate(orca):
    # From the page: the search box, the word, then Locate mode and the
    # search button (the page then takes the keyboard).
    keys("Tab")
    xdotool("type", "--delay", "100", LOCATED_WORD)
    # Out of the box and back, once Orca has echoed the typing: it reads the
    # box's whole text, selected.
    orca.settle()
    orca.set_mark()
    keys("Tab", "shift+Tab")
    check(orca.heard(lambda u: u[0] == f"{LOCATED_WORD} selected.") is not None,
          f"back in the search box, Orca reads '{LOCATED_WORD}' whole (heard: {orca.summary()})")
    orca.set_mark()
    keys("Tab", "Right", "Tab", "Tab", "space")
    check(wait_for(lambda: LOCATED_WORD in page_rows()[0] if page_rows() else False, 10),
          f"Locate '{LOCATED_WORD}' puts the located verse on top")
    verse = page_rows()[0]
    check(orca.heard(says(verse)) is not None,
          f"Locate: Orca reads the located verse '{verse[:40]}' (heard: {orca.summary()})")


def select_rows(orca):
    """Shift+Down highlights the located verse's row, then the next: Orca
    says what is selected."""
    keys("shift+Down")
    second = page_rows()[1]
    orca.set_mark()
    keys("shift+Down")
    check(orca.heard(says(second)) is not None and orca.heard(lambda u: u[0] == "selected") is not None,
          f"Shift+Down: Orca says the row added to the selection, and 'selected' (heard: {orca.summary()})")


def bookmark(orca):
    """Add Bookmark on the located verse, then Tab into the bookmark list."""
    # Back from the page along the order: the chapter and book drops, the
    # view switch, the bookmark list, its two arrows, Delete, Rename, Add.
    keys(*["shift+Tab"] * 9)
    orca.set_mark()
    keys("space")
    added = orca.heard(lambda u: u[0].startswith("notification Bookmark added: "))
    check(added is not None, f"Add Bookmark: Orca says the entry added (heard: {orca.summary()})")
    label = added[0][len("notification Bookmark added: "):].rstrip(".").strip()
    check(len(label) > 10, f"the entry is named: '{label[:40]}'")
    # Forward from Add: Rename, Delete, the two arrows, then the list.
    orca.set_mark()
    keys(*["Tab"] * 5)
    check(orca.heard(lambda u: label[:30] in u[0]) is not None,
          f"Tab into the bookmark list: Orca says its entry (heard: {orca.summary()})")


def main():
    program, _corpus = sys.argv[1], sys.argv[2]
    if not os.path.exists(ORCA):
        print("SKIP: Orca is not installed")
        return SKIPPED
    if orca_running_for_this_user():
        print("SKIP: another Orca runs for this user, and Orca allows one a user")
        return SKIPPED
    if missing_piece(sound=True):
        print(f"SKIP: {missing_piece(sound=True)}")
        return SKIPPED
    folder = tempfile.mkdtemp()
    speech = SpeechService(folder, sound=True)
    orca = None
    try:
        problem = speech.start()
        if problem:
            print(f"SKIP: {problem}")
            return SKIPPED
        orca, said = start_orca(folder, speech)
        if not wait_for(lambda: said.heard(lambda u: "Screen reader on" in u[0], 0), 60):
            if orca.poll() is not None and orca_running_for_this_user():
                print("SKIP: another Orca started for this user meanwhile, and Orca allows one a user")
                return SKIPPED
            print("FAILED - Orca did not start")
            return 1
        reader = start(program)

        def steps():
            main_window()
            check(said.heard(lambda u: "Page" in u[0], 30) is not None,
                  f"Orca names the page as the window opens (heard: {said.summary()})")
            moves(said)
            locate(said)
            select_rows(said)
            bookmark(said)

        return run_steps(reader, steps, "Orca run")
    except Failure as failure:
        print("FAILED -", failure)
        return 1
    finally:
        if orca is not None:
            # Orca may be stuck waiting on the bus: it is ended for good.
            orca.kill()
            orca.wait()
        speech.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
