// The search-log viewer: its list, its buttons and the links of a log.
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>

#include "app/Module1.h"
#include "chrome/MenuBar.h"
#include "export/Form7.h"
#include "export/WebView.h"
#include "platform/FileListBox.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "search/LogLink.h"
#include "search/LoweredText.h"
#include "search/ResultsPage.h"
#include "search/SearchPanel.h"
#include "search/TextSearch.h"
#include "tests/support/MainWindowFixture.h"

namespace {

// Heading of the single chapter link that every log in these tests carries.
const QString kHeading = QStringLiteral("Evangile de St Jean - Chapitre 2");

// Where the page's first link is drawn, in the browser's viewport.
QPoint firstLinkPoint(QTextBrowser& browser) {
  // Walks blocks and their fragments to the first anchor fragment and returns the centre of the
  // cursor at its middle character. A page with no link gives a null point.
  QTextDocument* document = browser.document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
      if (!piece.fragment().charFormat().isAnchor()) continue;
      QTextCursor cursor(document);
      cursor.setPosition(piece.fragment().position() + piece.fragment().length() / 2);
      return browser.cursorRect(cursor).center();
    }
  }
  return {};
}

}  // namespace

// Adds two helpers to the fixture: one opens the viewer on a one-link log, the other clicks that
// link as a reader would. logPath keeps the log's full path for the anchor checks.
class ViewerTest : public MainWindowFixture {
 protected:
  // A log holding one chapter link, shown as after a search.
  Form7& showLog(const QString& searchText, const QByteArray& bytes = {}) {
    // Opens the main window only once, so repeated calls in a loop reuse it.
    if (!form) openWindow();
    ResultsPage page(searchText);
    page.chapter(kHeading);
    logPath = folder.file("SearchLogs/log.html");
    // Empty bytes mean the generated one-link page is written.
    folder.write("SearchLogs/log.html", bytes.isEmpty() ? page.close(0) : bytes);
    // The viewer is opened and its first file chosen only once. Later calls just send the open
    // browser to the rewritten log.
    if (!form->Search->ViewerWindow) {
      form->Search->ShowSearchLogs();
      form->Search->ViewerWindow->File1->setCurrentRow(0);
      form->Search->ViewerWindow->File1_Click();
    }
    Form7& viewer = *form->Search->ViewerWindow;
    viewer.WebBrowser1->Navigate(logPath);
    // Lets the navigation finish before the viewer is handed back.
    QCoreApplication::processEvents();
    return viewer;
  }
  // Points at the log's link, as a reader would, and clicks it.
  void followLink(Form7& viewer) {
    auto* browser = viewer.WebBrowser1->findChild<QTextBrowser*>();
    const QPoint at = firstLinkPoint(*browser);
    // The move comes before the click, so the browser has seen the pointer over the link and
    // LastStatusText names it when the click follows.
    QMouseEvent move(QEvent::MouseMove, at, browser->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(browser->viewport(), &move);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
  }
  QString logPath;
};

TEST_F(ViewerTest, ALinkRecoversItsHeadingAndSearchTextExactly) {
  // Quotes, markup-like text, bare punctuation, repeated blanks and non-Latin letters must all
  // survive the round trip through the link.
  for (const QString& searchText : {QString("la"), QString("a\"b"), QString("<i>x&amp;y</i>"), QString("!!"),
                                    QString("  deux  blancs "), QStringLiteral("\u03b1\u00e9")}) {
    Form7& viewer = showLog(searchText);
    // Emptied so the comparison below proves the chapter page was written again.
    folder.write("TmpSearch.html", {});
    followLink(viewer);
    // The anchor is read from the status text relative to logPath, then split into heading and
    // search text.
    const auto anchor = LogLink::anchorOf(viewer.LastStatusText, logPath);
    ASSERT_TRUE(anchor) << searchText.toStdString() << " / " << viewer.LastStatusText.toStdString();
    const auto target = LogLink::parse(*anchor);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->heading, kHeading);
    EXPECT_EQ(target->searchText, searchText);
    EXPECT_EQ(folder.read("TmpSearch.html"),
              TextSearch::chapterMatchPage(LoweredText::ofLoadedText(), kHeading, searchText));
    EXPECT_FALSE(viewer.WebBrowser2->isHidden());
    EXPECT_EQ(viewer.WebBrowser2->LocationURL(), folder.file("TmpSearch.html"));
    // With both browsers shown, together they fill the window's height below WebBrowser1's top.
    EXPECT_EQ(Twips::Height(viewer.WebBrowser1) + Twips::Height(viewer.WebBrowser2),
              Twips::Height(&viewer) - Twips::Top(viewer.WebBrowser1));
  }
}

TEST_F(ViewerTest, WithTheLocateBoxALinkMovesTheMainPageInstead) {
  Form7& viewer = showLog("la");
  // Checking Check1 makes a link move the main page instead of writing a chapter page.
  viewer.Check1->click();
  followLink(viewer);
  // The main page goes to the heading's line, no chapter page is written and the viewer is
  // minimised.
  EXPECT_EQ(form->pLineNo, headingLine(kHeading));
  EXPECT_FALSE(folder.exists("TmpSearch.html"));
  EXPECT_TRUE(viewer.WebBrowser2->isHidden());
  EXPECT_TRUE(viewer.isMinimized());
}

// Tab reaches the link and Enter follows it, with the pointer nowhere near:
// the chapter page is shown, or with the locate box the main page moves.
TEST_F(ViewerTest, ALinkReachedWithTabAndOpenedWithEnterIsFollowed) {
  for (const bool locate : {false, true}) {
    Form7& viewer = showLog("la");
    // Clicked only when the state differs, since showLog reuses the viewer and Check1 keeps its
    // state between passes.
    if (locate != viewer.Check1->isChecked()) viewer.Check1->click();
    // Both are reset so each pass shows only its own effect.
    form->pLineNo = 1;
    folder.write("TmpSearch.html", {});
    auto* browser = viewer.WebBrowser1->findChild<QTextBrowser*>();
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    // Tab selects the link's text, which is the heading.
    ASSERT_EQ(browser->textCursor().selectedText(), kHeading);
    QTest::keyClick(browser, Qt::Key_Return);
    // The anchor is the heading, then '!', then the search text: here "Evangile de St Jean -
    // Chapitre 2!la".
    EXPECT_EQ(LogLink::anchorOf(viewer.LastStatusText, logPath), kHeading + "!la") << locate;
    EXPECT_TRUE(locate || viewer.WebBrowser2->isVisible());
    EXPECT_EQ(folder.read("TmpSearch.html").isEmpty(), locate);
    EXPECT_EQ(form->pLineNo, locate ? headingLine(kHeading) : 1);
  }
}

TEST_F(ViewerTest, ALinkWithoutSearchTextIsReported) {
  // The anchor holds only a heading, with no '!' and no search text.
  Form7& viewer = showLog("la", "<html><body><a href=\"#" + kHeading.toLatin1() + "\">x</a></body></html>");
  followLink(viewer);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].prompt.contains("cannot be followed"));
  EXPECT_FALSE(folder.exists("TmpSearch.html"));
}

// Back, Forward and a choice in the list are the window's own navigations:
// they never reach the link handler, and they hide the chapter page.
TEST_F(ViewerTest, OwnNavigationsAreNotLinks) {
  Form7& viewer = showLog("la");
  followLink(viewer);
  ASSERT_FALSE(viewer.WebBrowser2->isHidden());
  // Buttons 0 and 1 are the window's back and forward; back must be enabled after following a
  // link.
  ASSERT_TRUE(viewer.CommandToolBar[0]->isEnabled());
  // Removed so that any rewrite of the chapter page would show.
  QFile::remove(folder.file("TmpSearch.html"));
  viewer.CommandToolBar_Click(0);
  EXPECT_TRUE(viewer.WebBrowser2->isHidden());
  // The flag for the window's own navigation must be used up again after the back step.
  EXPECT_FALSE(viewer.SkipNextNavigate);
  EXPECT_TRUE(viewer.CommandToolBar[1]->isVisible());
  viewer.CommandToolBar_Click(1);
  viewer.File1->setCurrentRow(0);
  viewer.File1_Click();
  EXPECT_EQ(viewer.WebBrowser1->LocationURL(), logPath);
  EXPECT_FALSE(folder.exists("TmpSearch.html"));
  // With the chapter page hidden, WebBrowser1 again takes the whole height below its top.
  EXPECT_EQ(Twips::Height(viewer.WebBrowser1), Twips::Height(&viewer) - Twips::Top(viewer.WebBrowser1));

  // A new search shows its page alone, without the chapter page of an earlier one.
  followLink(viewer);
  ASSERT_FALSE(viewer.WebBrowser2->isHidden());
  // A Leave event takes the pointer off the link before the search runs.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(viewer.WebBrowser1->findChild<QTextBrowser*>()->viewport(), &leave);
  // No answers the search's only question.
  dialogs.answers = {MsgAnswer::No};
  form->Search->Text1->setText("la");
  form->Search->CommandSearch_Click();
  EXPECT_EQ(viewer.WebBrowser1->LocationURL(), folder.file("SearchLog.html"));
  EXPECT_TRUE(viewer.WebBrowser2->isHidden());
}

TEST_F(ViewerTest, SearchLogsRowShowsTheLogsOrSaysThereAreNone) {
  openWindow();
  form->Search->ShowSearchLogs();
  // With no SearchLogs folder there is no viewer, just one message.
  EXPECT_EQ(form->Search->ViewerWindow, nullptr);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "No Search Logs Found. Create and Save a Search Log first.");
  folder.write("SearchLogs/b.html", "b");
  folder.write("SearchLogs/A.HTML", "a");
  folder.write("SearchLogs/notes.txt", "n");
  form->Menus->LabelMenu_MouseMove(1);
  // This time the viewer is opened from the menu row rather than by a direct call.
  form->Menus->ImageMenu_Click(1);
  ASSERT_NE(form->Search->ViewerWindow, nullptr);
  Form7& viewer = *form->Search->ViewerWindow;
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_EQ(viewer.windowTitle(), "Search Logs");
  // Only .html files are listed, whatever the case of their extension, with A.HTML first.
  ASSERT_EQ(viewer.File1->count(), 2);
  EXPECT_EQ(viewer.File1->item(0)->text(), "A.HTML");
  EXPECT_EQ(viewer.File1->item(1)->text(), "b.html");
  // The browser and Check1 stay hidden until a log is chosen.
  EXPECT_TRUE(viewer.WebBrowser1->isHidden());
  EXPECT_TRUE(viewer.Check1->isHidden());
  QDir(folder.file("SearchLogs")).removeRecursively();
  form->Search->ShowSearchLogs();
  // Once the folder is gone, asking again gives no viewer.
  EXPECT_EQ(form->Search->ViewerWindow, nullptr);
}

// A tooltip that looks like markup is read as rich text: it must show the
// name as it is, tags and entities and blanks included.
TEST_F(ViewerTest, LogNamesShowInTheirTooltipAsTheyAre) {
  showLog("la");
  Form7& viewer = *form->Search->ViewerWindow;
  for (const QString& name : {QStringLiteral("<b>Gras<b>.html"), QStringLiteral("a &amp; <i>b<i>  c.html"),
                             QStringLiteral("<img src=x>.html")}) {
    folder.write("SearchLogs/" + name, "x");
    viewer.File1->refresh();
    const auto found = viewer.File1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    viewer.File1->setCurrentItem(found.front());
    viewer.File1_MouseMove();
    const QString tip = viewer.File1->toolTip();
    // The tooltip is rendered as Qt would render it whenever Qt takes it for rich text.
    const QString shown = Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    EXPECT_EQ(shown, name);
    // No raw tag may remain, so the name is escaped rather than passed on as markup.
    EXPECT_FALSE(tip.contains(QStringLiteral("<b>"))) << tip.toStdString();
  }
}

TEST_F(ViewerTest, DeleteAsksAndRemovesOnlyTheChosenLog) {
  Form7& viewer = showLog("la");
  folder.write("SearchLogs/other.html", "o");
  viewer.File1->refresh();
  // With nothing selected, Delete only says to select a file.
  viewer.File1->clearSelection();
  dialogs.shown.clear();
  viewer.Command1_Click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Select a File first");
  // Row 1 is other.html, sorted after log.html. No keeps it and Yes deletes it.
  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    dialogs.shown.clear();
    dialogs.answers = {answer};
    viewer.File1->setCurrentRow(1);
    viewer.Command1_Click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt, "Delete Selected File?");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(folder.exists("SearchLogs/other.html"), answer == MsgAnswer::No);
  }
  // Only log.html is left, and the browser still shows it.
  EXPECT_EQ(viewer.File1->count(), 1);
  EXPECT_EQ(viewer.WebBrowser1->LocationURL(), logPath);
}

TEST_F(ViewerTest, TheArrowsWidenTheListAndPutItBack) {
  Form7& viewer = showLog("la");
  const QRect designed = viewer.File1->geometry();
  // Index 1 makes the list 1.5 times FileListWidth wide and moves it left by half that width, so
  // it ends at FileListWidth. Index 0 restores the designed geometry.
  viewer.PictureFilScrollH_Click(1);
  EXPECT_EQ(Twips::Width(viewer.File1), 1.5 * viewer.FileListWidth);
  EXPECT_EQ(Twips::Left(viewer.File1), -0.5 * viewer.FileListWidth);
  viewer.PictureFilScrollH_Click(0);
  EXPECT_EQ(viewer.File1->geometry(), designed);
}
