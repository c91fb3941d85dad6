/*
 * Tests the HTML view reached from the switch button on the page. `choose` pops the switch's menu,
 * closes it and triggers a scope item; the window then writes a numbered View file, or a tmp page
 * and picture for "Last View", and shows it in the web view. `webViewShown` and `pageShown` check
 * that the browser's visibility, the enabled state of titles 0 and 2 and the switch's tool tip all
 * agree on one state. `viewFiles` lists the View files so the tests can check their numbering and
 * their removal at exit. `opened` records the paths handed to an outside browser, and the back and
 * forward tool buttons step through the views already shown.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "export/HtmlPage.h"
#include "export/HtmlView.h"
#include "export/WebView.h"
#include "platform/EmbeddedResources.h"
#include "platform/EventLabel.h"
#include "tests/support/FullDisk.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/OpenedFiles.h"

class HtmlViewTest : public MainWindowFixture {
 protected:
  // Builds the page from the embedded corpus text, the given scope and the bottom label's caption,
  // so it can be compared byte for byte with the file the window wrote.
  QByteArray expectedPage(ExportScope scope) const {
    return HtmlPage::build(EmbeddedResources::customData(EmbeddedResources::kCorpusText), scope,
                           form->LabelButtom->text());
  }
  // Title 1 is not checked in either state; only titles 0 and 2 and the tool tip are.
  bool webViewShown() const {
    return form->Html->WebBrowser1->isVisible() && !form->Menus->LabelMenu[0]->isEnabled() && !form->Menus->LabelMenu[2]->isEnabled() &&
           form->Html->ImageSwitchViews->toolTip() == "Normal View";
  }
  bool pageShown() const {
    return !form->Html->WebBrowser1->isVisible() && form->Menus->LabelMenu[0]->isEnabled() && form->Menus->LabelMenu[2]->isEnabled() &&
           form->Html->ImageSwitchViews->toolTip() == "Html View";
  }
  // From the page: the switch pops up the menu, the user picks an item.
  void choose(int item) {
    // The click must pop the menu, and closing it before triggering the item matches how a pick
    // from a popup ends.
    form->Html->ImageSwitchViews_Click();
    ASSERT_TRUE(form->Html->mHTMLView->isVisible());
    form->Html->mHTMLView->close();
    form->Html->mVHtml[item]->trigger();
  }
  // Only regular files matching View*, sorted by name, so order and count can be compared as a
  // list.
  QStringList viewFiles() const { return QDir(folder.path()).entryList({"View*"}, QDir::Files, QDir::Name); }
  // Collects every path the window hands to the system's browser instead of showing it itself.
  OpenedFiles opened;
};

TEST_F(HtmlViewTest, EachViewGetsANumberedFileKeptInHistoryUntilExit) {
  openWindow();
  const std::vector<std::pair<int, ExportScope>> views = {
      {1, ExportScope::Chapter}, {2, ExportScope::Book}, {3, ExportScope::WholeText}};
  for (const auto& [item, scope] : views) {
    choose(item);
    // The file's number counts the views made, not the item; the two agree here only because items
    // 1 to 3 are chosen in order (in the browser test item 2 gives View1.html).
    const QString file = folder.file(QStringLiteral("View%1.html").arg(item));
    EXPECT_EQ(folder.read(QStringLiteral("View%1.html").arg(item)), expectedPage(scope)) << item;
    EXPECT_EQ(form->Html->WebBrowser1->LocationURL(), file);
    EXPECT_TRUE(webViewShown()) << item;
    // No tmp.hb may be left behind by any view.
    EXPECT_FALSE(folder.exists("tmp.hb"));
    // After item 3 the view stays up, so pageShown is expected false only on the last pass.
    if (item < 3) form->Html->ImageSwitchViews_Click();  // back to the page
    EXPECT_EQ(pageShown(), item < 3);
  }
  EXPECT_EQ(viewFiles(), QStringList({"View1.html", "View2.html", "View3.html"}));
  // Showing View3, the newest, back is offered and forward is neither visible nor enabled.
  EXPECT_TRUE(form->Html->CommandToolBar[0]->isVisible() && form->Html->CommandToolBar[0]->isEnabled());
  EXPECT_FALSE(form->Html->CommandToolBar[1]->isVisible() || form->Html->CommandToolBar[1]->isEnabled());
  // Back moves from View3 to View2, which in turn makes forward appear.
  form->Html->CommandToolBar[0]->click();
  EXPECT_EQ(form->Html->WebBrowser1->LocationURL(), folder.file("View2.html"));
  EXPECT_TRUE(form->Html->CommandToolBar[1]->isVisible());
  form->Html->CommandToolBar[1]->click();
  EXPECT_EQ(form->Html->WebBrowser1->LocationURL(), folder.file("View3.html"));

  // A real mouse click on the switch while the view shows returns to the page without popping the
  // menu.
  QTest::mouseClick(form->Html->ImageSwitchViews, Qt::LeftButton);
  EXPECT_TRUE(pageShown());
  EXPECT_FALSE(form->Html->CommandToolBar[0]->isVisible());
  EXPECT_FALSE(form->Html->mHTMLView->isVisible());
  form->Form_Unload();
  // Exit deletes every numbered View file.
  EXPECT_TRUE(viewFiles().isEmpty());
}

TEST_F(HtmlViewTest, LastViewShowsTheSidePictureFirstAndLaterTheLastPageShown) {
  openWindow();
  choose(4);
  // The page for "Last View" is written with CR LF line ends and only centres tmp.bmp.
  EXPECT_EQ(folder.read("tmp.htm"),
            "<html>\r\n<body>\r\n<p align=\"center\"><img src=\"tmp.bmp\"></p>\r\n</body>\r\n</html>\r\n");
  // "BM" is the signature a BMP file starts with.
  EXPECT_TRUE(folder.read("tmp.bmp").startsWith("BM"));
  EXPECT_EQ(form->Html->WebBrowser1->LocationURL(), folder.file("tmp.htm"));
  EXPECT_TRUE(webViewShown());

  form->Html->ImageSwitchViews_Click();
  choose(1);
  form->Html->CommandToolBar[0]->click();  // back to the picture: the last page shown
  form->Html->ImageSwitchViews_Click();
  choose(4);
  // Choosing "Last View" again reopens tmp.htm, keeps forward to the chapter and makes no second
  // View file.
  EXPECT_EQ(form->Html->WebBrowser1->LocationURL(), folder.file("tmp.htm"));
  EXPECT_TRUE(form->Html->CommandToolBar[1]->isVisible());  // forward to the chapter
  EXPECT_EQ(viewFiles(), QStringList({"View1.html"}));
  form->Form_Unload();
  // Exit removes both tmp files.
  EXPECT_FALSE(folder.exists("tmp.htm") || folder.exists("tmp.bmp"));
}

TEST_F(HtmlViewTest, BrowserOptionHandsTheNumberedFileToTheBrowserAndStaysOnThePage) {
  openWindow();
  form->Html->mOpeninBrowser->trigger();
  EXPECT_TRUE(form->Html->mOpeninBrowser->isChecked());
  choose(2);
  // The browser gets View1.html, the first numbered file, even though item 2 was chosen.
  EXPECT_EQ(opened.paths, QStringList({folder.file("View1.html")}));
  EXPECT_EQ(folder.read("View1.html"), expectedPage(ExportScope::Book));
  EXPECT_TRUE(pageShown());
  form->Html->mOpeninBrowser->trigger();
  EXPECT_FALSE(form->Html->mOpeninBrowser->isChecked());
}

TEST_F(HtmlViewTest, SwitchOnThePageOffersTheScopesWithNoChoiceMarked) {
  openWindow();
  // As an earlier choice of "Current Book" left it.
  form->Html->mVHtml[2]->setCheckable(true);
  form->Html->mVHtml[2]->setChecked(true);
  QTest::mouseClick(form->Html->ImageSwitchViews, Qt::LeftButton);
  ASSERT_TRUE(form->Html->mHTMLView->isVisible());
  QStringList captions;
  for (QAction* item : form->Html->mHTMLView->actions()) {
    // Separators are recorded as "-" so the whole menu can be compared as one list.
    captions << (item->isSeparator() ? "-" : item->text());
    EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
    // The views are commands: only the option shows a check box.
    EXPECT_EQ(item->isCheckable(), item == form->Html->mOpeninBrowser) << item->text().toStdString();
  }
  EXPECT_EQ(captions, QStringList({"Current Chapter", "Current Book", "Lumivar", "Last View", "-",
                                   "Open in Browser Option"}));
  form->Html->mHTMLView->close();  // no choice: nothing happens
  EXPECT_TRUE(pageShown());
  EXPECT_TRUE(viewFiles().isEmpty());
}

TEST_F(HtmlViewTest, AViewThatCannotBeWrittenIsReportedAndNotShown) {
  openWindow();
  {
    // The full disk is scoped to this block, so the checks below run with it gone.
    FullDisk full;
    choose(3);
  }
  // Exactly one prompt, and it must report the write failure.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].prompt.contains("cannot be written")) << dialogs.shown[0].prompt.toStdString();
  EXPECT_TRUE(pageShown());
  EXPECT_TRUE(viewFiles().isEmpty());
  EXPECT_FALSE(folder.exists("tmp.hb"));
}

TEST_F(HtmlViewTest, WhileTheViewShowsTheKeysAndTheWheelAreItsOwn) {
  openWindow();
  // The page's top line is kept so the test can show that keys and the wheel never scroll the page
  // under the view.
  const int top = form->pLineNo;
  choose(3);  // the whole text, long enough to scroll
  ASSERT_TRUE(webViewShown());
  auto* browser = form->Html->WebBrowser1->findChild<QTextBrowser*>();
  EXPECT_EQ(form->focusWidget(), browser);
  const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(form->focusWidget(), &event);
  };
  // Three PageDowns scroll the browser's own scroll bar and leave the page's line number alone.
  for (int i = 0; i < 3; ++i) press(Qt::Key_PageDown);
  EXPECT_GT(browser->verticalScrollBar()->value(), 0);
  EXPECT_EQ(form->pLineNo, top);
  // Ctrl+Plus is still the window's font command while the view shows.
  press(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(form->PageFontSize, 12);
  // A turn of the wheel the view cannot use, at the end of its page, goes
  // on to the window, as the window system hands it on.
  browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
  const QPointF at = browser->viewport()->rect().center();
  const auto turn = [&](QWidget* target, QPointF position) {
    // A wheel delta of (0, -120) is one notch downward, with its global position taken from the
    // viewport.
    QWheelEvent wheel(position, browser->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    // Returns whether the target accepted the turn, so the caller knows whether to pass it on.
    return wheel.isAccepted();
  };
  // Only a turn the viewport refuses is sent on to the window, at the same point in the window's
  // coordinates.
  if (!turn(browser->viewport(), at)) turn(form.get(), browser->viewport()->mapTo(form.get(), at));
  EXPECT_EQ(form->pLineNo, top);
  form->Html->ImageSwitchViews_Click();  // back to the page, which has the keys again
  EXPECT_TRUE(pageShown());
  // Leaving the view hands the keyboard back to PictureMessages.
  EXPECT_EQ(form->focusWidget(), form->PictureMessages);
}

TEST_F(HtmlViewTest, TheViewClosesTheListsAndAutomaticScrollingWaitsBehindIt) {
  openWindow();
  form->Scrolling->AutoScrollPrimed = true;  // no first run: the ticks start at the delay box's value
  form->Scrolling->StartAutoScroll();
  ASSERT_TRUE(form->Scrolling->Timer3->isActive());
  // The books list is opened so the test can show that the view closes it.
  form->PictureDropBooksList_Click();
  ASSERT_TRUE(form->ListBooks->isVisible());
  choose(1);
  ASSERT_TRUE(webViewShown());
  EXPECT_FALSE(form->ListBooks->isVisible());
  // Automatic scrolling pauses while the view shows and resumes on the return to the page.
  EXPECT_FALSE(form->Scrolling->Timer3->isActive());
  form->Html->ImageSwitchViews_Click();
  EXPECT_TRUE(form->Scrolling->Timer3->isActive());
  // Stopped so that no ticks run after the test.
  form->Scrolling->mStopScroll_Click();
}

// Against the bar behind them, the enabled titles' letters are pale; while
// the view shows, the titles cannot open and their letters are sunk in.
TEST_F(HtmlViewTest, MenuTitlesThatCannotOpenLookDisabled) {
  openWindow();
  const auto sunkenPixels = [&](int title) {
    // The area is widened 3 pixels to the left so that columns 0 to 2 hold the bar's own colour,
    // the reference for each row.
    const QRect area = form->Menus->LabelMenu[title]->geometry().adjusted(-3, 0, 0, 0);
    const QImage bar = form->PictureMenu->grab(area).toImage();
    int sunken = 0;
    for (int y = 0; y < bar.height(); ++y)
      for (int x = 3; x < bar.width(); ++x)
        if (qGray(bar.pixel(x, y)) < qGray(bar.pixel(0, y)) - 30) ++sunken;
    return sunken;
  };
  for (int title = 0; title < 3; ++title) EXPECT_EQ(sunkenPixels(title), 0) << title;
  choose(1);
  ASSERT_TRUE(webViewShown());
  // While the view shows, each of the three titles must have more than 10 sunken pixels; while
  // enabled they have none.
  for (int title = 0; title < 3; ++title) EXPECT_GT(sunkenPixels(title), 10) << title;
}
