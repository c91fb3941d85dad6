// A picture that serves as a button, alone: what each mouse button, a
// double-click, the pointer's moves and the keys do to it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "chrome/PaintedButton.h"

namespace {

// The widget beneath the button, counting the mouse events that reach it.
class Beneath : public QWidget {
 public:
  // These counts show whether a mouse event passed through the button to its parent.
  int moves = 0;
  int presses = 0;

 protected:
  void mouseMoveEvent(QMouseEvent*) override { ++moves; }
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The spies are made before any event is sent, so each one starts at zero.
struct Fixture {
  Beneath beneath;
  PaintedButton* button = new PaintedButton(&beneath);
  QSignalSpy clicked{button, &QAbstractButton::clicked};
  QSignalSpy downs{button, &PaintedButton::mouseDown};
  QSignalSpy ups{button, &PaintedButton::mouseUp};
  QSignalSpy doubles{button, &PaintedButton::doubleClicked};

  // The button sits at 10,10 and is 20 by 20, so the local point (5,5) used by send lies inside
  // it.
  Fixture() { button->setGeometry(10, 10, 20, 20); }
  void send(QEvent::Type type, Qt::MouseButton which, Qt::MouseButtons held) {
    // The event is delivered straight to the button, not through the window system. It carries the
    // local point and that point mapped to the screen.
    QMouseEvent event(type, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), which, held, Qt::NoModifier);
    QApplication::sendEvent(button, &event);
  }
  // A press with the button held, then a release with none held, as a real click is made.
  void click(Qt::MouseButton which) {
    send(QEvent::MouseButtonPress, which, which);
    send(QEvent::MouseButtonRelease, which, Qt::NoButton);
  }
};

}  // namespace

TEST(PaintedButtonTest, AnyMouseButtonClicksItUnlessItOnlyReportsItsPresses) {
  struct Case {
    Qt::MouseButton which;
    PaintedButton::MouseClick mode;
    int clicks;
  };
  // In Presses mode a left or a right click emits clicked once, and in ReportsOnly mode not at
  // all. mouseDown and mouseUp each fire once with the button used in every mode.
  const Case cases[] = {{Qt::LeftButton, PaintedButton::MouseClick::Presses, 1},
                        {Qt::RightButton, PaintedButton::MouseClick::Presses, 1},
                        {Qt::LeftButton, PaintedButton::MouseClick::ReportsOnly, 0},
                        {Qt::RightButton, PaintedButton::MouseClick::ReportsOnly, 0}};
  for (const Case& c : cases) {
    // A new fixture per case keeps each case's spy counts apart.
    Fixture f;
    f.button->setMouseClick(c.mode);
    f.click(c.which);
    EXPECT_EQ(f.clicked.count(), c.clicks) << c.which;
    ASSERT_EQ(f.downs.count(), 1);
    EXPECT_EQ(f.downs[0][0].value<Qt::MouseButton>(), c.which);
    ASSERT_EQ(f.ups.count(), 1);
    EXPECT_EQ(f.ups[0][0].value<Qt::MouseButton>(), c.which);
    // Zero presses on the parent shows the button accepted the press instead of passing it on.
    EXPECT_EQ(f.beneath.presses, 0);  // the press was the button's
  }
}

TEST(PaintedButtonTest, ADoubleClickReportsItselfNotASecondPressAndItsReleaseClicksAgain) {
  Fixture f;
  f.click(Qt::LeftButton);
  // The double-click stands in for the second press. It emits doubleClicked but no second
  // mouseDown, while both releases emit mouseUp and clicked, giving 1, 2 and 2.
  f.send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
  f.send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.doubles.count(), 1);
  EXPECT_EQ(f.downs.count(), 1);
  EXPECT_EQ(f.ups.count(), 2);
  EXPECT_EQ(f.clicked.count(), 2);
}

TEST(PaintedButtonTest, MovesPassOnToWhatLiesBeneathAndTheKeysAndAssistiveTechnologyKnowAButton) {
  Fixture f;
  f.button->setMouseTracking(true);
  f.beneath.setMouseTracking(true);
  // Both widgets track the mouse, so a move with no button held is delivered. The count of 1 on
  // the parent shows the button passed the move on.
  f.send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(f.beneath.moves, 1);
  // Tab reaches it, a click does not take the keyboard; Space presses it.
  EXPECT_EQ(f.button->focusPolicy(), Qt::TabFocus);
  // With the Tab focus policy just checked, a Space key sent to the button emits clicked once.
  QTest::keyClick(f.button, Qt::Key_Space);
  EXPECT_EQ(f.clicked.count(), 1);
  f.button->setAccessibleName(QStringLiteral("Show books"));
  // The interface reports the button role and the name set just above.
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(f.button);
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Show books"));
}
