// The commands behind the menu panel rows.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "app/Form1.h"
#include "app/Form4.h"
#include "app/Forms.h"
#include "app/Module1.h"
#include "documents/Form2.h"
#include "documents/Form3.h"
#include "platform/Dialogs.h"
#include "platform/ProgramLauncher.h"
#include "platform/TextFiles.h"

namespace {

#ifdef Q_OS_WIN
const QString kQuillboxProgram = QStringLiteral("Quillbox.exe");
#else
const QString kQuillboxProgram = QStringLiteral("Quillbox");
#endif

}  // namespace

void Form1::ImageMenu_Click(int index) {
  if (OpenMenuIndex == 999) return;
  const QString caption = Label7[index]->text();
  if (caption.isEmpty() || caption == QLatin1String("Text Size")) return;
  CloseMenus();
  if (caption == QLatin1String("Copy Text to Clipboard")) {
    mCopySelectedTexttoClipboard_Click();
  } else if (caption == QLatin1String("Notes")) {
    delete NotesWindow;
    mNotes_Click();
  } else if (caption == QLatin1String("Jump to Quillbox")) {
    JumpToQuillbox();
  } else if (caption == QLatin1String("About")) {
    mAbout_Click();
  } else if (caption == QLatin1String("Search Logs")) {
    ShowSearchLogs();
  } else if (caption == QLatin1String("Scroll")) {
    StartAutoScroll();
  } else if (caption == QLatin1String("Our Lady of Orvanne")) {
    delete DocumentsWindow;
    mOverviewofOrvanne_Click();
  } else if (caption == QLatin1String("Our Lady Messages")) {
    delete DocumentsWindow;
    ShowMessagesDocument();
  } else if (caption == QLatin1String("Save to HTML File")) {
    mSaveMessagestoHTMLFile_Click();
  } else if (caption == QLatin1String("Save to Text File")) {
    mSaveMessagestoTextFile_Click();
  }
}

void Form1::JumpToQuillbox() {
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

void Form1::mAbout_Click() {
  Module1::CorpusLoaded = true;
  if (Forms::form4Loaded()) delete &Forms::form4();
  QCoreApplication::processEvents();
  Form4& about = Forms::form4();
  about.Timer2->start();
  about.ShowModal();
}

void Form1::mNotes_Click() {
  if (!NotesWindow) NotesWindow = new Form3();
  NotesWindow->mNotes();
}

void Form1::mOverviewofOrvanne_Click() {
  if (!DocumentsWindow) DocumentsWindow = new Form2();
  DocumentsWindow->mOverviewofOrvanne_Click();
}

void Form1::ShowMessagesDocument() {
  if (!DocumentsWindow) DocumentsWindow = new Form2();
  DocumentsWindow->ShowMessagesDocument();
}
