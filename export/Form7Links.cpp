// The viewer's commands: choosing and deleting logs, moving back and
// forward, and following a result link to its chapter.
#include <QToolButton>

#include "app/Form1.h"
#include "app/Module1.h"
#include "export/Form7.h"
#include "export/WebView.h"
#include "platform/Dialogs.h"
#include "platform/FileListBox.h"
#include "platform/PictureBox.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "platform/UserFile.h"
#include "platform/PlainToolTip.h"
#include "search/LogLink.h"
#include "search/LoweredText.h"
#include "search/TextSearch.h"

using namespace Twips;

void Form7::connectEvents() {
  connect(File1, &FileListBox::itemClicked, this, &Form7::File1_Click);
  connect(File1, &FileListBox::mouseMoved, this, &Form7::File1_MouseMove);
  connect(Command1, &QToolButton::clicked, this, &Form7::Command1_Click);
  for (int i = 0; i < 2; ++i) {
    connect(PictureFilScrollH[i], &PictureBox::clicked, this, [this, i] { PictureFilScrollH_Click(i); });
    connect(CommandToolBar[i], &QToolButton::clicked, this, [this, i] { CommandToolBar_Click(i); });
  }
  connect(Check1, &QToolButton::clicked, this, &Form7::Check1_Click);
  connect(WebBrowser1, &WebView::StatusTextChange, this, &Form7::WebBrowser1_StatusTextChange);
  connect(WebBrowser1, &WebView::CommandStateChange, this, &Form7::WebBrowser1_CommandStateChange);
  connect(WebBrowser1, &WebView::BeforeNavigate2, this, &Form7::WebBrowser1_BeforeNavigate2);
}

void Form7::ShowLogView() {
  for (QWidget* shown : {static_cast<QWidget*>(WebBrowser1), static_cast<QWidget*>(CommandToolBar[0]),
                         static_cast<QWidget*>(CommandToolBar[1]), static_cast<QWidget*>(Check1)})
    shown->show();
}

// The log view takes the whole height again.
void Form7::HideChapterView() {
  setHeight(WebBrowser1, Height(this) - Top(WebBrowser1));
  WebBrowser2->hide();
}

// A chapter page of an earlier search does not stay under a new one.
void Form7::ShowSearchPage(const QString& page, const QString& logsFolder) {
  HideChapterView();
  WebBrowser1->Navigate(page);
  ShowWindow();
  File1->setPath(logsFolder);
  ShowLogView();
}

void Form7::File1_Click() {
  const QString name = File1->fileName();
  if (File1->count() == 0 || name.isEmpty()) return;
  HideChapterView();
  SkipNextNavigate = true;
  ShowLogView();
  WebBrowser1->Navigate(File1->path() + u'/' + name);
}

void Form7::File1_MouseMove() {
  const QString name = File1->fileName();
  if (!name.isEmpty()) setPlainToolTip(*File1, name);
}

void Form7::Command1_Click() {
  if (File1->count() == 0) return;
  const QString name = File1->fileName();
  if (name.isEmpty()) {
    MsgBox(QStringLiteral("Select a File first"));
    return;
  }
  if (MsgBox(QStringLiteral("Delete Selected File?"), MsgButtons::YesNo, Dialogs::kDefaultTitle, MsgIcon::Critical) !=
      MsgAnswer::Yes)
    return;
  // The entry itself goes, never what a link of that name points to.
  const QString path = File1->path() + u'/' + name;
  if (const FileResult removed = TextFiles::removeOwn(path); !removed.ok())
    reportUndeletable(path, removed.error);
  File1->refresh();
}

// Widening the list to the left brings the end of long names into view.
void Form7::PictureFilScrollH_Click(int index) {
  if (index == 1)
    place(File1, -0.5 * FileListWidth, Top(File1), 1.5 * FileListWidth, Height(File1));
  else
    place(File1, 0, Top(File1), FileListWidth, Height(File1));
}

void Form7::CommandToolBar_Click(int index) {
  HideChapterView();
  SkipNextNavigate = true;
  if (index == 0)
    WebBrowser1->GoBack();
  else
    WebBrowser1->GoForward();
}

void Form7::Check1_Click() { WebBrowser1->setFocus(); }

void Form7::WebBrowser1_StatusTextChange(const QString& text) { LastStatusText = text; }

void Form7::WebBrowser1_CommandStateChange(int command, bool enable) {
  WebView::ShowCommandState(CommandToolBar, command, enable);
}

// The link is read from the last hovered link's target: the page's path,
// "#", the heading, "!" and the search text. The navigation itself goes on.
void Form7::WebBrowser1_BeforeNavigate2() {
  if (WebBrowser1->isHidden()) return;
  if (SkipNextNavigate) {
    SkipNextNavigate = false;
    return;
  }
  const std::optional<QString> anchor = LogLink::anchorOf(LastStatusText, WebBrowser1->LocationPath());
  if (!anchor) return;
  const std::optional<LogLink::Target> target = LogLink::parse(*anchor);
  if (!target) {
    MsgBox(QStringLiteral("This link cannot be followed: it names no search text after the chapter."));
    return;
  }
  if (Check1->isChecked())
    LocateChapter(target->heading);
  else
    ShowChapterMatches(target->heading, target->searchText);
}

void Form7::ShowChapterMatches(const QString& heading, const QString& searchText) {
  const QString page = Module1::appFile(QStringLiteral("TmpSearch.html"));
  const QByteArray bytes = TextSearch::chapterMatchPage(LoweredText::ofLoadedText(), heading, searchText);
  if (!writeOwnFile(page, bytes, TextFiles::Durability::Scratch)) return;
  WebBrowser2->Navigate(page);
  WebBrowser2->show();
  SplitViewerBrowsers();
}

// A heading no line of the text has changes nothing.
void Form7::LocateChapter(const QString& heading) {
  const int line = LoweredText::ofLoadedText().headingLine(heading);
  if (line == 0) return;
  main_.pLineNo = line;
  main_.pGetDataFromFilePerPage();
  showMinimized();
  // Without a window manager nothing minimises the viewer: the main window
  // comes in front of it then.
  main_.raise();
  main_.activateWindow();
}
