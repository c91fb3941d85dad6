#pragma once

class Form1;
class QKeyEvent;
class QWidget;

// The bookmark list's keys once Tab has brought the keyboard to it (its
// arrows choose an entry and jump, as Qt's list does): Ctrl+C copies the
// chosen entry's name as the list shows it, not the stored line with its
// padding and key, and Enter jumps to the chosen entry, also when it is
// already selected.
namespace BookmarkListKeys {
bool handleKey(Form1& form, const QWidget* focus, const QKeyEvent& key);
}
