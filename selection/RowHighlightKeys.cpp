/*
 * Sets a whole-row highlight from arrow and page keys: SelStartLine and SelEndLine get absolute
 * line numbers (pLineNo plus a row), and the band is drawn through PageSelection.
 */
#include "selection/RowHighlightKeys.h"

#include <QTimer>
#include <algorithm>

#include "app/Form1.h"
#include "chrome/ScrollBar.h"
#include "platform/MaskShape.h"
#include "selection/PageSelection.h"

namespace RowHighlightKeys {

bool handleKey(Form1& form, int key) {
  if (key != Qt::Key_Down && key != Qt::Key_Up && key != Qt::Key_PageDown && key != Qt::Key_PageUp) return false;
  const PageLayout& page = form.PaintedPage;
  PageSelection& selection = *form.Selection;
  // The text's rows on the page (the closing motto is none of them).
  const int rows = static_cast<int>(std::count_if(page.rows().begin(), page.rows().end(),
                                                  [](const PageRow& row) { return row.line != 0; }));
  // Automatic scrolling moves the rows away, as it does under the pointer.
  if (rows == 0 || form.Scrolling->Timer3->isActive()) return true;
  // A hidden highlight, or one whose start row is off the page, restarts at the top row.
  const bool onPage = selection.Shape1->isVisible() && selection.SelStartLine >= form.pLineNo &&
                      selection.SelStartLine < form.pLineNo + rows;
  const int first = onPage ? selection.SelStartLine - form.pLineNo : 0;
  const QRectF band = selection.Shape1->geometry();
  // A picked word or a partial band is not rows: highlighted becomes first - 1, so Down selects
  // the start row alone.
  const bool wholeRows = onPage && band.left() == PageLayout::kBandLeft && band.height() >= page.lineHeight();
  // With pLineNo 100, start 102 and end 104, first is 2 and highlighted 4; Down gives last 5, Up
  // gives 3, never below first.
  const int highlighted = wholeRows ? std::clamp(selection.SelEndLine - form.pLineNo, first, rows - 1) : first - 1;
  int last = first;
  switch (key) {
    case Qt::Key_Down: last = std::min(highlighted + 1, rows - 1); break;
    case Qt::Key_Up: last = std::max(highlighted - 1, first); break;
    case Qt::Key_PageDown: last = rows - 1; break;
    default: break;  // Page Up: the first row alone
  }
  selection.PickedWord.clear();
  selection.Selecting = false;
  selection.SelStartLine = form.pLineNo + first;
  selection.SelEndLine = form.pLineNo + last;
  selection.ShowRowHighlight(first, last - first + 1);
  selection.PlaceSelectionIcons();
  return true;
}

}  // namespace RowHighlightKeys
