// The commands behind the menu panel rows. A row of another part (copy,
// saves, search logs, scrolling) runs that part's command; the Notes and
// documents windows are the window's, since the paste opens the notes and
// the window closes them when it goes.
#include <QApplication>
#include <QTimer>

#include "app/Form1.h"
#include "app/Form4.h"
#include "app/Forms.h"
#include "app/Module1.h"
#include "chrome/MenuBar.h"
#include "chrome/ScrollBar.h"
#include "documents/Form2.h"
#include "documents/Form3.h"
#include "export/HtmlView.h"
#include "platform/Dialogs.h"
#include "platform/ProgramLauncher.h"
#include "platform/TextFiles.h"
#include "search/SearchPanel.h"
#include "selection/PageSelection.h"

namespace {

#ifdef Q_OS_WIN
const QString kQuillboxProgram = QStringLiteral("Quillbox.exe");
#else
const QString kQuillboxProgram = QStringLiteral("Quillbox");
#endif

}  // namespace

void MenuBar::ImageMenu_Click(int index) {
  const std::optional<MenuCommand> command = MenuPanels::commandAt(OpenMenuIndex, index);
  // Text Size opens its sizes under the pointer; a click on it does nothing more.
  if (!command || *command == MenuCommand::TextSize) return;
  CloseMenus();
  // Notes and the documents open anew, over everything else.
  if (*command == MenuCommand::Notes) delete window_.NotesWindow;
  if (*command == MenuCommand::OverviewDocument || *command == MenuCommand::MessagesDocument)
    delete window_.DocumentsWindow;
  switch (*command) {
    case MenuCommand::CopyText: window_.Selection->mCopySelectedTexttoClipboard_Click(); break;
    case MenuCommand::SaveHtml: window_.Html->mSaveMessagestoHTMLFile_Click(); break;
    case MenuCommand::SaveText: window_.Html->mSaveMessagestoTextFile_Click(); break;
    case MenuCommand::Notes: mNotes_Click(); break;
    case MenuCommand::JumpToQuillbox: JumpToQuillbox(); break;
    case MenuCommand::About: mAbout_Click(); break;
    case MenuCommand::TextSize: break;
    case MenuCommand::SearchLogs: window_.Search->ShowSearchLogs(); break;
    case MenuCommand::Scroll: window_.Scrolling->StartAutoScroll(); break;
    case MenuCommand::OverviewDocument: mOverviewofOrvanne_Click(); break;
    case MenuCommand::MessagesDocument: ShowMessagesDocument(); break;
  }
}

void MenuBar::JumpToQuillbox() {
  const QString program = Module1::appFile(kQuillboxProgram);
  if (!TextFiles::exists(program)) {
    MsgBox(QStringLiteral("Quillbox.exe Not Found. Download Quillbox (Notes Management Freeware) from the Web Site and "
                          "put a Copy in the same Folder where you are running the Lumivar."),
           MsgButtons::OK, QStringLiteral("Quillbox - Notes Management Freeware"));
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ProgramLauncher::startProgram(program);
  QApplication::restoreOverrideCursor();
}

void MenuBar::mAbout_Click() {
  Module1::CorpusLoaded = true;
  if (Forms::form4Loaded()) delete &Forms::form4();
  QCoreApplication::processEvents();
  Form4& about = Forms::form4();
  about.Timer2->start();
  about.ShowModal();
}

void MenuBar::mNotes_Click() {
  if (!window_.NotesWindow) window_.NotesWindow = new Form3();
  window_.NotesWindow->mNotes();
}

void MenuBar::mOverviewofOrvanne_Click() {
  if (!window_.DocumentsWindow) window_.DocumentsWindow = new Form2();
  window_.DocumentsWindow->mOverviewofOrvanne_Click();
}

void MenuBar::ShowMessagesDocument() {
  if (!window_.DocumentsWindow) window_.DocumentsWindow = new Form2();
  window_.DocumentsWindow->ShowMessagesDocument();
}
