// The notes window on any notes file: it shows what the file holds (every
// line end a line break), a Save without a change leaves the file byte for
// byte, and after an edit the file holds the editor's text, which the
// window shows again when opened anew. No box ever comes up: what a file
// gave can always be saved.
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

#include "app/Module1.h"
#include "documents/Form3.h"
#include "documents/NotesFile.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/WindowTarget.h"
#include "platform/Dialogs.h"
#include "platform/TextBoxText.h"

namespace {

class NoBoxes : public Dialogs {
 public:
  MsgAnswer messageBox(const QString&, MsgButtons, const QString&, MsgIcon) override {
    fuzzFinding("a box came up", __FILE__, __LINE__);
  }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
    fuzzFinding("an input box came up", __FILE__, __LINE__);
  }
};

const QString& folder() {
  static const QString path = [] {
    offscreenApplication();
    static NoBoxes boxes;
    Dialogs::install(&boxes);
    static QTemporaryDir dir;
    return dir.path();
  }();
  return path;
}

std::optional<QByteArray> notesFile() { return fileIfAny(NotesFile::path()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module1::AppFolder = folder();
  FuzzInput input(data, size);
  const QString typed = input.text(FuzzInput::Encoding::Windows1252);
  const uint8_t where = input.byte();
  const QByteArray bytes = input.rest();
  putFile(NotesFile::path(), bytes);

  {
    Form3 editor;
    editor.mNotes();
    FUZZ_CHECK(textBoxText(*editor.Text1) == NotesFile::editorText(bytes));
    editor.CommandSave_Click();
    FUZZ_CHECK(notesFile() == bytes);

    // The user types somewhere in the text and saves again.
    QTextCursor cursor(editor.Text1->document());
    cursor.setPosition(where % (editor.Text1->document()->characterCount()));
    cursor.insertText(typed);
    const QString edited = textBoxText(*editor.Text1);
    editor.CommandSave_Click();
    const std::optional<QByteArray> saved = notesFile();
    if (edited == NotesFile::editorText(bytes)) {
      FUZZ_CHECK(saved == bytes);
    } else if (edited.isEmpty()) {
      FUZZ_CHECK(!saved);
    } else {
      FUZZ_CHECK(saved == NotesFile::fileBytes(edited));
      Form3 reopened;
      reopened.mNotes();
      FUZZ_CHECK(textBoxText(*reopened.Text1) == edited);
    }
  }
  QFile::remove(NotesFile::path());
  return 0;
}
