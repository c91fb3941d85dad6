// The commands behind the menu panel rows.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "app/Form1.h"
#include "app/Form4.h"
#include "app/Forms.h"
#include "app/Module1.h"
#include "chrome/MenuPanels.h"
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
// The helper program's file name depends on the platform; appFile resolves it against the
// program's own folder.
const QString kQuillboxProgram = QStringLiteral("Quillbox.exe");
#else
const QString kQuillboxProgram = QStringLiteral("Quillbox");
#endif

}  // namespace

void Form1::ImageMenu_Click(int index) {
  // The open panel and the row together choose the command, and a row with no command does
  // nothing.
  const std::optional<MenuCommand> command = MenuPanels::commandAt(OpenMenuIndex, index);
  // Text Size opens its sizes under the pointer; a click on it does nothing more.
  if (!command || *command == MenuCommand::TextSize) return;
  // The panels close before the command runs, so anything the command opens is not shown under an
  // open panel.
  CloseMenus();
  // Notes and the documents open anew, over everything else.
  if (*command == MenuCommand::Notes) delete NotesWindow;
  if (*command == MenuCommand::OverviewDocument || *command == MenuCommand::MessagesDocument) delete DocumentsWindow;
  switch (*command) {
    case MenuCommand::CopyText: Selection->mCopySelectedTexttoClipboard_Click(); break;
    case MenuCommand::SaveHtml: Html->mSaveMessagestoHTMLFile_Click(); break;
    case MenuCommand::SaveText: Html->mSaveMessagestoTextFile_Click(); break;
    case MenuCommand::Notes: mNotes_Click(); break;
    case MenuCommand::JumpToQuillbox: JumpToQuillbox(); break;
    case MenuCommand::About: mAbout_Click(); break;
    case MenuCommand::TextSize: break;
    // SearchLogs, Scroll and MessagesDocument go to members of this form and its panels rather
    // than to a _Click handler.
    case MenuCommand::SearchLogs: Search->ShowSearchLogs(); break;
    case MenuCommand::Scroll: StartAutoScroll(); break;
    case MenuCommand::OverviewDocument: mOverviewofOrvanne_Click(); break;
    case MenuCommand::MessagesDocument: ShowMessagesDocument(); break;
  }
}

void Form1::JumpToQuillbox() {
  const QString program = Module1::appFile(kQuillboxProgram);
  // When the file is missing the user is told where it belongs, and nothing is started.
  if (!TextFiles::exists(program)) {
    MsgBox(QStringLiteral("Quillbox.exe Not Found. Download Quillbox (Notes Management Freeware) from the Web Site and "
                          "put a Copy in the same Folder where you are running the Lumivar."),
           MsgButtons::OK, QStringLiteral("Quillbox - Notes Management Freeware"));
    return;
  }
  // The wait cursor covers only the start call, and restoreOverrideCursor pairs with the single
  // setOverrideCursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ProgramLauncher::startProgram(program);
  QApplication::restoreOverrideCursor();
}

void Form1::mAbout_Click() {
  // CorpusLoaded is set before the About form is built, for every opening of it.
  Module1::CorpusLoaded = true;
  // A loaded About form is deleted so that Forms::form4 builds a new one; processEvents lets
  // queued events run between the two.
  if (Forms::form4Loaded()) delete &Forms::form4();
  QCoreApplication::processEvents();
  Form4& about = Forms::form4();
  // The form's timer is started before ShowModal, because ShowModal does not return until the form
  // closes.
  about.Timer2->start();
  about.ShowModal();
}

void Form1::mNotes_Click() {
  // The notes window is created the first time it is needed and reused after that.
  if (!NotesWindow) NotesWindow = new Form3();
  NotesWindow->mNotes();
}

void Form1::mOverviewofOrvanne_Click() {
  // The overview and the messages document share one DocumentsWindow, created by whichever of them
  // is asked for first.
  if (!DocumentsWindow) DocumentsWindow = new Form2();
  DocumentsWindow->mOverviewofOrvanne_Click();
}

void Form1::ShowMessagesDocument() {
  if (!DocumentsWindow) DocumentsWindow = new Form2();
  DocumentsWindow->ShowMessagesDocument();
}
