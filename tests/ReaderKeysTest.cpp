#include <QKeyEvent>
#include <QWheelEvent>
#include <functional>

#include "tests/PageMouse.h"

class ReaderKeysTest : public PageMouseFixture {
 protected:
  void ctrlWheel(int delta) {
    const QPointF at = form->PictureMessages->geometry().center();
    QWheelEvent event(at, form->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.get(), &event);
  }
  void ctrlKey(int key) {
    form->PictureMessages->setFocus();
    QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier);
    QApplication::sendEvent(form->PictureMessages, &event);
  }
};

TEST_F(ReaderKeysTest, CtrlWithTheWheelOrPlusAndMinusStepsTheTextSize) {
  openWindow();
  ASSERT_EQ(form->PageFontSize, 12);
  const int top = form->pLineNo;
  struct Step {
    std::function<void()> input;
    int size;
    const char* setting;
  };
  const Step steps[] = {
      {[&] { ctrlWheel(120); }, 13, "Medium"}, {[&] { ctrlKey(Qt::Key_Plus); }, 14, "Large"},
      {[&] { ctrlKey(Qt::Key_Equal); }, 14, "Large"}, {[&] { ctrlWheel(-120); }, 13, "Medium"},
      {[&] { ctrlKey(Qt::Key_Minus); }, 12, "Small"}, {[&] { ctrlKey(Qt::Key_Minus); }, 12, "Small"},
  };
  for (const Step& step : steps) {
    step.input();
    EXPECT_EQ(form->PageFontSize, step.size);
    EXPECT_EQ(folder.read("Lumivar.ini"), QByteArray("[Settings]\r\nTxtSze=") + step.setting + "\r\n");
  }
  EXPECT_EQ(form->pLineNo, top);  // the wheel with Ctrl does not scroll
}
