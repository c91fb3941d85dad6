#include <gtest/gtest.h>

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <utility>

#include "accessibility/BrowserReading.h"
#include "export/PageBrowser.h"
#include "export/WebView.h"

namespace {

// A web view on a long page with a link near its top, followed for a screen
// reader.
class BrowserReadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QByteArray html = "<p>Avant</p><p><a href=\"#x\">le lien</a></p>";
    for (int i = 1; i <= 300; ++i) html += "<p>Ligne " + QByteArray::number(i) + "</p>";
    QFile file(dir.filePath("long.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
    file.close();
    view.resize(400, 300);
    view.show();
    view.Navigate(file.fileName());
    new BrowserReading(browser);
    browser.setFocus();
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

}  // namespace
