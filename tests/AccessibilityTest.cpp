/*
 * Tests how the reading window presents itself through Qt's accessibility interfaces. The page is
 * read-only multiline text whose rows, cursor, selection, chapter description and French language
 * attribute follow the page shown. The tests also cover the announcer's rules for what to tell a
 * client after a change, the name and role of each listed control, what is said after Add
 * bookmark, and the search box's text runs and editing. The fixture reads the page through
 * QAccessible as a screen reader would, and repaints after each key because the checks expect the
 * state a paint leaves.
 */
#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "accessibility/BookmarkNews.h"
#include "accessibility/PageAnnouncer.h"
#include "accessibility/PageText.h"
#include "bookmarks/BookmarkEntry.h"
#include "bookmarks/BookmarkItems.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "corpus/CorpusLines.h"
#include "corpus/CorpusTitle.h"
#include "export/Form7.h"
#include "export/HtmlView.h"
#include "platform/FileListBox.h"
#include "platform/MaskShape.h"
#include "search/SearchPanel.h"
#include "selection/PageSelection.h"
#include "selection/PrintedRow.h"
#include "tests/PageMouse.h"

class AccessibilityTest : public PageMouseFixture {
 protected:
  QAccessibleInterface* pageInterface() const { return QAccessible::queryAccessibleInterface(page()); }
  // The first request for the text interface is what makes the page's PageAnnouncer, as the first
  // test checks.
  QAccessibleTextInterface* pageText() const { return pageInterface()->textInterface(); }
  // The page's whole text split at newlines, one string per printed row. Calling it counts as a
  // client having read the page.
  QStringList rows() const { return pageText()->text(0, pageText()->characterCount()).split(u'\n'); }
  // The page is painted, as the window system asks after each change.
  void painted() { page()->repaint(); }
  // Focus comes first so the key reaches the page as a user's would, and the paint after it lets
  // the accessible state follow the move.
  void pageKey(int key) {
    page()->setFocus();
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(page(), &event);
    painted();
  }
  // Both bounds start at -1, so a selection call that writes nothing shows in the result.
  std::pair<int, int> selection() const {
    int start = -1, end = -1;
    pageText()->selection(0, &start, &end);
    return {start, end};
  }
};

// Paging, and reading the role, name and state, all leave the announcer unmade; only asking for
// the text interface makes it.
TEST_F(AccessibilityTest, NothingIsMadeForAssistiveTechnologyUntilAClientAsks) {
  openWindow();
  pageKey(Qt::Key_PageDown);
  pageKey(Qt::Key_PageUp);
  EXPECT_EQ(page()->findChild<PageAnnouncer*>(), nullptr);
  QAccessibleInterface* interface = pageInterface();
  EXPECT_EQ(interface->role(), QAccessible::EditableText);
  EXPECT_EQ(interface->text(QAccessible::Name), "Page");
  EXPECT_TRUE(interface->state().readOnly && interface->state().multiLine);
  EXPECT_EQ(page()->findChild<PageAnnouncer*>(), nullptr);  // no client has read the page yet
  ASSERT_NE(interface->textInterface(), nullptr);
  EXPECT_NE(page()->findChild<PageAnnouncer*>(), nullptr);
}

TEST_F(AccessibilityTest, ThePageReadsItsRowsAsPrinted) {
  openWindow();
  const QStringList shown = rows();
  ASSERT_EQ(shown.size(), form->LinesPerPage + 1);
  EXPECT_EQ(shown[0], Module1::DisplayLines()[1].mid(1));
  // The page is in the chapter of its top row (the caption names the last row's).
  const std::vector<QString>& lines = Module1::DisplayLines();
  EXPECT_EQ(pageInterface()->text(QAccessible::Description),
            CorpusLines::headingText(lines[CorpusLines::headingAtOrAbove(lines, form->pLineNo)]));
  int start = 0, end = 0;
  // Offset 3 lies in the first row; its run carries the language so a screen reader picks a French
  // voice.
  EXPECT_EQ(pageText()->attributes(3, &start, &end), "language:fr") << "the page is read with a French voice";
  if (!fullTextEmbedded()) GTEST_SKIP() << "the first verses of Matthieu need the full text";
  EXPECT_EQ(shown.mid(0, 3), QStringList({"Evangile de St Mathieu - Chapitre 1", "",
                                           "1. Généalogie de Jésus-Christ, fils de David, fils d'Abraham."}));
  // Continuation pieces are read without the blank they were wrapped at.
  for (const QString& row : shown) EXPECT_FALSE(row.startsWith(u' ')) << row.toStdString();
}

// Each case gives what was last told, the snapshot now, and the cursor told then. By the cases,
// News holds, in order: whether the page moved, whether the chapter changed, whether the selection
// changed, where to put the cursor (nullopt to leave it), and whether this was a jump.
TEST(PageAnnouncerTest, AClientIsToldWhatChangedAndWhereToReadOn) {
  using News = PageAnnouncer::News;
  // The first field, 10 here and 400 for farAway, is what tells a move from a jump of more than a
  // page; the rows, selection and chapter follow.
  const PageSnapshot page{10, {"Chapitre 1", "", "1. Un verset."}, std::nullopt, "Chapitre 1"};
  PageSnapshot moved = page;
  moved.rows[2] = "2. Un autre.";
  PageSnapshot located = moved;
  located.selection = PageText::Range{0, 10};
  PageSnapshot nextChapter = page;
  nextChapter.chapter = "Chapitre 2";
  PageSnapshot unselected = located;
  unselected.selection.reset();
  PageSnapshot locatedLower = moved;
  locatedLower.selection = PageText::Range{12, 24};
  PageSnapshot farAway{400, {"5. Loin.", "6. Plus loin."}, std::nullopt, "Chapitre 9"};
  struct Case {
    const char* what;
    const PageSnapshot& told;
    const PageSnapshot& now;
    int toldCursor;
    News news;
  };
  // Worked cases: a move with the cursor told at 7 puts it at 0, but a cursor already at 0 goes to
  // 1 so that it still moves. A highlight of 12 to 24 puts the cursor at 12, while one of 0 to 10
  // with the cursor at 0 gives 1.
  const Case cases[] = {
      {"painted again", page, page, 0, News{}},
      {"moved, the cursor elsewhere", page, moved, 7, News{true, false, false, 0}},
      // The cursor must move for a screen reader to read on.
      {"moved, the cursor at the top already", page, moved, 0, News{true, false, false, 1}},
      {"moved to a located verse", page, located, 5, News{true, false, true, 0}},
      {"a row highlighted", moved, located, 0, News{false, false, true, 1}},
      {"a lower row highlighted", moved, locatedLower, 0, News{false, false, true, 12}},
      {"the highlight gone", located, unselected, 0, News{false, false, true, std::nullopt}},
      {"another chapter", page, nextChapter, 0, News{false, true, false, std::nullopt}},
      {"a jump of more than a page", page, farAway, 1, News{true, true, false, 0, true}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(PageAnnouncer::between(c.told, c.now, c.toldCursor) == c.news) << c.what;
  // After a jump the chapter is said, then the top row, or the selected row when there is one. A
  // top row that is the chapter's heading is said only once.
  EXPECT_EQ(PageAnnouncer::spokenAfterJump(farAway), "Chapitre 9. 5. Loin.");
  EXPECT_EQ(PageAnnouncer::spokenAfterJump(page), "Chapitre 1") << "a heading on top is said once";
  PageSnapshot farAwayLocated = farAway;
  // rowRange with 1 and 1 covers row 1 alone, "6. Plus loin.", which is then the row said after
  // the chapter.
  farAwayLocated.selection = PageText::rowRange(farAway.rows, 1, 1);
  EXPECT_EQ(PageAnnouncer::spokenAfterJump(farAwayLocated), "Chapitre 9. 6. Plus loin.");
}

TEST_F(AccessibilityTest, AfterAMoveTheCursorIsAtTheTopOfTheNewPage) {
  openWindow();
  rows();  // a client reads the page
  // Putting the cursor at 30 first makes the move visible: after PageDown it must land in the new
  // top row, with no selection left.
  pageText()->setCursorPosition(30);
  pageKey(Qt::Key_PageDown);
  // The new top row is the display line at pLineNo as PrintedRow shows it.
  EXPECT_EQ(rows()[0], PrintedRow::shownOf(Module1::DisplayLines()[form->pLineNo]).text);
  EXPECT_LE(pageText()->cursorPosition(), rows()[0].size()) << "in the top row";
  EXPECT_EQ(pageText()->selectionCount(), 0);
  // Moved again, the cursor moves again (a screen reader reads only a moved one).
  const int before = pageText()->cursorPosition();
  pageKey(Qt::Key_Down);
  EXPECT_NE(pageText()->cursorPosition(), before);
  EXPECT_LE(pageText()->cursorPosition(), rows()[0].size()) << "in the top row";
}

// Locate mode brings the verse found to the top and selects its row; a mouse drag then replaces
// that selection.
TEST_F(AccessibilityTest, ALocatedVerseOrTheRowsDraggedOverAreTheSelection) {
  openWindow();
  rows();
  const QString searchText = QStringLiteral("disciples");
  form->Search->OptionLocate->setChecked(true);
  form->Search->Text1->setText(searchText);
  form->Search->CommandSearch_Click();
  painted();
  ASSERT_TRUE(Module1::SourceLines()[form->pLineNo].contains(searchText));  // the located verse is on top
  const QString firstRow = rows()[0];
  // endsWith rather than equality, since a row may leave out the display line's leading character,
  // as row 0 of the first page does.
  EXPECT_TRUE(Module1::DisplayLines()[form->pLineNo].endsWith(firstRow)) << firstRow.toStdString();
  ASSERT_EQ(pageText()->selectionCount(), 1);
  EXPECT_EQ(selection(), std::pair(0, int(firstRow.size())));
  EXPECT_LE(pageText()->cursorPosition(), firstRow.size()) << "the cursor is on the located verse";
  const std::vector<QString>& lines = Module1::DisplayLines();
  EXPECT_EQ(pageInterface()->text(QAccessible::Description),
            CorpusLines::headingText(lines[CorpusLines::headingAtOrAbove(lines, form->pLineNo)]))
      << "the located verse's chapter, not the last row's";
  // A press on row 3 and a release on row 6 select rows 3 to 5, and the cursor goes to the
  // selection's start.
  press(300, rowY(3));
  move(300, rowY(6));
  release(300, rowY(6));
  painted();
  const PageText::Range dragged = PageText::rowRange(rows(), 3, 5);
  EXPECT_EQ(selection(), std::pair(dragged.start, dragged.end));
  EXPECT_EQ(pageText()->cursorPosition(), dragged.start);
}

TEST_F(AccessibilityTest, TheLastPageEndsWithTheClosingMotto) {
  openWindow();
  // Three lines before the count puts the page past the text's end, so the last row must be the
  // motto, trimmed.
  form->pLineNo = Module1::DisplayLineCount() - 3;
  form->pGetDataFromFilePerPage();
  EXPECT_EQ(rows().back(), CorpusTitle::motto(EmbeddedResources::string101()).trimmed());
  // The page runs past the text's end: its rows stop at the text's last line.
  EXPECT_EQ(rows().size(), 4 + 1);
}

// Each control is checked for its English name and its Qt role; the window itself bears the book's
// title.
TEST_F(AccessibilityTest, EveryControlSaysWhatItIsInTheUsersWords) {
  openWindow();
  struct Case {
    QWidget* control;
    const char* name;
    QAccessible::Role role;
  };
  const Form1& f = *form;
  const Case cases[] = {
      {form.get(), "La Sainte Bible", QAccessible::Window},
      {f.Search->Text1, "Search text", QAccessible::EditableText},
      {f.Search->Text2, "Search history", QAccessible::EditableText},
      {f.Search->OptionSearch, "Search mode", QAccessible::RadioButton},
      {f.Search->OptionLocate, "Locate mode", QAccessible::RadioButton},
      {f.Search->CheckBook, "Search the current book only", QAccessible::CheckBox},
      {f.Search->CommandSearch, "Search", QAccessible::Button},
      {f.Bookmarks->List2, "Bookmarks", QAccessible::List},
      {f.Bookmarks->List2->verticalScrollBar(), "Bookmarks scroll bar", QAccessible::ScrollBar},
      {f.Bookmarks->CommandBookmark, "Add bookmark", QAccessible::Button},
      {f.Bookmarks->PictureList2Move[1], "Move bookmark up", QAccessible::Button},
      {f.Selection->ImageCopy, "Copy selection", QAccessible::Button},
      {f.Selection->ImageChaptCopy, "Copy chapter", QAccessible::Button},
      {f.Selection->ImagePaste, "Paste into notes", QAccessible::Button},
      {f.Scrolling->PictureScrollContainer, "Scroll bar", QAccessible::ScrollBar},
      {f.Scrolling->PictureScroll[3], "Scroll down", QAccessible::Button},
      {f.Scrolling->TextScrollTimer, "Scrolling delay in milliseconds", QAccessible::EditableText},
      {f.ListBooks, "Books", QAccessible::List},
      {f.ListChapters, "Chapters", QAccessible::List},
      {f.Html->ImageSwitchViews, "Switch view", QAccessible::Button},
  };
  for (const Case& c : cases) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(c.control);
    EXPECT_EQ(interface->text(QAccessible::Name), c.name);
    EXPECT_EQ(interface->role(), c.role) << c.name;
  }
  // A bookmark is named by its name, not by the stored line.
  const QString key = BookmarkEntry::forLine("~Actes - Chapitre 2").mid(101);
  BookmarkItems::append(*f.Bookmarks->List2, BookmarkEntry::renamed(QStringLiteral("Ma note"), key));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Bookmarks->List2)->child(0)->text(QAccessible::Name), "Ma note");
  // A Form7 made over the main form names its controls as well.
  Form7 viewer(*form);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(viewer.File1)->text(QAccessible::Name), "Search logs");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(viewer.Check1)->role(), QAccessible::CheckBox);
}

// spoken compares the list before and after Add bookmark. Exactly one entry more is said, even
// when it repeats an earlier one; no change, or two new entries read from a changed file, says
// nothing.
TEST(BookmarkNewsTest, SaysTheOneEntryAddBookmarkMade) {
  const QStringList two = {"Jean 3", "Actes 2"};
  struct Case {
    const char* what;
    QStringList after;
    QString said;
  };
  const Case cases[] = {
      {"an entry added", {"Jean 3", "Actes 2", "Luc 1"}, "Bookmark added: Luc 1"},
      {"the same entry twice", {"Jean 3", "Actes 2", "Jean 3"}, "Bookmark added: Jean 3"},
      {"nothing added (a message instead)", two, ""},
      {"the list taken again from a file changed outside", {"Jean 3", "Actes 2", "Luc 1", "Marc 4"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BookmarkNews::spoken(two, c.after), c.said) << c.what;
}

// A screen reader reads a box's line through the runs of its text attributes:
// one run covers the whole text (Qt's own gives empty runs, and the line
// read from them lacks its last character).
TEST_F(AccessibilityTest, TheSearchBoxIsReadWholeAndTakesTextFromAClient) {
  openWindow();
  form->Search->Text1->setText(QStringLiteral("amour"));
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->Search->Text1);
  ASSERT_NE(box->textInterface(), nullptr);
  int start = -1, end = -1;
  // Offset 4 lies inside "amour", and its run must be 0 to 5, the whole text, not an empty run.
  box->textInterface()->attributes(4, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(0, 5));
  EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), "amour");
  EXPECT_EQ(box->text(QAccessible::Name), "Search text");
  EXPECT_EQ(box->role(), QAccessible::EditableText);
  form->Search->Text1->selectAll();
  box->textInterface()->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(0, 5));
  // replaceText is how a client types into the box, and the widget's own text must follow it.
  box->editableTextInterface()->replaceText(0, 5, QStringLiteral("Jean 3:16"));
  EXPECT_EQ(form->Search->Text1->text(), "Jean 3:16");
}
