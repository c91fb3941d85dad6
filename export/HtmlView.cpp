// The current chapter, its book or the whole text as an HTML page, shown in
// the web view in place of the printed page or handed to the default browser.
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "app/Form1.h"
#include "app/Module1.h"
#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "export/ExportSession.h"
#include "export/HtmlPage.h"
#include "export/HtmlView.h"
#include "export/OpenWithDefaultProgram.h"
#include "export/PictureDensity.h"
#include "export/WebView.h"
#include "keyboard/MenuPlace.h"
#include "platform/BitmapFile.h"
#include "platform/Dialogs.h"
#include "platform/EventLabel.h"
#include "platform/TextFiles.h"
#include "platform/UserFile.h"
#include "selection/PageSelection.h"

namespace {

const QStringList kStartPictureLines = {
    QStringLiteral("<html>"), QStringLiteral("<body>"), QStringLiteral(R"(<p align="center"><img src="tmp.bmp"></p>)"),
    QStringLiteral("</body>"), QStringLiteral("</html>")};

}  // namespace

void HtmlView::mVHtml_Click(int index) {
  mVHtml[index]->setCheckable(true);
  mVHtml[index]->setChecked(true);
  BuildHtmlView();
}

void HtmlView::BuildHtmlView() {
  const QString heading = window_.LabelButtom->text();
  if (heading.isEmpty()) {
    MsgBox(QStringLiteral("Select Text First"));
    return;
  }
  if (mVHtml[4]->isChecked()) {
    // Nothing shown yet: the side picture stands in for the last page.
    if (WebBrowser1->LocationURL() == WebView::kAboutBlank && !ShowStartPicture()) return;
    for (QToolButton* button : CommandToolBar)
      if (button->isEnabled()) button->show();
  } else {
    const QString viewFile = WriteViewFile(heading);
    if (viewFile.isEmpty()) return;
    if (mOpeninBrowser->isChecked()) {
      openWithDefaultProgram(viewFile);
      return;
    }
    WebBrowser1->Navigate(viewFile);
    QCoreApplication::processEvents();
  }
  ShowWebView();
}

// Each view gets a file of its own, kept until exit, so the web view's
// history can go back to it.
QString HtmlView::WriteViewFile(const QString& heading) {
  const ExportScope scope = mVHtml[1]->isChecked()   ? ExportScope::Chapter
                            : mVHtml[2]->isChecked() ? ExportScope::Book
                                                     : ExportScope::WholeText;
  ExportSession session;
  const QByteArray page = session.build(&HtmlPage::build, scope, heading);
  ++ViewFileCounter;
  const QString viewFile = Module1::appFile(QStringLiteral("View%1.html").arg(ViewFileCounter));
  return session.write(viewFile, page, TextFiles::Durability::Scratch, viewFile) ? viewFile : QString();
}

bool HtmlView::ShowStartPicture() {
  const QString page = Module1::appFile(QStringLiteral("tmp.htm"));
  // The picture as it shows on its panel: a bitmap holds no transparency.
  // At every pixel of the screen, so that the view shows it as sharp and
  // as big as the panel does at any scale.
  QImage picture = window_.Picture3->grab(window_.Image4->geometry()).toImage();
  PictureDensity::declare(picture);
  if (!writeOwnFile(page, TextFiles::joinLines(kStartPictureLines), TextFiles::Durability::Scratch) ||
      !writeOwnFile(Module1::appFile(QStringLiteral("tmp.bmp")), bitmapBytes(picture), TextFiles::Durability::Scratch))
    return false;
  QCoreApplication::processEvents();
  WebBrowser1->Navigate(page);
  return true;
}

// The view covers the page: nothing may move the page out of sight (the
// next view or save would take a chapter the user never saw), so automatic
// scrolling waits, the lists over the page close and the keys go to the view.
void HtmlView::ShowWebView() {
  for (EventLabel* title : window_.Menus->LabelMenu) title->setEnabled(false);
  ShownView = View::Html;
  ImageSwitchViews->setPicture(ImageNormalView->pixmap());
  ImageSwitchViews->setToolTip(ImageNormalView->toolTip());
  window_.Scrolling->Timer3->stop();
  window_.ListBooks->hide();
  window_.ListChapters->hide();
  WebBrowser1->setVisible(true);
  WebBrowser1->raise();
  WebBrowser1->setFocus();
}

void HtmlView::ImageSwitchViews_Click() {
  window_.Selection->HideSelection();
  if (ShownView == View::Html) {
    ShowPage();
    return;
  }
  for (int i = 1; i <= 4; ++i) {
    mVHtml[i]->setChecked(false);
    mVHtml[i]->setCheckable(false);
  }
  mHTMLView->popup(MenuPlace::forButton(*ImageSwitchViews));
}

void HtmlView::ShowPage() {
  ShownView = View::Page;
  ImageSwitchViews->setPicture(ImageHtmlView->pixmap());
  ImageSwitchViews->setToolTip(ImageHtmlView->toolTip());
  for (EventLabel* title : window_.Menus->LabelMenu) title->setEnabled(true);
  WebBrowser1->hide();
  for (QToolButton* button : CommandToolBar) button->hide();
  // The keys move the page again, and automatic scrolling goes on.
  window_.PictureMessages->setFocus();
  window_.Scrolling->ResumeAutoScroll();
}

void HtmlView::WebBrowser1_CommandStateChange(int command, bool enable) {
  WebView::ShowCommandState(CommandToolBar, command, enable);
}
