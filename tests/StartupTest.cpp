/*
 * Exercises start-up and shut-down: Form4's timer-driven loader and splash, Form1's load and
 * unload, folder creation, the instance lock, and the bookmark and search-history files. Tests use
 * the fixture's temporary program folder, recorded dialogs and count of program ends. Fatal paths
 * swap the end-program handler for one that throws ProgramEnded, so the ending call can be caught.
 * Failures are staged by placing a file, pipe, link or folder where the program wants to create
 * something, by removing write rights, or by a private read-only bind mount. Tests that change the
 * shared Module1::Text or CorpusLoaded put them back afterwards.
 */
#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/Form4.h"
#include "app/Forms.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/MenuBar.h"
#include "corpus/CorpusLoader.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "app/Module1.h"
#include "platform/EndProgram.h"
#include "platform/InstanceLock.h"
#include "platform/ShapeBox.h"
#include "search/SearchPanel.h"
#include "tests/support/MainWindowFixture.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using StartupTest = MainWindowFixture;

TEST_F(StartupTest, UnwritableProgramFolderEndsBeforeWritingAnything) {
  // A file named "Markups" makes the folder impossible to create, as on a
  // read-only medium (also when the tests run as root).
  folder.write("Markups", "");
  // Throwing stops the load at the exact point where the program would end, so nothing after that
  // point runs.
  setEndProgramHandler([] { throw ProgramEnded{}; });
  Form4 splash;
  splash.Form_Load();
  // Timer1_Timer drives the loader, which must reach the folder check and end there.
  EXPECT_THROW(splash.Timer1_Timer(), ProgramEnded);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Lumivar cannot create folders and save files for Search, Bookmark, and Mark-Up "
                                     "in \"" + folder.file("Markups") +
                                         "\": a file of that name is in the way. Program will End.");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(dialogs.shown[0].title, "Lumivar");
  // Only the blocking file remains, so nothing was created or written before the end.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"Markups"}));
}

namespace {

// The rights of an ordinary user without a share in the folder: nobody's,
// while the tests run as root (who may write anywhere), otherwise the
// folder's own write permission taken away.
class WithoutWriteRights {
 public:
  // As root, the group is switched before the user, because once the effective user is no longer 0
  // the group can no longer be changed. asRoot_ records whether both switches succeeded. Otherwise
  // the folder becomes 0555: readable and enterable by all, writable by none.
  explicit WithoutWriteRights(const QString& folder) : folder_(QFile::encodeName(folder)) {
    if (::geteuid() == 0)
      asRoot_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    else
      ::chmod(folder_.constData(), 0555);
  }
  // Works in reverse order: the user goes back to 0 first, since only then may the group be
  // changed back. The return values are not checked. Without root, the folder gets owner-only
  // rights 0700 again.
  ~WithoutWriteRights() {
    if (asRoot_) {
      [[maybe_unused]] const int user = ::seteuid(0);
      [[maybe_unused]] const int group = ::setegid(0);
    } else if (::geteuid() != 0) {
      ::chmod(folder_.constData(), 0700);
    }
  }

 private:
  // Encoded path kept so the destructor can chmod it back.
  QByteArray folder_;
  bool asRoot_ = false;
};

// The folder read-only for this test's thread alone, as on a CD or a
// read-only mount: a read-only bind mount in a mount namespace of its own.
// False where the system allows none (not root).
bool mountReadOnly(const QString& folder) {
  // The steps run in order. A new mount namespace is made for the calling thread. All mounts are
  // made private recursively so later changes do not spread outside it. The folder is bind-mounted
  // onto itself, and that bind is then remounted read-only, since a bind cannot be made read-only
  // by the call that creates it. The first step that fails stops the chain and gives false.
  const QByteArray path = QFile::encodeName(folder);
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

QStringList entriesOf(const TempAppFolder& folder) {
  // System is included so that pipes and other special files are also listed.
  return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

}  // namespace

// A whole program folder copied to read-only media (its working folders
// already there) and a folder of another user's: told at start, naming the
// folder and the system's reason, before anything is written.
TEST_F(StartupTest, AFolderThatCannotBeWrittenIsToldAtStartWithItsReason) {
  // The working folders and a bookmark file already exist, so the load has nothing to create and
  // must still refuse the folder.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Markups"));
  ASSERT_TRUE(QDir(folder.path()).mkdir("SearchLogs"));
  folder.write("BookmarksLumivar.dat", "Un~Au commencement\r\n");
  const QStringList before = entriesOf(folder);
  setEndProgramHandler([] { throw ProgramEnded{}; });
  {
    // Scoped so that the rights come back before the listing is compared and before the fixture
    // cleans the folder.
    WithoutWriteRights anotherUser(folder.path());
    Form1 window;
    EXPECT_THROW(window.Form_Load(), ProgramEnded);
  }
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Lumivar cannot create folders and save files for Search, Bookmark, and Mark-Up "
                                     "in \"" + folder.path() + "\": Permission denied. Program will End.");
  EXPECT_EQ(entriesOf(folder), before);

  // Skipped rather than failed where no mount can be made; the permission half above has already
  // run.
  if (!mountReadOnly(folder.path())) GTEST_SKIP() << "no read-only mount can be made here (not root)";
  dialogs.shown.clear();
  {
    Form1 window;
    // A read-only file system gives a different message, with the system reason added after a
    // blank line.
    EXPECT_THROW(window.Form_Load(), ProgramEnded);
  }
  ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt,
            "Program must not be run from a CD or a Non Directly Writable Media in order to Create Folders and Save "
            "Files for Search, Bookmark, and Mark-Up. Program will End.\n\nThe folder \"" + folder.path() +
                "\" cannot be written: Read-only file system.");
  EXPECT_EQ(entriesOf(folder), before);
}

// Only search logs need the folder; the program folder itself is writable.
TEST_F(StartupTest, ASearchLogsThatIsNoFolderIsNamedAndTheReaderRunsOn) {
  struct Case {
    const char* name;
    std::function<void(const TempAppFolder&)> leave;
    QString reason;
  };
  // Each case leaves something other than a folder at SearchLogs. The %1 in the link reason is
  // filled with the fresh folder's path.
  const std::vector<Case> cases = {
      {"a file", [](const TempAppFolder& f) { f.write("SearchLogs", "notes"); }, "a file of that name is in the way"},
      {"a pipe",
       [](const TempAppFolder& f) { mkfifo(QFile::encodeName(f.file("SearchLogs")).constData(), 0600); },
       "a special file of that name is in the way"},
      {"a dangling link", [](const TempAppFolder& f) { QFile::link(f.file("gone"), f.file("SearchLogs")); },
       "it is a link to \"%1/gone\", which does not exist"},
  };
  for (const Case& c : cases) {
    // Each case declares its own TempAppFolder and ScriptedDialogs, and its messages are read from
    // these rather than from the fixture's.
    TempAppFolder fresh;
    ScriptedDialogs boxes;
    c.leave(fresh);
    const QString expected = "The folder \"" + fresh.file("SearchLogs") + "\" cannot be made: " +
                             c.reason.arg(fresh.path()) + ". Search logs cannot be saved until it is moved or removed.";
    // Reset so each case counts only its own program ends.
    programEnds = 0;
    openWindow();
    // The problem is not fatal: there is no end and only one message, first activation still
    // happens, and Markups is still made.
    EXPECT_EQ(programEnds, 0) << c.name;
    ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
    EXPECT_EQ(boxes.shown[0].prompt, expected) << c.name;
    EXPECT_TRUE(form->FirstActivationDone) << c.name;
    EXPECT_TRUE(QDir(fresh.file("Markups")).exists()) << c.name;
    // A search log then cannot be saved, and the same words say why.
    boxes.answers = {MsgAnswer::Yes};
    boxes.inputs = {"parole"};
    form->Search->Text1->setText("parole");
    form->Search->CommandSearch_Click();
    // The middle message belongs to the search itself. The third must repeat the start-up reason
    // word for word.
    ASSERT_EQ(boxes.shown.size(), 3u) << c.name;
    EXPECT_EQ(boxes.shown[2].prompt, expected) << c.name;
    EXPECT_FALSE(QFileInfo(fresh.file("SearchLogs")).isDir()) << c.name;
    // Destroys the window while this case's folder still exists.
    form.reset();
  }
}

TEST_F(StartupTest, ALockThatCannotBeMadeIsNamedAndTheReaderStartsWithoutIt) {
  // A folder with the lock file's name makes acquire report Unavailable.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Lumivar.lock"));
  ASSERT_EQ(InstanceLock::acquire(folder.path()), InstanceLock::Outcome::Unavailable);
  openWindow();
  EXPECT_EQ(programEnds, 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt,
            "The lock file \"" + folder.file("Lumivar.lock") +
                "\" cannot be made: a folder of that name is in the way. Lumivar runs without it: do not start it a "
                "second time from this folder, or the two would overwrite each other's bookmarks and search history.");
  // Start-up still reaches first activation without the lock.
  EXPECT_TRUE(form->FirstActivationDone);
  // Made once the folder is free, the lock leaves nothing more to say.
  QDir(folder.path()).rmdir("Lumivar.lock");
  // Acquired and released again so that the next openWindow takes the lock itself.
  ASSERT_EQ(InstanceLock::acquire(folder.path()), InstanceLock::Outcome::Acquired);
  InstanceLock::release();
  dialogs.shown.clear();
  openWindow();
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StartupTest, LoadCreatesFoldersReadsUserFilesAndDrawsTheFirstPage) {
  // The bookmarks contain an empty line, which must become an empty list item. The history is one
  // quoted field: byte 0xE2 must read as â and its CRLF as a plain newline in Text2.
  folder.write("BookmarksLumivar.dat", "one\r\n\r\ntwo\r\n");
  folder.write("SearchLumivar.dat", "\"gr\xE2" "ce\r\npaix\"\r\n");
  openWindow();
  EXPECT_TRUE(QDir(folder.file("Markups")).exists());
  EXPECT_TRUE(QDir(folder.file("SearchLogs")).exists());
  EXPECT_EQ(form->windowTitle(), "La Sainte Bible");
  EXPECT_EQ(form->Bookmarks->List2->count(), 3);
  EXPECT_EQ(form->Bookmarks->List2->item(1)->text(), "");
  EXPECT_EQ(form->Search->Text2->toPlainText(), QStringLiteral("grâce\npaix"));
  EXPECT_EQ(form->pLineNo, 1);
  EXPECT_EQ(form->PageFontSize, 12);
  EXPECT_TRUE(form->Menus->mSmall->isChecked());
  EXPECT_TRUE(form->FirstActivationDone);
  EXPECT_FALSE(folder.exists("Lumivar.ini"));
}

TEST_F(StartupTest, ExitWritesBookmarksBackUnchangedAndTheHistoryAsOneQuotedField) {
  // The bookmarks include an empty line, a 5000-character line, unusual bytes, a NUL and a lone
  // LF. The explicit length of 27 keeps the NUL. The file must come back byte for byte.
  QByteArray bookmarks = "Evangile de St Jean 3~.Evangile\r\n\r\n" + QByteArray(5000, 'x') + "\r\n";
  bookmarks += QByteArray("odd \x81\x8d\x9d\xff \0 bytes\r\nlone\nLF\r\n", 27);
  folder.write("BookmarksLumivar.dat", bookmarks);
  folder.write("View1.html", "x");
  folder.write("TmpSearch.html", "x");
  openWindow();
  form->Search->Text2->setPlainText(QStringLiteral("lumière\nparole"));
  // Unload ends the program once. It writes the history in Windows-1252 as one quoted field with
  // CRLF and deletes both HTML scratch files.
  form->Form_Unload();
  EXPECT_EQ(programEnds, 1);
  EXPECT_EQ(folder.read("BookmarksLumivar.dat"), bookmarks);
  EXPECT_EQ(folder.read("SearchLumivar.dat"), QByteArray("\"lumi\xE8re\r\nparole\"\r\n"));
  EXPECT_FALSE(folder.exists("View1.html"));
  EXPECT_FALSE(folder.exists("TmpSearch.html"));
}

TEST_F(StartupTest, AnEmptyBookmarkListAndAShortHistoryLeaveNoFile) {
  // An empty, a three-character and a two-character history all leave no history file. With the
  // bookmark list cleared, the bookmark file is removed too.
  for (const QString& history : {QString(), QStringLiteral("abc"), QStringLiteral("a\n")}) {
    folder.write("BookmarksLumivar.dat", "old\r\n");
    folder.write("SearchLumivar.dat", "\"old history\"\r\n");
    openWindow();
    // Yes confirms clearing the list.
    dialogs.answers = {MsgAnswer::Yes};
    form->Bookmarks->mClearList_Click();
    form->Search->Text2->setPlainText(history);
    form->Form_Unload();
    EXPECT_FALSE(folder.exists("BookmarksLumivar.dat"));
    EXPECT_FALSE(folder.exists("SearchLumivar.dat")) << history.toStdString();
  }
}

TEST_F(StartupTest, AboutBoxNeverRunsTheLoaderAgain) {
  openWindow();
  // Cleared first: the about box must leave it true again while keeping Timer1, the loader's
  // timer, stopped.
  Module1::CorpusLoaded = false;
  // The timer fires inside the event loop that runs while mAbout_Click shows the box, and closes
  // the box so the call can return.
  QTimer::singleShot(300, [] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* about = qobject_cast<Form4*>(window)) {
        EXPECT_TRUE(about->Timer2->isActive());
        EXPECT_FALSE(about->Timer1->isActive());
        EXPECT_EQ(about->windowTitle(), "La Sainte Bible");
        about->close();
      }
  });
  form->Menus->mAbout_Click();
  EXPECT_TRUE(Module1::CorpusLoaded);
}

TEST(SplashWindow, GradientTurnsAt105And45) {
  Form4 splash;
  splash.Form_Load();
  std::vector<int> levels;
  // Each tick moves the level by 10. The first reads 95, rising to 105, falling to 45, then rising
  // again.
  for (int i = 0; i < 14; ++i) {
    splash.Timer2_Timer();
    levels.push_back(static_cast<int>(splash.GlowLevel));
  }
  EXPECT_EQ(levels, std::vector<int>({95, 105, 95, 85, 75, 65, 55, 45, 55, 65, 75, 85, 95, 105}));
}

TEST_F(StartupTest, ALoaderFailureAsksAndCancelEndsTheProgram) {
  // Skipped unless the loaded text fills at least a tenth of DisplayText::kCapacity.
  if (Module1::Text.DisplayLineCount < DisplayText::kCapacity / 10) GTEST_SKIP() << "needs the full text";
  // Copied so the shared text can be put back after the loop empties it.
  const DisplayText loaded = Module1::Text;
  // Cancel ends the program once and OK goes on. Either way the corpus counts as loaded, the
  // loader timer stops, the splash stays shown and no ~HolyBible copy is left.
  for (MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::OK}) {
    Module1::CorpusLoaded = false;
    Module1::Text = DisplayText();
    dialogs.shown.clear();
    dialogs.answers = {answer};
    programEnds = 0;
    // A side panel as wide as the screen leaves a few characters a line:
    // more display lines than the text can hold.
    Twips::setWidth(Forms::form1().PictureFinfBookmark, Screen::sizeTwips().width());
    Form4 splash;
    splash.Form_Load();
    splash.show();
    splash.Timer1_Timer();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt, capacityErrorDescription());
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(programEnds, answer == MsgAnswer::Cancel ? 1 : 0);
    EXPECT_TRUE(Module1::CorpusLoaded);
    EXPECT_FALSE(splash.Timer1->isActive());
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(folder.exists("~HolyBible"));
    // The main form is deleted on each pass so the next pass starts without one.
    delete &Forms::form1();
  }
  Module1::Text = loaded;
}

TEST_F(StartupTest, TheTextLoadsEvenWhenItsUnpackedCopyCannotBeWritten) {
  const DisplayText loaded = Module1::Text;
  Module1::CorpusLoaded = false;
  Module1::Text = DisplayText();
  QDir(folder.path()).mkdir("~HolyBible");  // a folder standing where the copy goes, as on a full disk
  Form4& splash = Forms::form4();  // deletes itself when the loader closes it
  splash.show();
  splash.Timer1_Timer();
  // Loading goes on with no message. The splash is gone, the text matches the earlier load, the
  // main form is shown and the blocking folder is untouched.
  EXPECT_FALSE(Forms::form4Loaded());
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_GT(Module1::Text.DisplayLineCount, 0);
  EXPECT_EQ(Module1::Text.DisplayLines[1], loaded.DisplayLines[1]);
  EXPECT_TRUE(Forms::form1Shown());
  EXPECT_TRUE(QFileInfo(folder.file("~HolyBible")).isDir());
  delete &Forms::form1();
  Module1::Text = loaded;
}

TEST_F(StartupTest, ClosingTheSplashBeforeTheLoaderRanEndsTheProgramEscapeDoesNot) {
  struct Case {
    bool loaded;  // false: the splash at start-up; true: the about box
    int endsAfterEscape;
    int endsAfterClose;
  };
  // Escape never ends the program: it hides only the about box, while the splash stays. Closing
  // ends the program only for the splash, before the corpus has loaded.
  for (const Case& c : {Case{false, 0, 1}, Case{true, 0, 0}}) {
    Module1::CorpusLoaded = c.loaded;
    programEnds = 0;
    // QPointer becomes null if the window deletes itself on close, so the delete below then acts
    // on null.
    QPointer<Form4> window = new Form4();
    window->Form_Load();
    window->show();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(programEnds, c.endsAfterEscape) << c.loaded;
    EXPECT_EQ(window->isVisible(), !c.loaded) << c.loaded;
    window->close();
    EXPECT_EQ(programEnds, c.endsAfterClose) << c.loaded;
    delete window;
  }
  // Reset so later tests see the corpus as not loaded.
  Module1::CorpusLoaded = false;
}

TEST(SplashWindow, Line1RunsAlongTheTopOfTheBottomStripInTheWindowsColour) {
  Form4 splash;
  splash.Form_Load();
  EXPECT_EQ(splash.Line1->parentWidget(), splash.PictureBottom1);
  EXPECT_EQ(splash.Line1->geometry(), QRect(0, 0, splash.PictureBottom1->width(), 1));
  // The line's fill must equal the form's colour at point (10, 10).
  EXPECT_EQ(splash.Line1->fill(), splash.Point(10, 10));
}

TEST(SplashWindow, AnAboutBoxClosedDuringItsOwnTickIsLeftAlone) {
  QPointer<Form4> about = new Form4();
  about->Form_Load();
  about->show();
  // Events run inside the tick; the box goes away there.
  QTimer::singleShot(0, about, [&about] { delete about; });
  about->Timer2_Timer();
  EXPECT_TRUE(about.isNull());
}
