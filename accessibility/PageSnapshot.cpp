#include "accessibility/PageSnapshot.h"

#include <QLabel>
#include <algorithm>

#include "accessibility/HighlightedLines.h"
#include "app/Form1.h"

PageSnapshot PageSnapshot::of(const Form1& form) {
  PageSnapshot page;
  page.top = form.pLineNo;
  for (const PageRow& row : form.PaintedPage.rows()) page.rows << row.shown.text;
  if (const auto highlighted = HighlightedLines::of(form)) {
    const int first = std::max(highlighted->first - form.pLineNo, 0);
    const int last = std::min(highlighted->last - form.pLineNo, static_cast<int>(page.rows.size()) - 1);
    if (first <= last) page.selection = PageText::rowRange(page.rows, first, last);
  }
  page.chapter = form.LabelButtom->text();
  return page;
}
