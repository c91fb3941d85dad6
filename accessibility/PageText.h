#pragma once
#include <QString>
#include <QStringList>

// The page as a screen reader reads it: each printed row is one line of
// text, in the order the page prints them. Lines are joined by "\n".
namespace PageText {

// Characters [start, end) of the page text.
struct Range {
  int start = 0;
  int end = 0;
  bool operator==(const Range&) const = default;
};

// The characters of rows first to last (0 is the top row), the line break
// after the last one left out.
Range rowRange(const QStringList& rows, int first, int last);
// The row that holds a character offset; an offset past the end is in the last row.
int rowAt(const QStringList& rows, int offset);

}  // namespace PageText
