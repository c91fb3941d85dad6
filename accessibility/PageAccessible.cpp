#include "accessibility/PageAccessible.h"

#include <algorithm>

#include "accessibility/PageAnnouncer.h"
#include "accessibility/PageSnapshot.h"
#include "accessibility/TextSpan.h"
#include "app/Form1.h"
#include "platform/Twips.h"

PageAccessible::PageAccessible(Form1& form)
    : QAccessibleWidget(form.PictureMessages, QAccessible::EditableText), form_(form) {}

void* PageAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type != QAccessible::TextInterface) return QAccessibleWidget::interface_cast(type);
  // A client reads the page: from now on it hears when the page moves.
  if (!announcing_) new PageAnnouncer(form_);
  announcing_ = true;
  return static_cast<QAccessibleTextInterface*>(this);
}

QAccessible::State PageAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.multiLine = true;
  state.selectableText = true;
  state.focusable = true;
  return state;
}

QString PageAccessible::text(QAccessible::Text kind) const {
  // Named here rather than on the widget: naming a widget makes its interface.
  if (kind == QAccessible::Name) return QStringLiteral("Page");
  // The description says where the reader is.
  if (kind == QAccessible::Description) return PageSnapshot::of(form_).chapter;
  return QAccessibleWidget::text(kind);
}

void PageAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const auto selected = PageSnapshot::of(form_).selection;
  const bool shown = selectionIndex == 0 && selected;
  *startOffset = shown ? selected->start : 0;
  *endOffset = shown ? selected->end : 0;
}

int PageAccessible::selectionCount() const { return PageSnapshot::of(form_).selection ? 1 : 0; }

// The highlight is the page's own: the mouse, Locate and bookmarks set it.
void PageAccessible::addSelection(int, int) {}
void PageAccessible::removeSelection(int) {}
void PageAccessible::setSelection(int, int, int) {}

int PageAccessible::cursorPosition() const { return std::clamp(cursor_, 0, characterCount()); }

void PageAccessible::setCursorPosition(int position) { cursor_ = std::clamp(position, 0, characterCount()); }

QString PageAccessible::text(int startOffset, int endOffset) const {
  const QString page = PageSnapshot::of(form_).text();
  const TextSpan span = TextSpan::within(startOffset, endOffset, static_cast<int>(page.size()));
  return page.mid(span.start, span.length);
}

int PageAccessible::characterCount() const { return static_cast<int>(PageSnapshot::of(form_).text().size()); }

QRect PageAccessible::characterRect(int offset) const {
  const PageLayout& layout = form_.PaintedPage;
  if (layout.rows().empty()) return QRect();
  const PageRow& row = layout.rows()[PageText::rowAt(PageSnapshot::of(form_).rows, offset)];
  const QPoint topLeft(Twips::toPixels(PageLayout::kTextLeft), Twips::toPixels(row.top));
  const QSize size(Twips::toPixels(layout.textRight() - PageLayout::kTextLeft), Twips::toPixels(row.height));
  return QRect(form_.PictureMessages->mapToGlobal(topLeft), size);
}

int PageAccessible::offsetAtPoint(const QPoint& point) const {
  const int row = form_.PaintedPage.rowAt(Twips::fromPixels(form_.PictureMessages->mapFromGlobal(point).y()));
  return row < 0 ? -1 : PageText::rowRange(PageSnapshot::of(form_).rows, row, row).start;
}

// Every character of the text is on the page already.
void PageAccessible::scrollToSubstring(int, int) {}

// The whole text is French: a screen reader reads it with a French voice.
QString PageAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return QStringLiteral("language:fr");
}
