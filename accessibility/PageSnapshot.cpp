#include "accessibility/PageSnapshot.h"

#include <algorithm>

#include "accessibility/HighlightedLines.h"
#include "app/Form1.h"
#include "app/Module1.h"
#include "corpus/CorpusLines.h"

PageSnapshot PageSnapshot::of(const Form1& form) {
  PageSnapshot page;
  page.top = form.pLineNo;
  for (const PageRow& row : form.PaintedPage.rows()) page.rows << row.shown.text;
  if (const auto highlighted = HighlightedLines::of(form)) {
    const int first = std::max(highlighted->first - form.pLineNo, 0);
    const int last = std::min(highlighted->last - form.pLineNo, static_cast<int>(page.rows.size()) - 1);
    if (first <= last) page.selection = PageText::rowRange(page.rows, first, last);
  }
  // The chapter the reader is in: that of the located or highlighted verse,
  // else of the top row (the caption below the page names the last row's).
  const int reading = form.pLineNo + (page.selection ? PageText::rowAt(page.rows, page.selection->start) : 0);
  const std::vector<QString>& lines = Module1::DisplayLines();
  if (const int heading = CorpusLines::headingAtOrAbove(lines, reading)) page.chapter = CorpusLines::headingText(lines[heading]);
  return page;
}
