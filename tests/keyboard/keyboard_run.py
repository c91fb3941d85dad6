"""The reader used from the keyboard alone: the real program on a virtual
screen, driven by `xdotool key` and `xdotool type` with no pointer event at
all. It opens the File panel and saves the current chapter as text, searches
"amour" and keeps the log, follows a result in the viewer, locates the word,
bookmarks the located verse, moves away and jumps back to it from the
bookmark list. Along the way it highlights rows with Shift+Down and copies
them. Each step is checked by what it leaves: the files written, the
windows shown, the page moved (read with Ctrl+C through the clipboard).

    keyboard_run.py PROGRAM CORPUS    (run by tests/support/on-virtual-screen.sh)

There is no window manager on the virtual screen: where one would give the
keyboard back to a window (a closed message box, Alt+Tab from the viewer),
the run gives it with `xdotool windowfocus`, which is no pointer event either.
Exits 0 when all holds, 1 on the first failure, 77 (skipped) when the text
holds no "amour"."""
import glob
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checked_run import check, run_steps  # noqa: E402
from virtual_screen import keys, main_window, start, wait_for, window, windows, xdotool  # noqa: E402

SKIPPED = 77
WORD = "amour"
SEPARATOR = "_" * 46


def has_keyboard(title):
    """The window of that title is shown and has the keyboard."""
    return wait_for(lambda: xdotool("getwindowfocus") in windows(title))


def give_keyboard_to(window_id):
    xdotool("windowfocus", "--sync", window_id)
    time.sleep(0.3)


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"], capture_output=True,
                            timeout=10)
    return result.stdout.decode("utf-8", "replace")


def copied(*keys_before_copy):
    """What Ctrl+C puts on the clipboard after the given keys (it must change)."""
    before = clipboard()
    keys(*keys_before_copy, "ctrl+c")
    wait_for(lambda: clipboard() != before, 5)
    return clipboard()


def read(path, encoding="cp1252"):
    with open(path, encoding=encoding, newline="") as file:
        return file.read()


def corpus_verses(path):
    lines = (line.strip(" ") for line in read(path).split("\r\n"))
    return [line for line in lines if line and line[0] in "123456789"]


def save_chapter_as_text(folder, main):
    # File panel, its third row "Save to Text File", the row's chapter box
    # (right of its book box) ticked, then the row run.
    keys("alt+f", "Down", "Down", "Right", "Right", "space", "Return")
    check(has_keyboard("Lumivar.html"), "Save to Text File: the 'Saved to' box shows, with the keyboard")
    saved = [path for path in glob.glob(os.path.join(folder, "*.txt")) if os.path.basename(path) != "Lumivar.txt"]
    check(len(saved) == 1, f"the current chapter is saved under its own name ({[os.path.basename(p) for p in saved]})")
    heading = os.path.basename(saved[0])[:-len(".txt")]
    lines = read(saved[0]).split("\r\n")
    check(re.fullmatch(r".* - Chapitre \d+", heading) and lines[:4] == [" ", "", heading, SEPARATOR],
          f"'{heading}.txt' holds that chapter alone, as a chapter save writes it")
    keys("Escape")
    check(wait_for(lambda: window("Lumivar.html") is None), "Escape answers Cancel: the box closes")
    give_keyboard_to(main)


def search(folder):
    keys("Tab")  # from the page to the search box
    xdotool("type", "--delay", "120", WORD)
    keys("Return")
    check(has_keyboard("Search"), f"searching '{WORD}': the offer to save the log shows")
    keys("Return")  # Yes
    check(has_keyboard("Save"), "Yes: the box for the log's name shows")
    keys("Return")  # the name offered, the search text
    log = os.path.join(folder, "SearchLogs", f"{WORD}.html")
    check(wait_for(lambda: os.path.isfile(log)), f"the log is saved as SearchLogs/{WORD}.html")
    check(has_keyboard("Search Logs"), "the viewer 'Search Logs' shows, with the keyboard")
    return read(log)


def follow_first_result(folder, log):
    heading = re.search(r'<a href="#([^!"]*)!', log).group(1)
    # The viewer opens on its delete button: the locate box, the list of
    # logs, the log itself, then its first link (no Back: the log is the
    # first page shown).
    keys("Tab", "Tab", "Tab", "Tab", "Return")
    page = os.path.join(folder, "TmpSearch.html")
    check(wait_for(lambda: os.path.isfile(page) and heading in read(page)),
          f"Enter on the first result shows its chapter, '{heading}', under the log")
    check(f"<b>{WORD}</font></b>" in read(page).lower(), f"the chapter shows '{WORD}' marked")


def locate(main, verse):
    give_keyboard_to(main)  # as Alt+Tab would, back to the search box
    # The option buttons take the arrows: Right chooses Locate; then the book
    # box and the search button, pressed with Space. The page takes the
    # keyboard, its top row the located verse with its number highlighted.
    number = verse[:2].strip(" .")
    check(copied("Tab", "Right", "Tab", "Tab", "space") == number,
          f"Locate moves the page to the first verse with '{WORD}': Ctrl+C copies its highlighted number {number}")


def select_rows(verse):
    # Shift+Down highlights whole rows from the located verse: the verse's
    # first row, then the next; Ctrl+C copies them without verse numbers.
    text = copied("shift+Down", "shift+Down")
    start = verse[2:].strip(" .")[:30]
    check(text.startswith(start) and len(text) > len(start),
          f"Shift+Down twice highlights the located verse's rows: Ctrl+C copies '{text[:40]}…'")


def bookmark(folder, verse):
    # Back from the page along the order: the chapter and book drops, the
    # view switch, the bookmark list, its two arrows, Delete, Rename, Add.
    keys(*["shift+Tab"] * 9, "space")
    entries = os.path.join(folder, "BookmarksLumivar.dat")
    check(wait_for(lambda: os.path.isfile(entries)), "Add Bookmark writes the bookmarks file")
    entry = read(entries).split("\r\n")[0]
    label = entry.split("~")[0].rstrip(" ")
    check(len(entry) == 201 and verse.startswith(label) and len(label) > 20,
          f"the located verse is bookmarked: '{label[:40]}…'")
    return label


def jump_back(main, label):
    # The keyboard stays on Add, and the page keys work from there: Home
    # moves the page to the beginning of the text, where nothing is
    # highlighted to copy.
    keys("Home", "ctrl+c")
    check(has_keyboard("Copy Selected Text"), "Home moves the page away: Ctrl+C finds nothing highlighted")
    keys("Return")
    check(wait_for(lambda: window("Copy Selected Text") is None), "Enter closes the message")
    give_keyboard_to(main)
    # On from Add to the bookmark list: Rename, Delete, the two arrows.
    check(copied(*["Tab"] * 5, "Return") == label,
          "Enter in the list jumps, and Ctrl+C there copies the entry's name as the list shows it")
    # On to the page: the view switch, the two drops.
    row = copied("Tab", "Tab", "Tab", "Tab")
    check(row.startswith(label[2:].strip(" ")),
          f"the page is back on the bookmarked verse, highlighted: Ctrl+C there copies '{row[:40]}…'")


def run(program, corpus):
    if shutil.which("xclip") is None:
        print("SKIP: xclip is not installed")
        return SKIPPED
    verses = [verse for verse in corpus_verses(corpus) if WORD in verse.lower()]
    if not verses:
        print(f"SKIP: the embedded text holds no '{WORD}'")
        return SKIPPED
    folder = os.path.dirname(program)
    reader = start(program)

    def steps():
        main = main_window()
        save_chapter_as_text(folder, main)
        log = search(folder)
        follow_first_result(folder, log)
        locate(main, verses[0])
        select_rows(verses[0])
        label = bookmark(folder, verses[0])
        jump_back(main, label)

    return run_steps(reader, steps, "Keyboard-only run")


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], sys.argv[2]))
