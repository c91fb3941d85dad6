// The user's files under hostile conditions: unreadable, huge, not files at
// all, or a disk that is full. Nothing may be lost, emptied or hang.
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>

#include "app/Moduleini.h"
#include "bookmarks/BookmarkItems.h"
#include "documents/Form3.h"
#include "platform/Twips.h"
#include "tests/support/FullDisk.h"
#include "tests/support/MainWindowFixture.h"

namespace {

using HostileFilesTest = MainWindowFixture;

enum class Unreadable { TooLarge, Pipe, Folder };

// Makes the named file of the folder exist but impossible to read.
void makeUnreadable(const TempAppFolder& folder, const QString& name, Unreadable kind) {
  const QString path = folder.file(name);
  switch (kind) {
    case Unreadable::TooLarge: {
      QFile file(path);  // sparse: takes no room on disk
      ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(100LL * 1024 * 1024 * 1024));
      break;
    }
    case Unreadable::Pipe: ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
    case Unreadable::Folder: ASSERT_TRUE(QDir(folder.path()).mkdir(name)); break;
  }
}

// What the test can compare of a file it must not read whole.
QString fingerprint(const QString& path) {
  const QFileInfo info(path);
  return QStringLiteral("%1 %2 %3 %4").arg(info.isFile()).arg(info.isDir()).arg(info.size()).arg(
      info.lastModified().toMSecsSinceEpoch());
}

bool anyPromptNames(const ScriptedDialogs& dialogs, const QString& name) {
  for (const auto& box : dialogs.shown)
    if (box.prompt.contains(name)) return true;
  return false;
}

TEST_F(HostileFilesTest, UnreadableFilesAreReportedAtStartAndLeftAsTheyWereAtExit) {
  const std::vector<std::pair<const char*, Unreadable>> cases = {
      {"BookmarksLumivar.dat", Unreadable::TooLarge}, {"SearchLumivar.dat", Unreadable::Pipe},
      {"BookmarksLumivar.dat", Unreadable::Pipe},     {"Lumivar.ini", Unreadable::TooLarge},
      {"Lumivar.ini", Unreadable::Pipe},              {"SearchLumivar.dat", Unreadable::Folder},
  };
  for (const auto& [name, kind] : cases) {
    TempAppFolder fresh;
    ScriptedDialogs boxes;
    makeUnreadable(fresh, name, kind);
    const QString before = fingerprint(fresh.file(name));
    openWindow();
    EXPECT_TRUE(anyPromptNames(boxes, fresh.file(name))) << name;
    // Something new to save, which must not replace what was never read.
    BookmarkItems::append(*form->List2, "new~new");
    form->Text2->setPlainText("new history");
    boxes.shown.clear();
    form->Form_QueryUnload();
    form->Form_Unload();
    EXPECT_EQ(fingerprint(fresh.file(name)), before) << name;
    EXPECT_TRUE(anyPromptNames(boxes, fresh.file(name))) << name;
    form.reset();
  }
}

TEST_F(HostileFilesTest, AFullDiskAtExitKeepsEveryFileAndSaysSo) {
  const QByteArray settings = "[Settings]\r\nForm1WS=2\r\nTxtSze=Medium\r\n";
  const QByteArray bookmarks = "one~one\r\n";
  const QByteArray history = "\"old search\"\r\n";
  folder.write("Lumivar.ini", settings);
  folder.write("BookmarksLumivar.dat", bookmarks);
  folder.write("SearchLumivar.dat", history);
  openWindow();
  BookmarkItems::append(*form->List2, "two~two");
  form->Text2->setPlainText("new search");
  {
    FullDisk full;
    form->Form_QueryUnload();
    form->Form_Unload();
  }
  EXPECT_EQ(folder.read("Lumivar.ini"), settings);
  EXPECT_EQ(folder.read("BookmarksLumivar.dat"), bookmarks);
  EXPECT_EQ(folder.read("SearchLumivar.dat"), history);
  for (const char* name : {"Lumivar.ini", "BookmarksLumivar.dat", "SearchLumivar.dat"})
    EXPECT_TRUE(anyPromptNames(dialogs, folder.file(name))) << name;
  EXPECT_EQ(programEnds, 1);
}

TEST_F(HostileFilesTest, HugeBookmarkLinesAreShownShortAndWrittenBackWhole) {
  QByteArray bookmarks;
  for (char c : {'a', 'b', 'c', 'd', 'e'}) bookmarks += QByteArray(1 << 20, c) + "\r\n";
  folder.write("BookmarksLumivar.dat", bookmarks);
  openWindow();
  ASSERT_EQ(form->List2->count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_LE(form->List2->item(i)->text().size(), BookmarkItems::kShownCharacters);
  form->Form_Unload();
  EXPECT_EQ(folder.read("BookmarksLumivar.dat"), bookmarks);
}

TEST_F(HostileFilesTest, SearchHistoryKeepsItsNoBreakSpaces) {
  const QByteArray history = "\"gr\xE2" "ce\xA0" "et paix\r\namour\"\r\n";
  folder.write("SearchLumivar.dat", history);
  openWindow();
  form->Form_Unload();
  EXPECT_EQ(folder.read("SearchLumivar.dat"), history);
}

TEST_F(HostileFilesTest, NotesThatCannotBeReadAreNeverSavedOver) {
  makeUnreadable(folder, "NotesLumivar.Dat", Unreadable::TooLarge);
  const QString before = fingerprint(folder.file("NotesLumivar.Dat"));
  Form3 editor;
  editor.mNotes();
  EXPECT_TRUE(anyPromptNames(dialogs, folder.file("NotesLumivar.Dat")));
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
    editor.CommandSave_Click();
  }
  EXPECT_EQ(folder.read("NotesLumivar.Dat"), "old notes\r\n");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].prompt.contains(folder.file("NotesLumivar.Dat")));
}

}  // namespace
