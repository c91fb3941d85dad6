/*
 * Adapts a list widget to act as a drop-down over the page, taking focus when shown and handing it
 * back to the page when hidden.
 */
#include "platform/DropDownList.h"

#include <QKeyEvent>
#include <QWheelEvent>

DropDownList::DropDownList(QWidget* parent, QWidget* page) : QListWidget(parent), page_(page) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void DropDownList::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter with no current item does nothing, and the list stays open.
      if (QListWidgetItem* item = currentItem()) emit itemClicked(item);
      return;
    case Qt::Key_Escape: hide(); return;
    default: QListWidget::keyPressEvent(event);
  }
}

void DropDownList::wheelEvent(QWheelEvent* event) {
  QListWidget::wheelEvent(event);
  // A list too short to scroll must not pass the wheel on to the page below.
  event->accept();
}

void DropDownList::showEvent(QShowEvent* event) {
  QListWidget::showEvent(event);
  setFocus();
  // Showing the list makes the first row current when none is, so in a non-empty list Enter always
  // has an item.
  if (!currentItem() && count() > 0) setCurrentRow(0);
  scrollToItem(currentItem());
}

void DropDownList::hideEvent(QHideEvent* event) {
  // The page gets the keyboard back only when this list still held it, and a page that has been
  // destroyed is skipped.
  if (page_ && window()->focusWidget() == this) page_->setFocus();
  QListWidget::hideEvent(event);
}
