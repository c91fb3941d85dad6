// The user's files under hostile conditions: unreadable, huge, not files at
// all, or a disk that is full. Nothing may be lost, emptied or hang.
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <functional>
#include <random>

#include "app/Moduleini.h"
#include "app/QuotedField.h"
#include "bookmarks/BookmarkItems.h"
#include "bookmarks/BookmarksPanel.h"
#include "documents/Form3.h"
#include "platform/TextBoxText.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "search/SearchPanel.h"
#include "tests/support/FullDisk.h"
#include "tests/support/MainWindowFixture.h"

namespace {

using HostileFilesTest = MainWindowFixture;

// The three ways makeUnreadable leaves a file present but impossible to read: a huge sparse file,
// a named pipe, or a folder under the file's name.
enum class Unreadable { TooLarge, Pipe, Folder };

// Makes the named file of the folder exist but impossible to read.
void makeUnreadable(const TempAppFolder& folder, const QString& name, Unreadable kind) {
  const QString path = folder.file(name);
  switch (kind) {
    case Unreadable::TooLarge: {
      QFile file(path);  // sparse: takes no room on disk
      // Both the open and a resize to 100 GiB (100 × 1024³ bytes) must succeed; a failed ASSERT
      // here returns only from this helper, not from the calling test.
      ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(100LL * 1024 * 1024 * 1024));
      break;
    }
    // A named pipe with mode 0600; opening it to read would block until a writer appears, which is
    // the hang the tests must not meet.
    case Unreadable::Pipe: ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
    case Unreadable::Folder: ASSERT_TRUE(QDir(folder.path()).mkdir(name)); break;
  }
}

// What the test can compare of a file it must not read whole.
QString fingerprint(const QString& path) {
  // Only metadata is compared (file and folder flags, size and modification time in milliseconds),
  // so a 100 GiB file or a pipe is never opened.
  const QFileInfo info(path);
  return QStringLiteral("%1 %2 %3 %4").arg(info.isFile()).arg(info.isDir()).arg(info.size()).arg(
      info.lastModified().toMSecsSinceEpoch());
}

// Used with full paths, so it proves that a message names the file and not only its kind.
bool anyPromptNames(const ScriptedDialogs& dialogs, const QString& name) {
  for (const auto& box : dialogs.shown)
    if (box.prompt.contains(name)) return true;
  return false;
}

TEST_F(HostileFilesTest, UnreadableFilesAreReportedAtStartAndLeftAsTheyWereAtExit) {
  // Names repeat with different kinds, so each file meets more than one way of being unreadable.
  const std::vector<std::pair<const char*, Unreadable>> cases = {
      {"BookmarksLumivar.dat", Unreadable::TooLarge}, {"SearchLumivar.dat", Unreadable::Pipe},
      {"BookmarksLumivar.dat", Unreadable::Pipe},     {"Lumivar.ini", Unreadable::TooLarge},
      {"Lumivar.ini", Unreadable::Pipe},              {"SearchLumivar.dat", Unreadable::Folder},
  };
  for (const auto& [name, kind] : cases) {
    // Each case gets its own folder and dialog recorder, and the checks below read from these, so
    // no case sees another's files or prompts.
    TempAppFolder fresh;
    ScriptedDialogs boxes;
    makeUnreadable(fresh, name, kind);
    // Taken before the window opens, so any change made by the start or the exit shows up as a
    // difference.
    const QString before = fingerprint(fresh.file(name));
    openWindow();
    EXPECT_TRUE(anyPromptNames(boxes, fresh.file(name))) << name;
    // Something new to save, which must not replace what was never read.
    BookmarkItems::append(*form->Bookmarks->List2, "new~new");
    form->Search->Text2->setPlainText("new history");
    // The prompts from start are cleared, so the check after exit proves that the exit reported
    // the file again.
    boxes.shown.clear();
    form->Form_QueryUnload();
    form->Form_Unload();
    // Exit must leave the unread file exactly as it was, even though new bookmark and history text
    // is waiting to be saved.
    EXPECT_EQ(fingerprint(fresh.file(name)), before) << name;
    EXPECT_TRUE(anyPromptNames(boxes, fresh.file(name))) << name;
    // The window is destroyed inside the loop, so the next case's openWindow starts a fresh one.
    form.reset();
  }
}

TEST_F(HostileFilesTest, AFullDiskAtExitKeepsEveryFileAndSaysSo) {
  const QByteArray settings = "[Settings]\r\nForm1WS=2\r\nTxtSze=Medium\r\n";
  const QByteArray bookmarks = "one~one\r\ntwo~two\r\n";
  const QByteArray history = "\"old search\"\r\n";
  folder.write("Lumivar.ini", settings);
  folder.write("BookmarksLumivar.dat", bookmarks);
  folder.write("SearchLumivar.dat", history);
  openWindow();
  form->Search->Text2->setPlainText("new search");
  {
    // The full disk is scoped to this block, so the reads below happen after it is gone.
    FullDisk full;
    // A bookmark change that cannot be saved is tried again at exit.
    form->Bookmarks->List2->setCurrentRow(0);
    form->Bookmarks->mDeleteSelected_Click();
    form->Form_QueryUnload();
    form->Form_Unload();
  }
  // Each file keeps its old bytes, although every save failed.
  EXPECT_EQ(folder.read("Lumivar.ini"), settings);
  EXPECT_EQ(folder.read("BookmarksLumivar.dat"), bookmarks);
  EXPECT_EQ(folder.read("SearchLumivar.dat"), history);
  for (const char* name : {"Lumivar.ini", "BookmarksLumivar.dat", "SearchLumivar.dat"})
    EXPECT_TRUE(anyPromptNames(dialogs, folder.file(name))) << name;
  // The program still ends exactly once.
  EXPECT_EQ(programEnds, 1);
}

TEST_F(HostileFilesTest, HugeBookmarkLinesAreShownShortAndWrittenBackWhole) {
  QByteArray bookmarks;
  // Three lines of 1 << 20 = 1,048,576 bytes plus CR LF, 3,145,734 bytes in all, under the 4 MB
  // bookmarks limit named in a later test.
  for (char c : {'a', 'b', 'c'}) bookmarks += QByteArray(1 << 20, c) + "\r\n";
  folder.write("BookmarksLumivar.dat", bookmarks);
  openWindow();
  ASSERT_EQ(form->Bookmarks->List2->count(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_LE(form->Bookmarks->List2->item(i)->text().size(), BookmarkItems::kShownCharacters);
  form->Form_Unload();
  // Unload writes back the whole lines, not the shortened text shown in the list.
  EXPECT_EQ(folder.read("BookmarksLumivar.dat"), bookmarks);
}

TEST_F(HostileFilesTest, SearchHistoryKeepsItsNoBreakSpaces) {
  // The literal is split because 'c' and 'e' are hex digits: "\xE2ce" would be read as one escape.
  // The history spans two lines inside its quotes and must come back unchanged.
  const QByteArray history = "\"gr\xE2" "ce\xA0" "et paix\r\namour\"\r\n";
  folder.write("SearchLumivar.dat", history);
  openWindow();
  form->Form_Unload();
  EXPECT_EQ(folder.read("SearchLumivar.dat"), history);
}

// Any history file, through the window's start and exit, twice: the second
// exit writes what the first wrote (nothing drifts from one start to the
// next), the next start shows what the box held, and a history of one
// quoted field whose line ends are all CR LF comes back byte for byte.
TEST_F(HostileFilesTest, AnyHistoryFileSettlesAfterOneStartAndExit) {
  // NUL is built as QByteArray(1, '\0') because a "\0" literal, read as a C string, would be
  // empty.
  const std::vector<QByteArray> pieces = {"a", "\xE9", "\xA0", "\x81", "\r", "\n", "\r\n", " ", "\"", QByteArray(1, '\0'), "Z"};
  // A fixed seed of 26 makes the 24 rounds the same on every run, so a failure repeats.
  std::mt19937 random(26);
  for (int round = 0; round < 24; ++round) {
    QByteArray bytes = "\"";
    // Zero to eleven pieces follow the opening quote.
    const int length = static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) bytes += pieces[random() % pieces.size()];
    // Only half the rounds close the field with a quote and CR LF; the rest leave it open.
    if (random() % 2) bytes += "\"\r\n";
    // The percent-encoded bytes keep the failure message readable despite control characters and
    // NUL.
    const std::string context = bytes.toPercentEncoding().toStdString();
    folder.write("SearchLumivar.dat", bytes);
    openWindow();
    const QString shown = textBoxText(*form->Search->Text2);
    form->Form_Unload();
    // nullopt means the exit wrote no file, as distinct from an empty one.
    const std::optional<QByteArray> first =
        folder.exists("SearchLumivar.dat") ? std::optional(folder.read("SearchLumivar.dat")) : std::nullopt;
    openWindow();
    // The second start shows what the first start showed, or nothing at all if the first exit
    // wrote no file.
    EXPECT_EQ(textBoxText(*form->Search->Text2), first ? shown : QString()) << context;
    form->Form_Unload();
    const std::optional<QByteArray> second =
        folder.exists("SearchLumivar.dat") ? std::optional(folder.read("SearchLumivar.dat")) : std::nullopt;
    // The second exit must write the same bytes as the first, or again write nothing.
    EXPECT_EQ(second, first) << context;
    const std::optional<QString> history = QuotedField::decode(bytes);
    // The regex matches a CR not followed by LF or an LF not preceded by CR, so crLfOnly holds
    // only when every line end is a full CR LF.
    const bool crLfOnly = history && !history->contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n")));
    // Only a history of at least four characters whose bytes are exactly its own encoding must
    // come back byte for byte; every other history only has to settle.
    if (crLfOnly && history->size() >= 4 && bytes == QuotedField::encode(*history)) {
      EXPECT_EQ(first, bytes) << context;
    }
    form.reset();
    // Removing the file keeps any one round's output from reaching the next.
    QFile::remove(folder.file("SearchLumivar.dat"));
  }
}

TEST_F(HostileFilesTest, NotesThatCannotBeReadAreNeverSavedOver) {
  // A 100 GiB sparse notes file, far over the 256 KB notes limit the later tests check.
  makeUnreadable(folder, "NotesLumivar.Dat", Unreadable::TooLarge);
  const QString before = fingerprint(folder.file("NotesLumivar.Dat"));
  Form3 editor;
  editor.mNotes();
  EXPECT_TRUE(anyPromptNames(dialogs, folder.file("NotesLumivar.Dat")));
  // Typed text and empty text are both tried, so even an empty save may not replace the unread
  // file.
  for (const QString& text : {QStringLiteral("typed"), QString()}) {
    dialogs.shown.clear();
    editor.Text1->setPlainText(text);
    editor.CommandSave_Click();
    EXPECT_EQ(fingerprint(folder.file("NotesLumivar.Dat")), before);
  }
}

TEST_F(HostileFilesTest, NotesSavedOnAFullDiskKeepTheOldFileAndSaySo) {
  folder.write("NotesLumivar.Dat", "old notes\r\n");
  Form3 editor;
  editor.mNotes();
  editor.Text1->setPlainText("new notes");
  {
    FullDisk full;
    // The save runs under the full disk; the checks below run after it is gone.
    editor.CommandSave_Click();
  }
  EXPECT_EQ(folder.read("NotesLumivar.Dat"), "old notes\r\n");
  // Exactly one prompt, and it must name the notes file.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].prompt.contains(folder.file("NotesLumivar.Dat")));
}

}  // namespace

// Each kind of file at its limit opens without a word; one byte more is
// refused, naming the file and its size, and left as it is.
TEST_F(HostileFilesTest, AFileOverItsLimitIsRefusedNamingItsSize) {
  // One entry is 100 'x', '~', 100 'y' and CR LF: 203 bytes.
  const QByteArray entry = QByteArray(100, 'x') + '~' + QByteArray(100, 'y') + "\r\n";
  struct Case {
    const char* name;
    qint64 limit;
    std::function<QByteArray(qint64)> bytesOfSize;  // a file of that kind with that many bytes
    // The sizes written as the refusal message must print them, at the limit and one byte over.
    const char* limitText;
    const char* overText;
  };
  // A history file of the given size is a quote, size - 4 letters, a quote and CR LF, so its
  // length comes out exact.
  const std::vector<Case> cases = {
      {"NotesLumivar.Dat", TextFiles::kNotesFileLimit, [](qint64 size) { return QByteArray(size, 'n'); }, "256 KB",
       "256.1 KB"},
      {"SearchLumivar.dat", TextFiles::kHistoryFileLimit,
       [](qint64 size) { return '"' + QByteArray(size - 4, 'h') + "\"\r\n"; }, "256 KB", "256.1 KB"},
      {"BookmarksLumivar.dat", TextFiles::kBookmarksFileLimit,
       [&](qint64 size) {
         // Whole entries first, then the rest less 2 filled with 'z' and a final CR LF; for a size
         // of 1000 that is 4 entries (812 bytes), 186 'z' and CR LF.
         return entry.repeated(size / entry.size()) + QByteArray(size % entry.size() - 2, 'z') + "\r\n";
       },
       "4 MB", "4.1 MB"},
  };
  for (const Case& c : cases) {
    // Each kind of file is tried exactly at its limit and one byte over.
    for (const qint64 size : {c.limit, c.limit + 1}) {
      TempAppFolder fresh;
      ScriptedDialogs boxes;
      const QByteArray bytes = c.bytesOfSize(size);
      // Checks that the builder made a file of exactly the wanted size.
      ASSERT_EQ(bytes.size(), size) << c.name;
      fresh.write(c.name, bytes);
      openWindow();
      // A notes editor is opened too, so the notes file is read along with the window's own files.
      Form3 notes;
      notes.mNotes();
      QStringList prompts;
      for (const auto& box : boxes.shown) prompts << box.prompt;
      const bool over = size > c.limit;
      // Over the limit there is exactly one prompt, naming the path, the file's size and the
      // limit; at the limit there is none.
      EXPECT_EQ(prompts, over ? QStringList{QStringLiteral("The file \"%1\" cannot be read: it is %2, larger than the "
                                                           "%3 this file may hold.")
                                                .arg(fresh.file(c.name), c.overText, c.limitText)}
                              : QStringList())
          << c.name;
      // After exit the file must be unchanged, whether it was read or refused.
      form->Form_Unload();
      EXPECT_EQ(fresh.read(c.name), bytes) << c.name;
      form.reset();
    }
  }
}

TEST_F(HostileFilesTest, TextOverItsFilesLimitIsNotSavedAndTheOldFileStays) {
  folder.write("NotesLumivar.Dat", "old notes\r\n");
  folder.write("SearchLumivar.dat", "\"old history\"\r\n");
  Form3 editor;
  editor.mNotes();
  editor.Text1->setPlainText(QString(TextFiles::kNotesFileLimit - 1, u'n'));  // with its CR LF: one byte over
  // Refused, so the old notes stay.
  editor.CommandSave_Click();
  openWindow();
  form->Search->Text2->setPlainText(QString(TextFiles::kHistoryFileLimit - 3, u'h'));  // with its quotes and CR LF
  form->Form_Unload();
  QStringList prompts;
  for (const auto& box : dialogs.shown) prompts << box.prompt;
  const QString refusal = QStringLiteral(
      "The file \"%1\" cannot be written: it would be 256.1 KB, larger than the 256 KB this file may hold.");
  // Exactly two refusals, the notes first and then the history, in the order the saves ran.
  EXPECT_EQ(prompts,
            (QStringList{refusal.arg(folder.file("NotesLumivar.Dat")), refusal.arg(folder.file("SearchLumivar.dat"))}));
  EXPECT_EQ(folder.read("NotesLumivar.Dat"), "old notes\r\n");
  EXPECT_EQ(folder.read("SearchLumivar.dat"), "\"old history\"\r\n");
}
