"""Reads the running reader through the AT-SPI registry, as a screen reader
does: the main window, the text of its first page exactly as printed, the
page after Page Down and after a Locate, every control by its name, and the
menu items and the page taking the keyboard as the keys move it.

    check.py PROGRAM CORPUS    (run by tests/support/on-virtual-screen.sh --dbus)

Exits 0 when all holds, 1 on the first failure, 77 (skipped) when the
registry cannot start."""
import os
import subprocess
import sys
import time

SKIPPED = 77
try:
    import pyatspi
    from gi.repository import Atspi, Gio, GLib
except ImportError:
    print("SKIP: python3-pyatspi is not installed")
    sys.exit(SKIPPED)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checked_run import check, run_steps  # noqa: E402
LOCATED_WORD = "Gethsémané"

# What each control is called and what it is, as a screen reader says it.
MAIN_WINDOW_CONTROLS = [
    ("Page", "text"),
    ("Search text", "text"),
    ("Search history", "text"),
    ("Search mode", "radio button"),
    ("Locate mode", "radio button"),
    ("Search the current book only", "check box"),
    ("Search", "push button"),
    ("Bookmarks", "list"),
    ("Add bookmark", "push button"),
    ("Rename bookmark", "push button"),
    ("Delete bookmark", "push button"),
    ("Move bookmark up", "push button"),
    ("Move bookmark down", "push button"),
    ("Copy selection", "push button"),
    ("Copy chapter", "push button"),
    ("Paste into notes", "push button"),
    ("Scroll bar", "scroll bar"),
    ("Scroll up", "push button"),
    ("Scroll position", "slider"),
    ("Scroll down", "push button"),
    ("Scroll by page", "push button"),
    ("Automatic scrolling", "push button"),
    ("Scrolling delay in milliseconds", "text"),
    ("Show books", "push button"),
    ("Show chapters", "push button"),
    ("Books", "list"),
    ("Chapters", "list"),
    ("Switch view", "push button"),
    ("Back", "push button"),
    ("Forward", "push button"),
    ("Copy the whole chapter", "check box"),
    ("Save the current book as HTML", "check box"),
    ("Save the current chapter as HTML", "check box"),
    ("Save the current book as text", "check box"),
    ("Save the current chapter as text", "check box"),
    ("Menu bar", "menu bar"),
    ("File", "menu item"),
    ("View", "menu item"),
    ("Documents", "menu item"),
    ("Small", "menu item"),
    ("Medium", "menu item"),
    ("Large", "menu item"),
]
VIEWER_CONTROLS = [
    ("Search logs", "list"),
    ("Delete search log", "push button"),
    ("Back", "push button"),
    ("Forward", "push button"),
    ("Locate links in the Bible", "check box"),
    ("Scroll the list left", "push button"),
    ("Scroll the list right", "push button"),
    ("Search log", None),
    ("Chapter with the matches", None),
]


events = []


def pump(seconds, until=lambda: False):
    """Lets the registry's events in until the condition holds or time runs out."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        try:
            if until():
                return True
        except Exception:  # an object that went away while asked
            pass
        time.sleep(0.05)
    return until()


def start_registry():
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.childCount
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        # What a screen reader says when it starts: Qt turns its bridge on.
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, 5000, None)
        return desktop
    except Exception as error:
        print(f"SKIP: the AT-SPI registry could not start ({error})")
        sys.exit(SKIPPED)


def find(root, name, role=None):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.name == name and (role is None or a.getRoleName() == role))


def window(desktop, title):
    for app in desktop:
        if app is None:
            continue
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.getRoleName() == "frame" and child.name == title:
                return child
    return None


def page_text(page):
    text = page.queryText()
    return text.getText(0, -1)


def corpus_lines(path):
    with open(path, encoding="cp1252", newline="") as corpus:
        return [line.strip(" ") for line in corpus.read().split("\r\n")]


def joined(rows):
    """The corpus lines a page's rows print: a verse's pieces joined again."""
    lines = []
    for row in rows:
        if row and row[0] in "123456789" or not row or not lines or not lines[-1]:
            lines.append(row)
        else:
            lines[-1] += " " + row
    return lines


def check_page_prints(rows, corpus, what):
    """The page's rows print the text: the first line the end of a corpus line
    (a page may begin inside a verse), the lines after it whole, the last one
    perhaps cut by the page's end. Returns the corpus line the page begins in."""
    lines = joined(rows)
    text = [line.lstrip("~") for line in corpus]
    first = next((i for i, line in enumerate(text) if line and line.endswith(lines[0])
                  and text[i + 1:i + len(lines) - 1] == lines[1:-1]
                  and text[i + len(lines) - 1].startswith(lines[-1])), None)
    check(first is not None and len(rows) > 10,
          f"{what}: the {len(rows)} rows read as the text prints them" +
          ("" if first is not None else f" (they begin {lines[:3]!r})"))
    return first


def first_page(desktop, corpus):
    main = None
    pump(30, lambda: window(desktop, "La Sainte Bible") is not None)
    main = window(desktop, "La Sainte Bible")
    check(main is not None, "the main window 'La Sainte Bible' is found")
    page = find(main, "Page", "text")
    check(page is not None, "the page is a text named 'Page'")
    pump(10, lambda: page_text(page).startswith(corpus[0].lstrip("~")))
    text = page_text(page)
    check(text.split("\n")[0] == corpus[0].lstrip("~"), f"the first row is the heading '{corpus[0][1:]}'")
    check_page_prints(text.split("\n"), corpus, "first page")
    return main, page


def listen():
    def heard(event):
        events.append((event.type, event.source.name if event.source else None, event.any_data))
    pyatspi.Registry.registerEventListener(heard, "object:text-changed:insert", "object:text-caret-moved",
                                           "object:text-selection-changed")


def page_down(page, corpus):
    before = page_text(page)
    events.clear()
    subprocess.run(["xdotool", "key", "Next"], check=True)
    check(pump(10, lambda: page_text(page) != before), "Page Down: the page's text changes")
    before_rows = before.split("\n")
    moved_from = check_page_prints(before_rows, corpus, "before Page Down")
    check(check_page_prints(page_text(page).split("\n"), corpus, "after Page Down") > moved_from,
          "Page Down: the page moved on in the text")
    check(pump(5, lambda: any(e[0].startswith("object:text-changed:insert") and e[1] == "Page" for e in events)),
          "Page Down: the new text is announced")


def do(root, name, role, opens_a_box=False):
    control = find(root, name, role)
    check(control is not None, f"'{name}' ({role}) is found")
    if not opens_a_box:
        control.queryAction().doAction(0)
        return
    # The press answers only once the box it opens is closed: not waited for.
    Atspi.set_timeout(1000, -1)
    try:
        control.queryAction().doAction(0)
    except GLib.Error:
        pass
    finally:
        Atspi.set_timeout(-1, -1)


def locate(main, page, corpus):
    search_text = find(main, "Search text", "text")
    search_text.queryEditableText().setTextContents(LOCATED_WORD)
    do(main, "Locate mode", "radio button")
    events.clear()
    do(main, "Search", "push button")
    verse = next(line for line in corpus if LOCATED_WORD.lower() in line.lower() and not line.startswith("~"))
    check(pump(10, lambda: page_text(page).startswith(verse[:40])),
          f"Locate '{LOCATED_WORD}': the page begins with the located verse '{verse[:30]}…'")
    text = page.queryText()
    first_row = page_text(page).split("\n")[0]
    check(text.getNSelections() == 1 and tuple(text.getSelection(0)) == (0, len(first_row)),
          "Locate: the located row is the page's selection")
    check(pump(5, lambda: any(e[0] == "object:text-selection-changed" and e[1] == "Page" for e in events)
               and any(e[0] == "object:text-caret-moved" and e[1] == "Page" and 0 <= e[2] <= len(first_row)
                       for e in events)),
          "Locate: the selection and the cursor on the located verse are announced")


def focused(accessible):
    return accessible is not None and accessible.getState().contains(pyatspi.STATE_FOCUSED)


def menus_by_keys(main, page):
    """The menu bar from the keys: each row a menu item with the keyboard as it is chosen."""
    steps = [(["alt+f"], "Copy Text to Clipboard", "menu item"),
             (["Down", "Down"], "Save to Text File", "menu item"),
             (["Right"], "Save the current book as text", "check box"),
             (["Right"], "Save the current chapter as text", "check box"),
             (["alt+v"], "Text Size", "menu item"),
             (["Right"], "Small", "menu item")]
    for keys, name, role in steps:
        subprocess.run(["xdotool", "key", "--delay", "100", *keys], check=True)
        check(pump(5, lambda: focused(find(main, name, role))), f"{' '.join(keys)}: the {role} '{name}' has the keyboard")
    subprocess.run(["xdotool", "key", "--delay", "100", "Escape", "Escape"], check=True)
    check(pump(5, lambda: focused(page)), "Escape closes the panel: the page has the keyboard again")


def locate_by_keys(main, page):
    """Enter in the search box locates the next verse and gives the page the
    keyboard, so that a screen reader reads the located verse."""
    search_text = find(main, "Search text", "text")
    search_text.queryComponent().grabFocus()
    check(pump(5, lambda: focused(search_text)), "the search box takes the keyboard")
    before = page_text(page)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    check(pump(10, lambda: page_text(page) != before and focused(page)),
          "Locate from the keys: the page moves on and has the keyboard")
    first_row = page_text(page).split("\n")[0]
    check(0 <= page.queryText().caretOffset <= len(first_row), "the page's cursor is on the located verse, its first row")


def controls(root, expected, what):
    for name, role in expected:
        control = find(root, name, role)
        check(control is not None, f"{what}: '{name}' is found" + (f" as a {role}" if role else ""))


def search_and_viewer(desktop, main):
    find(main, "Search text", "text").queryEditableText().setTextContents("amour")
    do(main, "Search mode", "radio button")
    do(main, "Search", "push button", opens_a_box=True)
    check(pump(20, lambda: find_offer(desktop) is not None), "the save offer is found as an alert")
    offer = find_offer(desktop)
    check(offer.name == "Search" and find(offer, "Search Completed. Do you want to Save it to a File?", "label"),
          "the message box is named by its title and reads its message")
    do(offer, "No", "push button")
    check(pump(20, lambda: window(desktop, "Search Logs") is not None), "the viewer window 'Search Logs' is found")
    controls(window(desktop, "Search Logs"), VIEWER_CONTROLS, "viewer")


def find_offer(desktop):
    for app in desktop:
        if app is None:
            continue
        found = find(app, "Search", "alert")
        if found is not None:
            return found
    return None


def main():
    program, corpus_path = sys.argv[1], sys.argv[2]
    desktop = start_registry()
    listen()
    corpus = corpus_lines(corpus_path)
    # On the virtual screen: the offscreen platform of the other tests has no bridge.
    reader = subprocess.Popen([program], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))

    def steps():
        main_window, page = first_page(desktop, corpus)
        controls(main_window, MAIN_WINDOW_CONTROLS, "main window")
        page_down(page, corpus)
        menus_by_keys(main_window, page)
        locate(main_window, page, corpus)
        locate_by_keys(main_window, page)
        search_and_viewer(desktop, main_window)

    return run_steps(reader, steps, "AT-SPI check")


if __name__ == "__main__":
    sys.exit(main())
