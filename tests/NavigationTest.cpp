/*
 * Drives the main window's book and chapter drop-down lists. Choosing an entry must put the chosen
 * heading on the page's top row, keep FindFromLine on that line and hide the list. Choosing a book
 * must also refill the chapter list. choose() picks an exact caption and calls the list's click
 * handler directly, while the last two tests go through layout, wheel and key events. Headings in
 * the display lines start with '~', and topLine() reads the one at pLineNo.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "app/Module1.h"
#include "platform/MaskShape.h"
#include "platform/Twips.h"
#include "selection/PageSelection.h"
#include "tests/support/MainWindowFixture.h"

class NavigationTest : public MainWindowFixture {
 protected:
  // Requires exactly one exact match, so a caption written without the list's trailing space fails
  // here rather than choosing nothing.
  void choose(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found.first());
    // Calls the handler that matches the list, as a click on an entry would.
    if (list == form->ListBooks)
      form->ListBooks_Click();
    else
      form->ListChapters_Click();
  }
  QString topLine() const { return Module1::Text.DisplayLines[form->pLineNo]; }
};

TEST_F(NavigationTest, ABookChoiceLandsOnItsFirstChapterAndRefillsTheChapterList) {
  openWindow();
  form->PictureDropBooksList_Click();
  ASSERT_TRUE(form->ListBooks->isVisible());
  choose(form->ListBooks, "Evangile de St Jean ");
  EXPECT_EQ(topLine(), "~Evangile de St Jean - Chapitre 1");
  EXPECT_EQ(form->FindFromLine, form->pLineNo);
  EXPECT_TRUE(form->Selection->Shape1->isVisible());
  EXPECT_FALSE(form->ListBooks->isVisible());
  // For a book with n chapters, the list must hold "Chapitre 1" to "Chapitre n" in order, numbered
  // i + 1.
  ASSERT_GT(form->ListChapters->count(), 0);
  for (int i = 0; i < form->ListChapters->count(); ++i)
    EXPECT_EQ(form->ListChapters->item(i)->text(), QStringLiteral("Evangile de St Jean - Chapitre %1").arg(i + 1));
  // Choosing another book refills the chapter list again; this book has a single chapter.
  choose(form->ListBooks, "Epître de St Jude ");
  EXPECT_EQ(form->ListChapters->count(), 1);
}

TEST_F(NavigationTest, ChapterOneNeverLandsOnTenToNineteen) {
  openWindow();
  choose(form->ListBooks, "Evangile de St Mathieu ");
  // "Chapitre 1" is a prefix of "Chapitre 10" to "19", so a lookup on prefix alone would land on
  // the wrong heading. Going 1, 10, 2 also moves back up the book.
  for (const QString chapter : {"Evangile de St Mathieu - Chapitre 1", "Evangile de St Mathieu - Chapitre 10",
                                "Evangile de St Mathieu - Chapitre 2"}) {
    form->PictureDropChapList_Click();
    choose(form->ListChapters, chapter);
    EXPECT_EQ(topLine(), u'~' + chapter);
    EXPECT_EQ(form->FindFromLine, form->pLineNo);
    EXPECT_FALSE(form->ListChapters->isVisible());
  }
}

TEST_F(NavigationTest, ListsToggleAndExcludeEachOther) {
  openWindow();
  form->PictureDropChapList_Click();
  EXPECT_TRUE(form->ListChapters->isVisible());
  form->PictureDropBooksList_Click();
  EXPECT_TRUE(form->ListBooks->isVisible());
  EXPECT_FALSE(form->ListChapters->isVisible());
  form->PictureDropBooksList_Click();
  EXPECT_FALSE(form->ListBooks->isVisible());
  form->ListChapters->clear();
  // With the chapter list emptied, opening it leaves it hidden and raises one dialog asking for a
  // book first.
  form->PictureDropChapList_Click();
  EXPECT_FALSE(form->ListChapters->isVisible());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Click Books List First and Select a Book");
}

TEST_F(NavigationTest, InAShortWindowAListFitsAboveTheBottomBarScrollsAndKeepsTheWheel) {
  openWindow();
  Twips::resize(form.get(), 9000, 5400);
  form->TimerResize_Timer();
  form->pLineNo = 40;
  form->pGetDataFromFilePerPage();
  form->PictureDropBooksList_Click();
  QListWidget* books = form->ListBooks;
  ASSERT_TRUE(books->isVisible());
  // The open list must end above the bottom bar's top, so it has to scroll, which a scroll-bar
  // maximum above 0 shows.
  EXPECT_LE(books->geometry().bottom(), form->PictureButtom->y());
  EXPECT_GT(books->verticalScrollBar()->maximum(), 0);
  // Scrolled to its end, the list's last book can be reached.
  books->verticalScrollBar()->setValue(books->verticalScrollBar()->maximum());
  EXPECT_TRUE(books->viewport()->rect().contains(books->visualItemRect(books->item(books->count() - 1))));
  // The wheel over the list moves the list, never the page under it.
  const QPointF over = books->viewport()->rect().center();
  // Sends one wheel notch, 120 eighths of a degree, each way. pLineNo staying at 40 shows that
  // neither notch reached the page.
  for (int turn : {-120, 120}) {
    QWheelEvent wheel(over, books->viewport()->mapToGlobal(over), QPoint(), QPoint(0, turn), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(books->viewport(), &wheel);
  }
  EXPECT_EQ(form->pLineNo, 40);
}

TEST_F(NavigationTest, AnOpenListTakesTheKeysAndEnterChoosesLikeAClick) {
  openWindow();
  form->PictureDropBooksList_Click();
  QListWidget* books = form->ListBooks;
  // Opening a list gives it the keyboard focus.
  ASSERT_EQ(form->focusWidget(), books);
  books->setCurrentRow(0);
  // From row 0, two Down keys make row 2 current.
  QTest::keyClick(books, Qt::Key_Down);
  QTest::keyClick(books, Qt::Key_Down);
  EXPECT_EQ(form->pLineNo, 1);  // the page stays while the list takes the keys
  QTest::keyClick(books, Qt::Key_Return);
  // Book captions end with a space, so the heading reads as the caption plus "- Chapitre 1".
  // Return also hides the list and gives focus back to the page.
  EXPECT_EQ(topLine(), u'~' + books->item(2)->text() + "- Chapitre 1");
  EXPECT_FALSE(books->isVisible());
  EXPECT_EQ(form->focusWidget(), form->PictureMessages);
  // Escape closes a list without a choice.
  const int line = form->pLineNo;
  form->PictureDropChapList_Click();
  QTest::keyClick(form->ListChapters, Qt::Key_Escape);
  EXPECT_FALSE(form->ListChapters->isVisible());
  EXPECT_EQ(form->pLineNo, line);
  EXPECT_EQ(form->focusWidget(), form->PictureMessages);
}
