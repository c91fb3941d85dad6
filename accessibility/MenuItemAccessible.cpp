/*
 * Reports a menu item as focusable, and focused whenever its widget has the keyboard, on top of
 * the widget's own state.
 */
#include "accessibility/MenuItemAccessible.h"

#include <QWidget>

MenuItemAccessible::MenuItemAccessible(QWidget* item) : QAccessibleWidget(item, QAccessible::MenuItem) {}

QAccessible::State MenuItemAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.focusable = true;
  state.focused = widget()->hasFocus();
  return state;
}
