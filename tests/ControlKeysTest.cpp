// The main window's controls reached and pressed from the keys: the Tab
// order, the pictures that serve as buttons, the option buttons, the
// bookmark list and the keyboard after a Locate.
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <optional>

#include "bookmarks/BookmarkEntry.h"
#include "bookmarks/BookmarkItems.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "documents/Form2.h"
#include "export/Form7.h"
#include "export/HtmlView.h"
#include "export/WebView.h"
#include "platform/MaskShape.h"
#include "platform/Twips.h"
#include "platform/Windows1252.h"
#include "search/SearchPanel.h"
#include "selection/PageSelection.h"
#include "tests/KeyboardFixture.h"
#include "tests/support/TestClipboard.h"

// Adds helpers for the window's Tab stops, clicks and drags on the page rows, and the scrolling
// controls. It uses the form, folder, dialogs and key and mouse helpers it inherits from
// KeyboardFixture.
class ControlKeysTest : public KeyboardFixture {
 protected:
  // The fifteen Tab stops after the page, in order. The option buttons take a single stop,
  // OptionSearch, because Left and Right move between them, as the option-button test checks.
  std::vector<QWidget*> sidePanelAndBar() const {
    const SearchPanel& search = *form->Search;
    const BookmarksPanel& bookmarks = *form->Bookmarks;
    return {search.Text1,       search.OptionSearch,          search.CheckBook,         search.CommandSearch,
            search.Text2,       bookmarks.CommandBookmark,    bookmarks.CommandRename,  bookmarks.CommandDelete,
            bookmarks.PictureList2Move[1], bookmarks.PictureList2Move[2], bookmarks.List2, form->Html->ImageSwitchViews,
            form->PictureDropBooksList,    form->PictureDropChapList,     form->PictureMessages};
  }
  // The keys go round the order and back again.
  void expectTabOrder(const std::vector<QWidget*>& order) {
    // Each Tab must land on the next stop. The message names both classes, so a failure shows
    // which widget took the keyboard instead.
    for (QWidget* stop : order) {
      tab();
      EXPECT_EQ(focused(), stop) << stop->metaObject()->className() << " / " << focused()->metaObject()->className();
    }
    // Backtab starts one from the end because the keyboard already sits on the last stop. With
    // stops A, B, C it goes to B, then to A: two Backtabs for three stops.
    for (auto stop = order.rbegin() + 1; stop != order.rend(); ++stop) {
      backtab();
      EXPECT_EQ(focused(), *stop);
    }
  }
  // Highlights a page row as a click on it does.
  void selectRow(int row) {
    // Press and release at the same point with no move between them, so it is a click and not a
    // drag.
    press(400, rowY(row));
    release(400, rowY(row));
  }
  // Drags over two rows: the copy icons show beside them.
  void dragOverRows(int row) {
    // A drag from row 3 to row 5 presses on 3, moves over 4 and releases on 5.
    press(400, rowY(row));
    move(400, rowY(row + 1));
    release(400, rowY(row + 2));
  }
  // Starting the auto scroll shows its controls, which then take Tab stops. Stopping Timer3 at
  // once keeps its ticks from running during the test.
  void scrollingShown() {
    form->Scrolling->StartAutoScroll();
    form->Scrolling->Timer3->stop();
  }
};

TEST_F(ControlKeysTest, TabGoesFromThePageThroughTheSidePanelAndTheBarBackToThePage) {
  openActiveWindow();
  expectTabOrder(sidePanelAndBar());
}

TEST_F(ControlKeysTest, WhatShowsOnThePageComesRightAfterIt) {
  openActiveWindow();
  // The scroll timer controls must show, or they would not be in the expected order below.
  scrollingShown();
  showFrom("Evangile de St Mathieu - Chapitre 2");
  dragOverRows(3);
  ASSERT_TRUE(form->Selection->ImageCopy->isVisible());
  // PictureMessages is the last stop of the side panel and bar. The next Tab goes to what the page
  // shows, then back round to the search box.
  form->PictureMessages->setFocus();
  expectTabOrder({form->Selection->ImageCopy, form->Selection->ImageChaptCopy, form->Selection->ImagePaste, form->Scrolling->ImageCrollTimer,
                  form->Scrolling->TextScrollTimer, form->Search->Text1});
}

TEST_F(ControlKeysTest, WhileTheHtmlViewShowsTabKeepsToWhatCanBeSeen) {
  openActiveWindow();
  form->Html->mVHtml_Click(1);
  form->Html->ImageSwitchViews_Click();
  form->Html->mVHtml_Click(2);  // a second view: Back can be pressed
  ASSERT_TRUE(form->Html->WebBrowser1->isVisible());
  // The widget that really takes the keyboard is the view's focus proxy, so that is what focused()
  // is compared with, not the view itself.
  QWidget* view = form->Html->WebBrowser1->focusProxy();
  const std::vector<QWidget*> seen = {form->Html->ImageSwitchViews, form->Html->CommandToolBar[0], view};
  // Six Tabs is more than the three visible stops, so the order must wrap. No stop may fall on the
  // hidden side panel.
  for (int i = 0; i < 6; ++i) {
    tab();
    EXPECT_NE(std::find(seen.begin(), seen.end(), focused()), seen.end()) << focused()->metaObject()->className();
  }
  form->Html->ImageSwitchViews->setFocus();
  key(Qt::Key_Space);  // back to the page
  EXPECT_FALSE(form->Html->WebBrowser1->isVisible());
  EXPECT_EQ(form->Bookmarks->CommandBookmark->focusPolicy(), Qt::StrongFocus);  // clicks give it the keyboard again
  // Back on the page, the full side-panel order comes back.
  expectTabOrder(sidePanelAndBar());
}

// Add, Rename and the scroll bar leave the keyboard where the user pressed,
// and the page keys still move the page from there.
TEST_F(ControlKeysTest, ThePressedControlKeepsTheKeyboard) {
  openActiveWindow();
  // A chosen row gives Add a line to bookmark.
  selectRow(3);
  // TabFocusReason makes the focus look as if the Tab key brought it.
  form->Bookmarks->CommandBookmark->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->Bookmarks->CommandBookmark, Qt::Key_Space);
  ASSERT_EQ(form->Bookmarks->List2->count(), 1);
  EXPECT_EQ(focused(), form->Bookmarks->CommandBookmark);
  form->Bookmarks->List2->setCurrentRow(0);
  form->Bookmarks->CommandRename->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->Bookmarks->CommandRename, Qt::Key_Space);  // opens the name box
  form->Bookmarks->Text3->setText(QStringLiteral("Un nom"));
  form->Bookmarks->CommandRename->setFocus(Qt::TabFocusReason);
  // A second Space confirms the name typed in the name box.
  QTest::keyClick(form->Bookmarks->CommandRename, Qt::Key_Space);
  EXPECT_TRUE(form->Bookmarks->List2->item(0)->text().startsWith("Un nom"));
  EXPECT_EQ(focused(), form->Bookmarks->CommandRename);
  const int top = form->pLineNo;
  // The point is ten units above the bar's bottom edge.
  form->Scrolling->CommandScroll_MouseDown(QPointF(10, Twips::Height(form->Scrolling->CommandScroll) - 10));  // the track, below the thumb
  form->Scrolling->CommandScroll_MouseUp();
  EXPECT_GT(form->pLineNo, top);
  EXPECT_EQ(focused(), form->Bookmarks->CommandRename);
  key(Qt::Key_Down);
  EXPECT_EQ(form->pLineNo, top + form->LinesPerPage + 1);
}

TEST_F(ControlKeysTest, EnterInTheNameBoxRenamesAndGivesTheListTheKeyboard) {
  // A bookmark file with one entry, written as Windows-1252 and ended with CR LF.
  folder.write("BookmarksLumivar.dat", Windows1252::encode(BookmarkEntry::forLine("~Actes - Chapitre 2")) + "\r\n");
  openActiveWindow();
  {
    // The rollback sets BookmarkClicksOff only for this block and restores it after, so making row
    // 0 current does not jump the page.
    const QScopedValueRollback noJump(form->Bookmarks->BookmarkClicksOff, true);
    form->Bookmarks->List2->setCurrentRow(0);
  }
  form->Bookmarks->CommandRename_Click();
  ASSERT_EQ(focused(), form->Bookmarks->Text3);
  form->Bookmarks->Text3->setText(QStringLiteral("Pentecôte"));
  QTest::keyClick(form->Bookmarks->Text3, Qt::Key_Return);
  EXPECT_EQ(BookmarkEntry::shownLabel(BookmarkItems::entry(*form->Bookmarks->List2->item(0))), "Pentecôte");
  EXPECT_TRUE(form->Bookmarks->Text3->isHidden());
  EXPECT_EQ(focused(), form->Bookmarks->List2);
  // The saved file starts with the new label encoded in Windows-1252. This matters because the
  // label holds a non-ASCII letter.
  EXPECT_TRUE(folder.read("BookmarksLumivar.dat").startsWith(Windows1252::encode("Pentecôte")));
}

TEST_F(ControlKeysTest, EscapeClosesTheDocumentsAndTheSearchLogs) {
  openActiveWindow();
  // The log is written before ShowSearchLogs, so the viewer has one log to show.
  folder.write("SearchLogs/amour.html", "<html><body>amour</body></html>");
  form->Menus->mOverviewofOrvanne_Click();
  form->Search->ShowSearchLogs();
  for (QWidget* window :
       {static_cast<QWidget*>(form->DocumentsWindow), static_cast<QWidget*>(form->Search->ViewerWindow)}) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    window->activateWindow();
    // Waiting until the window is active makes sure the Escape key reaches it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The key goes to the window's focus widget when there is one, and to the window itself
    // otherwise.
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
  }
}

// Tab into the list puts an entry current without choosing it: the arrows
// move from it and a screen reader names it.
TEST_F(ControlKeysTest, TheBookmarkListHasACurrentEntryWhenItTakesTheKeyboard) {
  folder.write("BookmarksLumivar.dat", Windows1252::encode(BookmarkEntry::forLine("~Evangile de St Jean - Chapitre 3")) +
                                           "\r\n" + Windows1252::encode(BookmarkEntry::forLine("~Actes - Chapitre 2")) + "\r\n");
  openActiveWindow();
  const int top = form->pLineNo;
  // Only a focus that comes from Tab should make an entry current.
  form->Bookmarks->List2->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form->Bookmarks->List2->currentRow(), 0);
  EXPECT_TRUE(form->Bookmarks->List2->selectedItems().isEmpty()) << "nothing chosen yet";
  EXPECT_EQ(form->pLineNo, top) << "no jump";
}

TEST_F(ControlKeysTest, OptionButtonsTakeLeftAndRightOtherKeysMoveThePage) {
  openActiveWindow();
  form->pLineNo = 100;
  form->pGetDataFromFilePerPage();
  form->Search->OptionSearch->setFocus(Qt::TabFocusReason);
  key(Qt::Key_Right);
  EXPECT_TRUE(form->Search->OptionLocate->isChecked());
  EXPECT_EQ(focused(), form->Search->OptionLocate);
  key(Qt::Key_Left);
  EXPECT_TRUE(form->Search->OptionSearch->isChecked());
  EXPECT_EQ(focused(), form->Search->OptionSearch);
  EXPECT_EQ(form->pLineNo, 100);
  // The option buttons do not take Up and Down. Down moves the page one line, from 100 to 101.
  key(Qt::Key_Down);
  EXPECT_EQ(form->pLineNo, 101);
}

TEST_F(ControlKeysTest, ALocateRunFromTheKeysLeavesTheKeyboardOnTheLocatedVerse) {
  openActiveWindow();
  form->Search->OptionLocate->click();
  form->Search->Text1->setText(QStringLiteral("terre"));
  const auto located = [this] { return form->Selection->Shape1->isVisible() && form->FindFromLine == form->Selection->SelStartLine + 1; };
  // Enter in the search box.
  form->Search->Text1->setFocus();
  key(Qt::Key_Return);
  ASSERT_TRUE(located());
  EXPECT_EQ(form->pLineNo, form->Selection->SelStartLine);
  EXPECT_EQ(focused(), form->PictureMessages);
  // A click on the button leaves the keyboard where it was.
  form->Search->Text1->setFocus();
  const int first = form->Selection->SelStartLine;
  click(form->Search->CommandSearch);
  EXPECT_GT(form->Selection->SelStartLine, first);
  EXPECT_EQ(focused(), form->Search->Text1);
  // Space on the button reached with Tab.
  tab(3);
  ASSERT_EQ(focused(), form->Search->CommandSearch);
  QTest::keyClick(form->Search->CommandSearch, Qt::Key_Space);
  EXPECT_EQ(focused(), form->PictureMessages);
  // A Search leaves the keyboard in the search box.
  form->Search->OptionSearch->click();
  form->Search->Text1->setFocus();
  // The Search shows exactly one message box, and it is answered Cancel.
  dialogs.answers = {MsgAnswer::Cancel};
  key(Qt::Key_Return);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(focused(), form->Search->Text1);
}

TEST_F(ControlKeysTest, SpaceAndEnterPressThePicturesThatServeAsButtons) {
  openActiveWindow();
  for (QWidget* drop : {static_cast<QWidget*>(form->PictureDropBooksList), static_cast<QWidget*>(form->PictureDropChapList)}) {
    drop->setFocus(Qt::TabFocusReason);
    // Space on one picture and Return on the other, so both keys are tried.
    key(drop == form->PictureDropBooksList ? Qt::Key_Space : Qt::Key_Return);
    QListWidget* list = drop == form->PictureDropBooksList ? form->ListBooks : form->ListChapters;
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(focused(), list);
    key(Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
  }
  // The arrows move the chosen bookmark.
  for (const char* heading : {"Evangile de St Mathieu - Chapitre 2", "Evangile de St Mathieu - Chapitre 3"}) {
    showFrom(QString::fromLatin1(heading));
    selectRow(0);
    form->Bookmarks->CommandBookmark->setFocus();
    key(Qt::Key_Return);  // Enter presses push buttons too
  }
  ASSERT_EQ(form->Bookmarks->List2->count(), 2);
  const QStringList added = BookmarkItems::entries(*form->Bookmarks->List2);
  form->Bookmarks->List2->setCurrentRow(0);
  // Move 2 swaps the current first entry below the second. Move 1 then puts the order back.
  form->Bookmarks->PictureList2Move[2]->setFocus(Qt::TabFocusReason);
  key(Qt::Key_Space);
  EXPECT_EQ(BookmarkItems::entries(*form->Bookmarks->List2), QStringList({added[1], added[0]}));
  form->Bookmarks->PictureList2Move[1]->setFocus(Qt::TabFocusReason);
  key(Qt::Key_Return);
  EXPECT_EQ(BookmarkItems::entries(*form->Bookmarks->List2), added);
}

// Where a menu is when it shows: a shown menu cannot move on every platform.
class ShownAt : public QObject {
 public:
  // Records the menu's position at the moment it shows.
  explicit ShownAt(QWidget& menu) { menu.installEventFilter(this); }
  std::optional<QPoint> place;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returns false so the menu still handles its Show event.
    if (event->type() == QEvent::Show) place = static_cast<QWidget*>(watched)->pos();
    return false;
  }
};

// The menu's top left is at the point, or left of it as far as the screen's
// edge makes it go: the menu still spans the point.
bool opensAt(const QMenu& menu, QPoint place, QPoint point) {
  // The menu's top must be on the point's row, and the point must fall inside its width. For a
  // point at x 900 and a menu 200 wide, a left edge at 850 passes and one at 700 fails, since 700
  // + 200 is not more than 900.
  return place.y() == point.y() && place.x() <= point.x() && place.x() + menu.width() > point.x();
}

TEST_F(ControlKeysTest, AMenuAButtonOpensShowsUnderItFromTheKeysAndAtThePointerFromAClick) {
  openActiveWindow();
  scrollingShown();
  struct Case {
    QWidget* button;
    QMenu* menu;
    int key;
  };
  // The Delete button is tried with both Space and Return. The scroll timer picture is tried with
  // the keypad Enter. Each key is kept as an int and cast back when pressed.
  const Case cases[] = {{form->Html->ImageSwitchViews, form->Html->mHTMLView, Qt::Key_Space},
                        {form->Bookmarks->CommandDelete, form->Bookmarks->mDelete, Qt::Key_Space},
                        {form->Bookmarks->CommandDelete, form->Bookmarks->mDelete, Qt::Key_Return},
                        {form->Scrolling->ImageCrollTimer, form->Scrolling->mScroll, Qt::Key_Enter}};
  // Saves where the pointer was, so it can be put back once all the cases have run.
  const QPoint pointerBefore = QCursor::pos();
  for (const Case& c : cases) {
    const char* name = c.button->metaObject()->className();
    // The pointer is elsewhere: the keys pressed the button.
    QCursor::setPos(form->mapToGlobal(QPoint(form->width() / 2, form->height() / 2)));
    ShownAt shown(*c.menu);
    c.button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c.button, Qt::Key(c.key));
    ASSERT_TRUE(c.menu->isVisible() && shown.place) << name;
    // The place expected from the keys is the button's bottom left corner, in screen coordinates.
    EXPECT_TRUE(opensAt(*c.menu, *shown.place, c.button->mapToGlobal(QPoint(0, c.button->height())))) << name;
    // The menu must still be where it showed.
    EXPECT_EQ(c.menu->pos(), shown.place) << name;
    c.menu->hide();
    // With the pointer resting on the button, the menu shows at the pointer, as after a click.
    const QPoint onButton = c.button->mapToGlobal(QPoint(3, 2));
    QCursor::setPos(onButton);
    QTest::keyClick(c.button, Qt::Key(c.key));
    ASSERT_TRUE(c.menu->isVisible()) << name;
    EXPECT_TRUE(opensAt(*c.menu, c.menu->pos(), onButton)) << name;
    c.menu->hide();
  }
  QCursor::setPos(pointerBefore);
}

TEST_F(ControlKeysTest, TheBookmarkListCopiesAnEntrysNameAsItShowsItAndEnterJumps) {
  const QString chapter10 = QStringLiteral("~Evangile de St Mathieu - Chapitre 10");
  const QString heading = BookmarkEntry::forLine(chapter10);
  const QStringList lines = {heading, BookmarkEntry::renamed(QStringLiteral("Ma note"), heading.mid(101)),
                             QStringLiteral("Jean 3~.Evangile de St Jean - Chapitre 3"),
                             QStringLiteral("  une ligne sans marque  ")};
  // The names as the list shows them: the heading without its leading tilde, the new name, the
  // text before the tilde, and the unmarked line with its spaces trimmed.
  const QStringList shown = {chapter10.mid(1), "Ma note", "Jean 3", "une ligne sans marque"};
  QByteArray file;
  for (const QString& line : lines) file += Windows1252::encode(line) + "\r\n";
  folder.write("BookmarksLumivar.dat", file);
  TestClipboard clipboard;
  openActiveWindow();
  form->Bookmarks->List2->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < lines.size(); ++i) {
    // NoUpdate makes the row current without selecting it, so Ctrl+C must work from the current
    // entry alone.
    form->Bookmarks->List2->setCurrentRow(i, QItemSelectionModel::NoUpdate);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.held, shown[i]);
  }
  // Enter jumps to the chosen entry, and again once it is selected.
  form->Bookmarks->List2->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  key(Qt::Key_Return);
  EXPECT_EQ(form->pLineNo, headingLine(chapter10.mid(1)));
  form->pLineNo = 1;
  form->pGetDataFromFilePerPage();
  // The keypad Enter key jumps like Return, and the list keeps the keyboard.
  key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form->pLineNo, headingLine(chapter10.mid(1)));
  EXPECT_EQ(focused(), form->Bookmarks->List2);
}
