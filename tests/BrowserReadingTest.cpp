#include <gtest/gtest.h>

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QAccessible>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <utility>

#include "accessibility/BrowserReading.h"
#include "documents/Form2.h"
#include "export/PageBrowser.h"
#include "export/WebView.h"
#include "tests/support/TempAppFolder.h"

namespace {

// A web view on a long page with a link near its top, followed for a screen
// reader.
class BrowserReadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QByteArray html = "<p>Avant</p><p><a href=\"#x\">le lien</a></p>";
    for (int i = 1; i <= 300; ++i) html += "<p>Ligne " + QByteArray::number(i) + "</p>";
    show(html);
    new BrowserReading(browser);
    browser.setFocus();
  }

  void show(const QByteArray& html) {
    QFile file(dir.filePath(QString::number(++pages) + ".html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
    file.close();
    view.resize(400, 300);
    view.show();
    view.Navigate(file.fileName());
  }

  void press(Qt::Key key) {
    QTest::keyClick(&browser, key);
    QCoreApplication::processEvents();
  }

  // The cursor is on the first line shown whole: its line is in the view,
  // the one above it is not, or not whole.
  void expectOnFirstLineShown(const char* after) {
    QTextCursor above = browser.textCursor();
    EXPECT_GE(browser.cursorRect().top(), 0) << after;
    if (above.movePosition(QTextCursor::Up)) {
      EXPECT_LT(browser.cursorRect(above).top(), 0) << after;
    }
  }

  QTemporaryDir dir;
  int pages = 0;
  WebView view;
  PageBrowser& browser = *view.findChild<PageBrowser*>();
};

// The page keys scroll the page and the cursor, which a screen reader reads
// the line of, follows to the first line shown; the arrows read on a line
// at a time, whatever the view scrolled; every key moves the cursor, even
// one that cannot move the page.
TEST_F(BrowserReadingTest, TheCursorFollowsThePageAndTheArrowsReadOn) {
  press(Qt::Key_PageDown);
  expectOnFirstLineShown("Page Down");
  const int first = browser.textCursor().blockNumber();
  for (const auto& [key, line] : {std::pair{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}}) {
    press(key);
    EXPECT_EQ(browser.textCursor().blockNumber(), first + line) << key;
    EXPECT_GE(browser.cursorRect().top(), 0) << key;
    EXPECT_LE(browser.cursorRect().bottom(), browser.viewport()->height()) << key;
  }
  // Reading on with the arrows past the view's edges, line after line.
  for (const auto& [key, step] : {std::pair{Qt::Key_Down, 1}, {Qt::Key_Up, -1}}) {
    for (int i = 0; i < 30; ++i) {
      const int before = browser.textCursor().blockNumber();
      press(key);
      ASSERT_EQ(browser.textCursor().blockNumber(), before + step) << key << " " << i;
      EXPECT_GE(browser.cursorRect().top(), 0) << key << " " << i;
      EXPECT_LE(browser.cursorRect().bottom(), browser.viewport()->height()) << key << " " << i;
    }
  }
  press(Qt::Key_End);
  expectOnFirstLineShown("End");
  press(Qt::Key_PageUp);
  expectOnFirstLineShown("Page Up");
  press(Qt::Key_Home);
  EXPECT_EQ(browser.textCursor().position(), 0);
  press(Qt::Key_Home);
  EXPECT_EQ(browser.textCursor().position(), 1) << "a cursor that did not move is no news";
}

// From a link reached with Tab the arrows read on from the link's line; a
// selection the user made stays as the page moves.
TEST_F(BrowserReadingTest, ALinkIsWhereReadingGoesOnASelectionStays) {
  press(Qt::Key_Tab);
  EXPECT_EQ(browser.focusedLink(), "#x");
  press(Qt::Key_Down);
  EXPECT_TRUE(browser.focusedLink().isEmpty());
  EXPECT_EQ(browser.textCursor().block().text(), "Ligne 1");

  QTextCursor selected(browser.document());
  selected.setPosition(2);
  selected.setPosition(20, QTextCursor::KeepAnchor);
  browser.setTextCursor(selected);
  press(Qt::Key_PageDown);
  EXPECT_EQ(browser.textCursor().selectionStart(), 2);
  EXPECT_EQ(browser.textCursor().selectionEnd(), 20);
}

// The arrows read a table cell by cell, a cell's lines before the next cell's.
TEST_F(BrowserReadingTest, TheArrowsReadATableCellByCell) {
  show("<table><tr><td>Gauche</td><td><p>Droite 1</p><p>Droite 2</p></td></tr></table><p>Apr&egrave;s</p>");
  press(Qt::Key_Home);
  const auto line = [this] { return browser.textCursor().block().text(); };
  EXPECT_EQ(line(), "Gauche");
  for (const auto& [key, expected] : {std::pair{Qt::Key_Down, "Droite 1"}, {Qt::Key_Down, "Droite 2"},
                                      {Qt::Key_Down, "Apr\u00e8s"}, {Qt::Key_Up, "Droite 2"},
                                      {Qt::Key_Up, "Droite 1"}, {Qt::Key_Up, "Gauche"}, {Qt::Key_Up, "Gauche"}}) {
    press(key);
    EXPECT_EQ(line(), QString::fromUtf8(expected)) << key;
  }
}

// The documents window's page is named and followed like the viewer's; the
// overview's picture in a cell beside its text does not hold the page back.
TEST(DocumentsReadingTest, TheDocumentsPageIsNamedAndFollowed) {
  TempAppFolder folder;
  Form2 documents;
  documents.mOverviewofOrvanne_Click();
  auto& browser = *documents.WebBrowser1->findChild<PageBrowser*>();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&browser)->text(QAccessible::Name), "Document");
  browser.setFocus();
  ASSERT_GT(browser.verticalScrollBar()->maximum(), 0);
  QTest::keyClick(&browser, Qt::Key_PageDown);
  QCoreApplication::processEvents();
  EXPECT_EQ(browser.verticalScrollBar()->value(), browser.verticalScrollBar()->maximum());
  EXPECT_GE(browser.cursorRect().top(), 0);
  EXPECT_FALSE(browser.textCursor().block().text().isEmpty());
}

}  // namespace
