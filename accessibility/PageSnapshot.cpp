#include "accessibility/PageSnapshot.h"

#include <QLabel>
#include <algorithm>

#include "accessibility/HighlightedLines.h"
#include "app/Form1.h"
#include "app/Module1.h"
#include "corpus/CorpusTitle.h"
#include "platform/EmbeddedResources.h"

PageSnapshot PageSnapshot::of(const Form1& form) {
  PageSnapshot page;
  page.top = form.pLineNo;
  page.rows = PageText::rows(Module1::DisplayLines(), form.pLineNo, form.pLineNo + form.LinesPerPage,
                             Module1::DisplayLineCount());
  if (const auto highlighted = HighlightedLines::of(form)) {
    const int first = std::max(highlighted->first - form.pLineNo, 0);
    const int last = std::min(highlighted->last - form.pLineNo, static_cast<int>(page.rows.size()) - 1);
    if (first <= last) page.selection = PageText::rowRange(page.rows, first, last);
  }
  if (form.EndOfTextShown) page.rows << CorpusTitle::motto(EmbeddedResources::string101()).trimmed();
  page.chapter = form.LabelButtom->text();
  return page;
}
