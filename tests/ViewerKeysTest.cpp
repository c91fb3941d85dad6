// The search-log viewer from the keys: a result link reached with Tab and
// followed with Enter, as a click follows it.
#include <QTest>
#include <QTextBrowser>

#include "app/Module1.h"
#include "export/Form7.h"
#include "export/WebView.h"
#include "platform/FileListBox.h"
#include "search/LoweredText.h"
#include "search/ResultsPage.h"
#include "search/TextSearch.h"
#include "tests/support/MainWindowFixture.h"

TEST_F(MainWindowFixture, ALinkReachedWithTabInTheViewerIsFollowedWithEnter) {
  const QString heading = QStringLiteral("Evangile de St Jean - Chapitre 2");
  const QString searchText = QStringLiteral("la \"vie\"");
  openWindow();
  ResultsPage page(searchText);
  page.chapter(heading);
  folder.write("SearchLogs/log.html", page.close(0));
  form->ShowSearchLogs();
  Form7& viewer = *form->ViewerWindow;
  viewer.File1->setCurrentRow(0);
  viewer.File1_Click();
  auto* browser = viewer.WebBrowser1->findChild<QTextBrowser*>();
  viewer.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
  browser->setFocus(Qt::TabFocusReason);
  QTest::keyClick(browser, Qt::Key_Tab);
  ASSERT_TRUE(browser->textCursor().hasSelection());  // the link has the keyboard
  QTest::keyClick(browser, Qt::Key_Return);
  EXPECT_EQ(folder.read("TmpSearch.html"), TextSearch::chapterMatchPage(LoweredText::ofLoadedText(), heading, searchText));
  EXPECT_FALSE(viewer.WebBrowser2->isHidden());
}
