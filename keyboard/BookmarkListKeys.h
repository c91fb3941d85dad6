#pragma once

class BookmarksPanel;
class QKeyEvent;
class QWidget;

// The bookmark list's keys once Tab has brought the keyboard to it (its
// arrows choose an entry and jump, as Qt's list does): Ctrl+C copies the
// chosen entry's name as the list shows it, not the stored line with its
// padding and key, and Enter jumps to the chosen entry, also when it is
// already selected.
namespace BookmarkListKeys {
bool handleKey(BookmarksPanel& bookmarks, const QWidget* focus, const QKeyEvent& key);
// Whenever the list takes the keyboard an entry is current (the selected
// one, else the first, made current without choosing it: no jump), so that
// the arrows move from it and a screen reader says which entry it is on.
void keepAnEntryCurrent(BookmarksPanel& bookmarks);
// Enter in the name box gives the entry its name, as Rename's second press
// does, and the keyboard goes back to the list, on the renamed entry.
void renameOnEnter(BookmarksPanel& bookmarks);
}
