#pragma once
#include <QString>
#include <vector>

// A bookmark entry: one item of the bookmarks list and one line of its file.
// A label of 100 characters (what the list shows), "~", and a key of 100
// characters (the beginning of the bookmarked line, found again by a jump).
// The blanks that pad both fields keep the key out of the narrow list's view.
// Entries read from the file may hold anything; they are kept as they are.
namespace BookmarkEntry {

inline constexpr int kFieldLength = 100;
inline constexpr QChar kSeparator = u'~';

// The entry for a display line. A heading's label is its text, and its key
// the heading with "." in place of its "~", which labels never contain.
QString forLine(const QString& displayLine);

struct Parts {
  QString label;
  QString key;
};
// Label and key around the first "~"; an entry without one is all key.
Parts split(const QString& entry);

// A label the user typed, padded, in front of an entry's key; its line
// breaks become blanks, so that the entry stays one line of the file.
QString renamed(const QString& label, const QString& key);

// A typed label must not hold the separator: the entry could not be split again.
inline bool isUsableLabel(const QString& label) { return !label.contains(kSeparator); }

// The text a jump looks for: the key after the first "~" from the entry's
// second character on, its "." back to "~", without surrounding blanks.
QString jumpText(const QString& entry);

// The entry's name as the list shows it: the label before the separator
// (found from the second character on, as for a jump) without the blanks
// that pad it; an entry without a separator is shown whole.
QString shownLabel(const QString& entry);

// The first line from 1 to lineCount that begins with the entry's jump text
// (or, when none does, with its key as written, for a line of the text that
// begins with "."); 0 when none does.
int jumpLine(const std::vector<QString>& sourceLines, int lineCount, const QString& entry);

}  // namespace BookmarkEntry
