/*
 * Maps page rows to offsets in their newline-joined text, each row taking its length plus one for
 * the break.
 */
#include "accessibility/PageText.h"

#include <algorithm>

namespace PageText {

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
    // An offset on a break counts to the row before it: with rows "ab" and "cd", offset 2 is in
    // row 0.
    if (offset <= end) return row;
    ++end;
  }
  return std::max(0, static_cast<int>(rows.size()) - 1);
}

}  // namespace PageText
