// The search history on any history file, through the main window's
// history box as start-up reads it and exit writes it: an exit without a
// change leaves the file byte for byte; after typing in the box the file
// holds the box's text, which the next start shows again. A file without a
// double quote is reported and never written over.
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

#include "app/Form1.h"
#include "app/Module1.h"
#include "app/QuotedField.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/WindowTarget.h"
#include "platform/Dialogs.h"
#include "platform/TextBoxText.h"
#include "platform/TextFiles.h"
#include "search/SearchPanel.h"

namespace {

// Only the report of a file that is no history may come up.
class ReportsOnly : public Dialogs {
 public:
  MsgAnswer messageBox(const QString&, MsgButtons buttons, const QString&, MsgIcon) override {
    if (buttons != MsgButtons::OK) fuzzFinding("a question came up", __FILE__, __LINE__);
    ++reports;
    return MsgAnswer::OK;
  }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
    fuzzFinding("an input box came up", __FILE__, __LINE__);
  }
  int reports = 0;
};

struct Program {
  QTemporaryDir folder;
  ReportsOnly boxes;
  std::unique_ptr<Form1> window;
};

Program& program() {
  static Program* made = [] {
    offscreenApplication();
    auto* p = new Program;
    Module1::AppFolder = p->folder.path();
    Dialogs::install(&p->boxes);
    return p;
  }();
  return *made;
}

QString historyPath() { return Module1::appFile(QStringLiteral("SearchLumivar.dat")); }

std::optional<QByteArray> historyFile() { return fileIfAny(historyPath()); }

// A start reads the file into a new window's box.
SearchPanel& start(Program& p) {
  p.window = std::make_unique<Form1>();
  p.window->Search->ReadSearchHistoryFile();
  return *p.window->Search;
}

// What exit keeps of a box: nothing when it is too short to be a history.
std::optional<QByteArray> keptFor(const QString& box, const QByteArray& unchanged) {
  if (TextFiles::withCrLf(box).size() < SearchPanel::kShortestSavedHistory) return std::nullopt;
  return unchanged;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Program& p = program();
  FuzzInput input(data, size);
  const QString typed = input.text(FuzzInput::Encoding::Windows1252).remove(u'"');
  const uint8_t where = input.byte();
  const QByteArray bytes = input.rest();
  putFile(historyPath(), bytes);
  p.boxes.reports = 0;

  SearchPanel& panel = start(p);
  const bool isHistory = QuotedField::decode(bytes).has_value();
  FUZZ_CHECK(p.boxes.reports == (isHistory ? 0 : 1));
  const QString shown = textBoxText(*panel.Text2);
  panel.WriteSearchHistoryFile();
  FUZZ_CHECK(historyFile() == (isHistory ? keptFor(shown, bytes) : bytes));

  if (isHistory && historyFile()) {
    // The user types somewhere in the box; exit writes, the next start shows it.
    QTextCursor cursor(panel.Text2->document());
    cursor.setPosition(where % panel.Text2->document()->characterCount());
    cursor.insertText(typed);
    const QString edited = textBoxText(*panel.Text2);
    panel.WriteSearchHistoryFile();
    const QByteArray written = QuotedField::encode(TextFiles::withCrLf(edited));
    FUZZ_CHECK(historyFile() == keptFor(edited, edited == shown ? bytes : written));
    if (edited != shown && historyFile())
      FUZZ_CHECK(textBoxText(*start(p).Text2) == edited);
  }
  p.window.reset();
  QFile::remove(historyPath());
  return 0;
}
