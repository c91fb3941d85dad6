// The main window's load, activation and close handling.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include "app/Form1.h"
#include "app/Module1.h"
#include "app/Moduleini.h"
#include "app/ScratchFiles.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/MenuBar.h"
#include "chrome/ScrollBar.h"
#include "corpus/CorpusTitle.h"
#include "export/HtmlView.h"
#include "export/WebView.h"
#include "platform/Dialogs.h"
#include "platform/EmbeddedResources.h"
#include "platform/EndProgram.h"
#include "platform/FolderAccess.h"
#include "platform/InstanceLock.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "search/SearchLogsFolder.h"
#include "search/SearchPanel.h"

namespace {

const QString kUnwritableFolderMessage = QStringLiteral(
    "Program must not be run from a CD or a Non Directly Writable Media in order to Create Folders and Save Files "
    "for Search, Bookmark, and Mark-Up. Program will End.");

// Read-only media keep the program's own sentence; any other cause (a
// shared folder of another user's) is said as it is. Both name the folder
// and the system's reason.
QString unwritableFolderMessage(const QString& folder, const FolderAccess::Answer& access) {
  if (access.outcome == FolderAccess::Answer::Outcome::ReadOnlyMedium)
    return kUnwritableFolderMessage + QStringLiteral("\n\nThe folder \"%1\" cannot be written: %2.").arg(folder, access.reason);
  return QStringLiteral("Lumivar cannot create folders and save files for Search, Bookmark, and Mark-Up in \"%1\": "
                        "%2. Program will End.")
      .arg(folder, access.reason);
}

// Started without the folder's lock, the reader runs without the guarantee
// that no second one shares its files; the user is told so once the folder
// has proved writable.
void ReportMissingInstanceLock() {
  const QString reason = InstanceLock::unavailableReason();
  if (reason.isEmpty()) return;
  MsgBox(QStringLiteral("The lock file \"%1\" cannot be made: %2. Lumivar runs without it: do not start it a second "
                        "time from this folder, or the two would overwrite each other's bookmarks and search history.")
             .arg(InstanceLock::lockFile(Module1::AppFolder), reason));
}

}  // namespace

// A program folder where nothing can be saved (read-only media, another
// user's folder) ends the program before anything is written, even when it
// already holds the working folders; something else standing in the search
// logs' place only keeps logs from being saved, so the reader runs on.
bool Form1::CreateWorkingFolders() {
  Module1::MarkupsFolder = Module1::appFile(QStringLiteral("Markups"));
  QString unusable = Module1::AppFolder;
  FolderAccess::Answer access = FolderAccess::forWriting(Module1::AppFolder);
  if (access.writable() && !TextFiles::folderExists(Module1::MarkupsFolder) && !QDir().mkdir(Module1::MarkupsFolder)) {
    unusable = Module1::MarkupsFolder;
    const bool inTheWay = QFileInfo::exists(unusable) || QFileInfo(unusable).isSymLink();
    access = {FolderAccess::Answer::Outcome::Refused,
              inTheWay ? FolderAccess::whatIsInTheWay(unusable) : QStringLiteral("it could not be made")};
  }
  const SearchLogsFolder::Made logs = access.writable() ? SearchLogsFolder::make() : SearchLogsFolder::Made{};
  if (logs.outcome == SearchLogsFolder::Made::Outcome::Unwritable) {
    unusable = SearchLogsFolder::path();
    access = {FolderAccess::Answer::Outcome::Refused, QStringLiteral("it could not be made")};
  }
  if (!access.writable()) {
    MsgBox(unwritableFolderMessage(unusable, access));
    endProgram();
    return false;
  }
  if (logs.outcome == SearchLogsFolder::Made::Outcome::InTheWay) MsgBox(SearchLogsFolder::inTheWayMessage(logs.reason));
  return true;
}

void Form1::Form_Load() {
  if (!CreateWorkingFolders()) return;
  ReportMissingInstanceLock();
  Html->WebBrowser1->Navigate(QStringLiteral("about:blank"));
  const QString title = EmbeddedResources::string101();
  LabelTitle->setText(title);
  LabelTitle->adjustSize();
  LabelTitle1->setText(title);
  LabelTitle1->adjustSize();
  setWindowTitle(CorpusTitle::shortTitle(title));
  Menus->BuildMenuRows();
  Scrolling->Timer3->setInterval(Scrolling->DelayBoxValue());
  pLineNo = 1;
  FindFromLine = 1;
  TrackTop = static_cast<float>(Twips::Top(Scrolling->PictureScroll[2]));
  PageFontSize = 12;
  PictureMessages->setFontName(QStringLiteral("Times New Roman"));
  PictureMessages->setFontSize(PageFontSize);
  PictureMessages->show();
  Bookmarks->Load();
  Search->ReadSearchHistoryFile();
  if (QFileInfo::exists(Moduleini::SettingsFile())) Moduleini::ReadSettings(*this);
  LayoutWindow();
  ComputePageMetrics();
  pGetDataFromFilePerPage();
}

void Form1::Form_Activate() {
  PaintDecoration();
  if (FirstActivationDone) return;
  LayoutWindow();
  ComputePageMetrics();
  Menus->ApplySavedTextSize();
  // The reader starts on the page, so the keys move it at once.
  PictureMessages->setFocus();
  FirstActivationDone = true;
}

void Form1::Form_QueryUnload() { Moduleini::SaveSettings(*this); }

void Form1::Form_Unload() {
  ScratchFiles::remove(Module1::AppFolder);
  Bookmarks->Unload();
  Search->WriteSearchHistoryFile();
  endProgram();
}
