#pragma once
#include <QAccessibleWidget>

// A menu title, a row of a menu panel or a text size: a menu item to
// assistive technology. The rows take the keyboard only from the menu bar's
// own keys, never from Tab or a click, yet a client must hear them focused.
class MenuItemAccessible : public QAccessibleWidget {
 public:
  explicit MenuItemAccessible(QWidget* item);

  QAccessible::State state() const override;
};
