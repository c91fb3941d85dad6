#pragma once
#include <QString>
#include <vector>

#include "selection/PrintedRow.h"

// The texts the copy commands put on the clipboard, built from the display
// lines (whole lines, part of one row) or the corpus lines (a chapter).
// Line breaks are CR LF.
namespace CopyText {

// Drop: the two characters the page prints as the number go, so a
// paragraph's two-digit verse keeps its point (". Voici"), as the copy has
// always given it. Unread: the number and a paragraph's point both go, for
// the text read aloud.
enum class VerseNumbers { Keep, Drop, Unread };

// The characters under a highlight that starts at left and is width wide on
// one printed row, nudged by one character where it cuts into a word, and
// without a closing mark at the end, as a double press would pick the word.
// Empty when the highlight starts right of the row's text; a highlight
// reaching past the row's end takes the rest of the row.
QString partOfRow(const PrintedRow& row, double left, double width);

// Display lines from..to run together: verses joined by one space, each
// heading set off by blank lines. Lines outside the text count as empty.
QString wholeLines(const std::vector<QString>& displayLines, int from, int to, VerseNumbers numbers);

// The chapter whose heading contains headingText: the heading, a blank line,
// then each of its corpus lines (empty ones skipped), up to the next heading
// or the end of the text.
QString chapter(const std::vector<QString>& sourceLines, int lineCount, const QString& headingText);

}  // namespace CopyText
