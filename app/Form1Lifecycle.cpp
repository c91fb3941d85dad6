// The main window's load, activation and close handling.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QLabel>
#include <QTimer>

#include "app/Form1.h"
#include "app/Module1.h"
#include "app/Moduleini.h"
#include "app/QuotedField.h"
#include "corpus/CorpusTitle.h"
#include "export/WebView.h"
#include "platform/Dialogs.h"
#include "platform/EmbeddedResources.h"
#include "platform/EndProgram.h"
#include "platform/LineReader.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"

namespace {

const QString kBookmarksFile = QStringLiteral("BookmarksLumivar.dat");
const QString kSearchHistoryFile = QStringLiteral("SearchLumivar.dat");
constexpr int kShortestSavedHistory = 4;

const QString kUnwritableFolderMessage = QStringLiteral(
    "Program must not be run from a CD or a Non Directly Writable Media in order to Create Folders and Save Files "
    "for Search, Bookmark, and Mark-Up. Program will End.");

}  // namespace

bool Form1::CreateWorkingFolders() {
  Module1::MarkupsFolder = Module1::appFile(QStringLiteral("Markups"));
  for (const QString& folder : {Module1::MarkupsFolder, Module1::appFile(QStringLiteral("SearchLogs"))}) {
    if (!TextFiles::folderExists(folder) && !QDir().mkdir(folder)) {
      MsgBox(kUnwritableFolderMessage);
      endProgram();
      return false;
    }
  }
  return true;
}

void Form1::Form_Load() {
  if (!CreateWorkingFolders()) return;
  WebBrowser1->Navigate(QStringLiteral("about:blank"));
  const QString title = EmbeddedResources::string101();
  LabelTitle->setText(title);
  LabelTitle->adjustSize();
  LabelTitle1->setText(title);
  LabelTitle1->adjustSize();
  setWindowTitle(CorpusTitle::shortTitle(title));
  OpenMenuIndex = 999;
  BuildMenuRows();
  Timer3->setInterval(DelayBoxValue());
  BookmarkClicksOff = false;
  pLineNo = 1;
  FindFromLine = 1;
  TrackTop = static_cast<float>(Twips::Top(PictureScroll[2]));
  PageFontSize = 12;
  PictureMessages->setFontName(QStringLiteral("Times New Roman"));
  PictureMessages->setFontSize(PageFontSize);
  PictureMessages->show();
  ReadBookmarksFile();
  ReadSearchHistoryFile();
  if (TextFiles::exists(Moduleini::SettingsFile())) Moduleini::ReadSettings(*this);
  LayoutWindow();
  ComputePageMetrics();
  pGetDataFromFilePerPage();
}

void Form1::ReadBookmarksFile() {
  const QString path = Module1::appFile(kBookmarksFile);
  if (!TextFiles::exists(path)) return;
  QStringList entries;
  if (!LineReader::readFile(path, entries, LineReader::Nul::IsText)) {
    MsgBox(QFile(path).errorString());
    return;
  }
  List2->addItems(entries);
}

void Form1::ReadSearchHistoryFile() {
  QFile file(Module1::appFile(kSearchHistoryFile));
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    MsgBox(file.errorString());
    return;
  }
  Text2->setPlainText(TextFiles::withLf(QuotedField::decode(file.readAll())));
}

void Form1::Form_Activate() {
  PaintDecoration();
  if (FirstActivationDone) return;
  LayoutWindow();
  ComputePageMetrics();
  int index = 0;
  if (!TextFiles::exists(Moduleini::SettingsFile()) || TextSize == QLatin1String("Small")) {
    mSmall_Click();
  } else if (TextSize == QLatin1String("Medium")) {
    mMedium_Click();
    index = 1;
  } else if (TextSize == QLatin1String("Large")) {
    mLarge_Click();
    index = 2;
  }
  PlaceTextSizeCheck(index);
  // The reader starts on the page, so the keys move it at once.
  PictureMessages->setFocus();
  FirstActivationDone = true;
}

void Form1::Form_QueryUnload() { Moduleini::SaveSettings(*this); }

void Form1::Form_Unload() {
  TextFiles::removeMatching(Module1::AppFolder, QStringLiteral("View"));
  TextFiles::removeMatching(Module1::AppFolder, QStringLiteral("tmp"));
  BookmarkClicksOff = true;
  WriteBookmarksFile();
  WriteSearchHistoryFile();
  endProgram();
}

void Form1::WriteBookmarksFile() {
  const QString path = Module1::appFile(kBookmarksFile);
  if (List2->count() == 0) {
    TextFiles::remove(path);
    return;
  }
  QStringList entries;
  for (int i = 0; i < List2->count(); ++i) entries << List2->item(i)->text();
  TextFiles::writeLines(path, entries);
}

void Form1::WriteSearchHistoryFile() {
  const QString path = Module1::appFile(kSearchHistoryFile);
  const QString history = TextFiles::withCrLf(Text2->toPlainText());
  if (history.size() < kShortestSavedHistory) {
    TextFiles::remove(path);
    return;
  }
  TextFiles::writeBytes(path, QuotedField::encode(history));
}
