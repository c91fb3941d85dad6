// The ring that shows which control has the keyboard.
#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "chrome/MenuBar.h"
#include "chrome/ScrollBar.h"
#include "keyboard/FocusRing.h"
#include "platform/EventLabel.h"
#include "tests/KeyboardFixture.h"

class FocusRingTest : public KeyboardFixture {
 protected:
  // The ring in sight, or null.
  FocusRing* ring() const {
    for (FocusRing* each : form->findChildren<FocusRing*>())
      if (each->isVisible()) return each;
    return nullptr;
  }
  // It lies round the rectangle, a pixel away and two wide, cut at its
  // parent's edge, laid just above the control in its parent.
  void expectRingRound(const QWidget& control, const QRect& around) {
    FocusRing* shown = ring();
    ASSERT_NE(shown, nullptr) << control.metaObject()->className();
    ASSERT_EQ(shown->parentWidget(), control.parentWidget());
    EXPECT_EQ(shown->geometry(), around.adjusted(-3, -3, 3, 3) & control.parentWidget()->rect());
    // Only widgets are stacked: the parent's other children (the window's
    // parts) lie between them in its list without being over or under any.
    QObjectList siblings = control.parentWidget()->children();
    siblings.removeIf([](const QObject* child) { return !child->isWidgetType(); });
    EXPECT_EQ(siblings.indexOf(shown), siblings.indexOf(&control) + 1);
  }
  // The part of the page in view, left of the scroll bar.
  QRect pageInView() const {
    const QRect page = form->PictureMessages->geometry();
    return QRect(page.topLeft(), QPoint(form->Scrolling->PictureScrollContainer->x() - 4, page.bottom()));
  }
};

TEST_F(FocusRingTest, ThePageShowsItHasTheKeyboardOnceTheKeysAreUsedAndTheRingLeavesItsTextAlone) {
  // The keys used by an earlier test are forgotten at the pointer's first press.
  QWidget elsewhere;
  QMouseEvent pointerPress(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
  QApplication::sendEvent(&elsewhere, &pointerPress);
  openActiveWindow();
  EXPECT_EQ(ring(), nullptr);  // as the mouse user always sees the window
  const QImage printed = form->PictureMessages->surface();
  const QStringList files = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  key(Qt::Key_Shift);
  expectRingRound(*form->PictureMessages, pageInView());
  // Round the page, in its margins: never over a printed row.
  EXPECT_EQ(ring()->mask().intersected(pageInView().translated(-ring()->pos())), QRegion());
  EXPECT_EQ(form->PictureMessages->surface(), printed);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
  // Nothing a screen reader reads.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
  for (int i = 0; i < window->childCount(); ++i) EXPECT_NE(window->child(i)->object(), ring());
  press(400, rowY(2));  // a mouse user again
  EXPECT_EQ(ring(), nullptr);
}

// The ring follows the page in view as the window's size changes, down to
// the smallest window, where the side panel comes close.
TEST_F(FocusRingTest, ThePagesRingFollowsItsAreaAtEverySize) {
  openActiveWindow();
  key(Qt::Key_Shift);
  for (const QSize size : {QSize(1000, 700), QSize(640, 480), QSize(1400, 900)}) {
    form->resize(size);
    form->TimerResize_Timer();  // the layout a resize brings
    expectRingRound(*form->PictureMessages, pageInView());
    EXPECT_LT(ring()->geometry().right(), form->PictureFinfBookmark->x()) << size.width();
  }
}

TEST_F(FocusRingTest, EveryControlTabReachesIsRinged) {
  openActiveWindow();
  for (int i = 0; i < 14; ++i) {
    tab();
    expectRingRound(*focused(), focused()->geometry());
  }
}

TEST_F(FocusRingTest, AMenuRowShowsItIsChosenByItsHighlightAScopeBoxByARing) {
  openActiveWindow();
  key(Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(ring(), nullptr);
  key(Qt::Key_Right);
  expectRingRound(*form->Menus->CheckCopyChapter, form->Menus->CheckCopyChapter->geometry());
  key(Qt::Key_Escape);
  expectRingRound(*form->PictureMessages, pageInView());
}
