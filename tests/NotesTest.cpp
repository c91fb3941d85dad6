/*
 * Tests the notes editor Form3 against its file in a temporary folder: mNotes loads the file and
 * CommandSave_Click writes it. An unedited text saves back byte for byte, whatever its line ends.
 * An edited text saves with CR LF after every line, and an empty one saves by deleting the file.
 * Text outside Windows-1252 is named in an OK/Cancel dialog, and a failed write is reported. A
 * file changed on disk since it was read is overwritten only on the user's Yes. Each case builds
 * its own TempAppFolder and ScriptedDialogs; answers scripts the replies and shown records each
 * dialog.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <optional>

#include "documents/Form3.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempAppFolder.h"

namespace {

const QString kNotes = QStringLiteral("NotesLumivar.Dat");

// What the editor holds, no-break spaces included, lines joined with "\n".
QString shownText(const Form3& editor) {
  // toRawText keeps U+00A0, which toPlainText would turn into a space. It separates blocks with
  // U+2029, mapped here to "\n".
  return editor.Text1->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// A std::nullopt in before or after means no file exists at that point.
struct Notes {
  const char* name;
  std::optional<QByteArray> before;  // the file when the editor opens
  QString shown;                     // the editor's text
  std::optional<QByteArray> after;   // the file after Save
};

TEST(Notes, OpenSaveAndOpenAgain) {
  // A lone CR, a lone LF, no final break or a doubled last CR LF all come back unchanged, because
  // the text is saved unedited. A final line end adds no shown line: "un\r\ndeux\r\n\r\n" shows as
  // "un\ndeux\n". Bytes E9 and A0 are read as Windows-1252 é and a no-break space.
  const std::vector<Notes> cases = {
      {"no file", std::nullopt, "", std::nullopt},
      {"one line", QByteArray("abc\r\n"), "abc", QByteArray("abc\r\n")},
      {"made elsewhere, no final break", QByteArray("abc"), "abc", QByteArray("abc")},
      {"a lone CR and a lone LF", QByteArray("un\rdeux\ntrois\r\r\n"), "un\ndeux\ntrois\n", QByteArray("un\rdeux\ntrois\r\r\n")},
      {"an empty file", QByteArray(""), "", QByteArray("")},
      {"a line end alone", QByteArray("\r\n"), "", QByteArray("\r\n")},
      {"lines and an empty last line", QByteArray("un\r\ndeux\r\n\r\n"), "un\ndeux\n", QByteArray("un\r\ndeux\r\n\r\n")},
      {"Windows-1252", QByteArray("caf\xE9\xA0!\r\n"), QString::fromUtf8("café\u00A0!"), QByteArray("caf\xE9\xA0!\r\n")},
  };
  // Each case opens, saves unchanged and reopens. The reopened editor must show the same text, and
  // no step may raise a dialog.
  for (const Notes& notes : cases) {
    TempAppFolder folder;
    ScriptedDialogs dialogs;
    if (notes.before) folder.write(kNotes, *notes.before);
    Form3 editor;
    editor.mNotes();
    EXPECT_EQ(shownText(editor), notes.shown) << notes.name;
    editor.CommandSave_Click();
    // Existence is checked apart from the bytes, because the value_or comparison alone would treat
    // a missing file like an empty one.
    EXPECT_EQ(folder.exists(kNotes), notes.after.has_value()) << notes.name;
    EXPECT_EQ(folder.read(kNotes), notes.after.value_or(QByteArray())) << notes.name;
    Form3 reopened;
    reopened.mNotes();
    EXPECT_EQ(shownText(reopened), notes.shown) << notes.name;
    EXPECT_TRUE(dialogs.shown.empty()) << notes.name;
  }
}

TEST(Notes, TypedTextIsSavedWithCrLf) {
  const std::vector<std::pair<QString, QByteArray>> cases = {
      {"abc", "abc\r\n"},
      {"un\ndeux", "un\r\ndeux\r\n"},
      {"\n\nfin\n", "\r\n\r\nfin\r\n\r\n"},
  };
  // Lines go in as key presses with Return between them. "\n\nfin\n" splits into "", "", "fin", ""
  // and saves as four lines, each ending in CR LF.
  for (const auto& [typed, bytes] : cases) {
    TempAppFolder folder;
    Form3 editor;
    editor.mNotes();
    const QStringList lines = typed.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(editor.Text1, Qt::Key_Return);
      QTest::keyClicks(editor.Text1, lines[i]);
    }
    QTest::mouseClick(editor.CommandSave, Qt::LeftButton);
    EXPECT_EQ(folder.read(kNotes), bytes) << typed.toStdString();
  }
}

// Once changed, the text is written with CR LF throughout, the lone line
// ends the file had included.
TEST(Notes, AnEditedTextIsSavedWithCrLfThroughout) {
  TempAppFolder folder;
  ScriptedDialogs dialogs;
  folder.write(kNotes, "un\rdeux\ntrois");
  Form3 editor;
  editor.mNotes();
  editor.Text1->moveCursor(QTextCursor::End);
  QTest::keyClicks(editor.Text1, "!");
  // Adding "!" makes the text differ from the file, so every line end, lone CR and LF included,
  // becomes CR LF, and a final one is added.
  editor.CommandSave_Click();
  EXPECT_EQ(folder.read(kNotes), "un\r\ndeux\r\ntrois!\r\n");
  // Typed back as it was, the file is as it was too.
  QTest::keyClick(editor.Text1, Qt::Key_Backspace);
  editor.CommandSave_Click();
  EXPECT_EQ(folder.read(kNotes), "un\rdeux\ntrois");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(Notes, EmptySaveDeletesTheFileOrDoesNothing) {
  // With or without a file before, saving an empty text must leave the folder with no entries at
  // all and raise no dialog.
  for (const bool fileBefore : {true, false}) {
    TempAppFolder folder;
    ScriptedDialogs dialogs;
    if (fileBefore) folder.write(kNotes, "vieux\r\n");
    Form3 editor;
    editor.mNotes();
    editor.Text1->clear();
    editor.CommandSave_Click();
    EXPECT_FALSE(folder.exists(kNotes));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_TRUE(dialogs.shown.empty());
  }
}

TEST(Notes, TextTheFileCannotHoldIsNamedAndSavedOnlyOnOk) {
  struct Case {
    MsgAnswer answer;
    std::optional<QByteArray> after;
  };
  for (const Case& c : {Case{MsgAnswer::Cancel, QByteArray("avant\r\n")}, Case{MsgAnswer::OK, QByteArray("?? ? ?? \xE9\r\n")}}) {
    TempAppFolder folder;
    ScriptedDialogs dialogs;
    dialogs.answers = {c.answer};
    folder.write(kNotes, "avant\r\n");
    Form3 editor;
    editor.Text1->setPlainText(QStringLiteral("αβ → 😀 é"));
    editor.CommandSave_Click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OKCancel);
    // The prompt names the unheld characters apart, space-separated, and leaves é out.
    EXPECT_TRUE(dialogs.shown[0].prompt.contains(QStringLiteral("α β → 😀")));
    EXPECT_FALSE(dialogs.shown[0].prompt.contains(u'é'));
    EXPECT_EQ(folder.read(kNotes), *c.after);
  }
}

TEST(Notes, FailedSaveIsReported) {
  TempAppFolder folder;
  ScriptedDialogs dialogs;
  ASSERT_TRUE(QDir(folder.path()).mkdir(kNotes));  // a folder where the file should go
  Form3 editor;
  editor.Text1->setPlainText("abc");
  editor.CommandSave_Click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  // The report must carry the full path of the file that could not be written.
  EXPECT_TRUE(dialogs.shown[0].prompt.contains(folder.file(kNotes)));
}

// A line another program added while the notes were open is never lost
// without a word: the user saves over it, takes the file as it now is, or
// leaves both.
TEST(Notes, AFileChangedSinceItWasOpenedIsSavedOverOnlyWhenTheUserSaysSo) {
  TempAppFolder folder;
  ScriptedDialogs dialogs;
  folder.write(kNotes, "mes notes\r\n");
  Form3 editor;
  editor.mNotes();
  // The editor's text is changed, then different content is written to the file behind the
  // editor's back.
  editor.Text1->setPlainText(QStringLiteral("mes notes\nune ligne d'ici"));
  const QByteArray outside("mes notes\r\nune ligne d'ailleurs\r\n");
  folder.write(kNotes, outside);

  // Cancel leaves the file with the outside line and the editor with its own text.
  dialogs.answers = {MsgAnswer::Cancel};
  editor.CommandSave_Click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].prompt.startsWith("The notes file \"" + folder.file(kNotes) +
                                                  "\" was changed by another program"));
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(folder.read(kNotes), outside);
  EXPECT_EQ(shownText(editor), QStringLiteral("mes notes\nune ligne d'ici"));

  // No makes the editor take the file as it now is, and the file is left alone.
  dialogs.answers = {MsgAnswer::No};
  editor.CommandSave_Click();
  EXPECT_EQ(folder.read(kNotes), outside);
  EXPECT_EQ(shownText(editor), QStringLiteral("mes notes\nune ligne d'ailleurs"));

  // Taken as it now is, the file saves without a question.
  editor.Text1->appendPlainText(QStringLiteral("et d'ici"));
  // Clearing the record makes the check count only this save's dialogs.
  dialogs.shown.clear();
  editor.CommandSave_Click();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(folder.read(kNotes), "mes notes\r\nune ligne d'ailleurs\r\net d'ici\r\n");

  folder.write(kNotes, "autre\r\n");
  // The file is changed outside again, and Yes overwrites it with the editor's text.
  dialogs.answers = {MsgAnswer::Yes};
  editor.CommandSave_Click();
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(folder.read(kNotes), "mes notes\r\nune ligne d'ailleurs\r\net d'ici\r\n");
}

// The file taken as another program left it is the file the editor opened:
// saved without a change, its lone line ends stay.
TEST(Notes, AFileTakenAsItNowIsSavesBackByteForByte) {
  TempAppFolder folder;
  ScriptedDialogs dialogs;
  folder.write(kNotes, "avant\r\n");
  Form3 editor;
  editor.mNotes();
  folder.write(kNotes, "un\rdeux\nfin");
  // Answering No reloads the mixed line ends. Saving that text unedited then writes the bytes back
  // as they were, and the second save asks nothing, so there is one dialog in all.
  dialogs.answers = {MsgAnswer::No};
  editor.CommandSave_Click();
  EXPECT_EQ(shownText(editor), QStringLiteral("un\ndeux\nfin"));
  editor.CommandSave_Click();
  EXPECT_EQ(folder.read(kNotes), "un\rdeux\nfin");
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
