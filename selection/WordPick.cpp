/*
 * Finds the word under a press by scanning a PrintedRow's right edges from wordsFrom, dropping one
 * closing mark, then walking back to the previous separator.
 */
#include "selection/WordPick.h"

#include "selection/WordEnds.h"

using WordEnds::isClosingMark;
using WordEnds::isSeparator;

namespace {

constexpr double kPastEndTolerance = 50;

}  // namespace

std::optional<PickedWordSpan> pickWord(const PrintedRow& row, double anchorX) {
  const qsizetype first = row.wordsFrom;
  if (first >= row.size() || anchorX <= row.leftOf(first)) return std::nullopt;
  qsizetype last = first;
  for (;; ++last) {
    if (last == row.size() - 1) {
      if (anchorX > row.right[last] + kPastEndTolerance) return std::nullopt;
      break;
    }
    if (row.right[last] >= anchorX && isSeparator(row.text.at(last + 1))) break;
  }
  const double right = row.right[last];
  if (isClosingMark(row.text.at(last))) --last;
  if (last < first || isSeparator(row.text.at(last))) return std::nullopt;
  qsizetype start = last;
  while (start > first && !isSeparator(row.text.at(start - 1))) --start;
  return PickedWordSpan{row.text.mid(start, last - start + 1), row.leftOf(start), right};
}
