/*
 * Keeps the rows the renderer printed on the last page and answers lookups by line, by height and
 * by band. startPage empties the rows and sets the metrics, so it comes before that page's addRow
 * calls.
 */
#include "reader/PageLayout.h"

#include <algorithm>

#include "platform/PictureBox.h"
#include "selection/PageRows.h"

void PageLayout::startPage(int lineHeight, double textRight) {
  rows_.clear();
  lineHeight_ = lineHeight;
  textRight_ = textRight;
}

const PageRow* PageLayout::rowOfLine(int line) const {
  if (line <= 0) return nullptr;
  const auto row = std::find_if(rows_.begin(), rows_.end(), [line](const PageRow& r) { return r.line == line; });
  return row != rows_.end() ? &*row : nullptr;
}

int PageLayout::rowAt(double y) const {
  int row = -1;
  while (row + 1 < static_cast<int>(rows_.size()) && rows_[row + 1].top <= y) ++row;
  return row;
}

PrintedRow PageLayout::measured(int line, PictureBox& page) const {
  const PageRow* row = rowOfLine(line);
  if (!row) return {};
  // Each character is measured in its own font, number or text, and the page's font is then put
  // back.
  const PictureBox::FontStyle printing = page.fontStyle();
  const auto width = [&](QChar c, PrintedRow::Style style) {
    page.setFontStyle(style == PrintedRow::Style::VerseNumber ? row->fonts.number : row->fonts.text);
    return page.TextWidth(QString(c));
  };
  PrintedRow printed = PrintedRow::of(row->shown, kTextLeft, width);
  page.setFontStyle(printing);
  return printed;
}

std::optional<int> PageLayout::bandAt(double y, double lastBandTop) const { return hitRow(y, lineHeight_, lastBandTop); }
