#pragma once
#include <QApplication>
#include <QTest>

#include "tests/PageMouse.h"

// The main window used from the keys, active as on a desktop: the keys go to
// the control with the keyboard and pass through the window's key routing.
class KeyboardFixture : public PageMouseFixture {
 protected:
  void openActiveWindow() {
    openWindow();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->PictureMessages->setFocus();
  }
  QWidget* focused() const { return form->focusWidget(); }
  void keys(std::initializer_list<int> sequence) {
    for (int each : sequence) key(each);
  }
  void tab(int times = 1) {
    for (int i = 0; i < times; ++i) key(Qt::Key_Tab);
  }
  void backtab(int times = 1) {
    for (int i = 0; i < times; ++i) key(Qt::Key_Backtab, Qt::ShiftModifier);
  }
};
