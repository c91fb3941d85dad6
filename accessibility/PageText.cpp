#include "accessibility/PageText.h"

#include <algorithm>

#include "selection/PrintedRow.h"

namespace PageText {

QStringList rows(const std::vector<QString>& displayLines, int top, int last, int lineCount) {
  // Only the characters are wanted, not where they end.
  const auto noWidth = [](QChar, PrintedRow::Style) { return 0.0; };
  QStringList printed;
  for (int i = std::max(top, 0); i <= std::min(last, lineCount) && i < static_cast<int>(displayLines.size()); ++i)
    printed << PrintedRow::of(displayLines[i], noWidth).text;
  return printed;
}

Range rowRange(const QStringList& rows, int first, int last) {
  Range range;
  int offset = 0;
  for (int row = 0; row < rows.size(); ++row) {
    if (row == first) range.start = offset;
    offset += rows[row].size();
    if (row == last) {
      range.end = offset;
      break;
    }
    ++offset;  // the line break
  }
  return range;
}

int rowAt(const QStringList& rows, int offset) {
  int end = 0;
  for (int row = 0; row < rows.size(); ++row) {
    end += rows[row].size();
    if (offset <= end) return row;
    ++end;
  }
  return std::max(0, static_cast<int>(rows.size()) - 1);
}

}  // namespace PageText
