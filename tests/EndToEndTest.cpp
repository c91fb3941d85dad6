// The real program, started in a fresh folder and asked to end as at logout.
#include <gtest/gtest.h>

#include "tests/support/FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A copy of the program in its own folder, started offscreen.
class ProgramCopy {
 public:
  explicit ProgramCopy(const QTemporaryDir& folder) : path_(folder.filePath("lumivar")) {
    if (!QFile::exists(path_)) QFile::copy(QStringLiteral(LUMIVAR_BINARY), path_);
  }

  std::unique_ptr<QProcess> start() const {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(environment);
    process->start(path_, {});
    return process;
  }

 private:
  QString path_;
};

// The unpacked text exists while the splash shows and is gone once the main
// window is up; true when it was seen to come and go. The folder is given
// by its bytes, which need not be UTF-8.
bool waitForMainWindow(const std::filesystem::path& folder) {
  const std::filesystem::path unpacked = folder / "~HolyBible";
  bool sawUnpacked = false;
  for (int i = 0; i < 300 && (!sawUnpacked || std::filesystem::is_regular_file(unpacked)); ++i) {
    sawUnpacked = sawUnpacked || std::filesystem::is_regular_file(unpacked);
    QThread::msleep(20);
  }
  QThread::msleep(500);
  return sawUnpacked && !std::filesystem::exists(unpacked);
}

bool waitForMainWindow(const QTemporaryDir& folder) {
  return waitForMainWindow(std::filesystem::path(QFile::encodeName(folder.path()).toStdString()));
}

void endNormally(QProcess& process) {
  process.terminate();
  ASSERT_TRUE(process.waitForFinished(10000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0);
}

QStringList entriesOf(const QTemporaryDir& folder) {
  QStringList entries =
      QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  entries.sort();
  return entries;
}

TEST(EndToEnd, StartsInAFreshFolderAndEndsKeepingTheUsersFiles) {
  QTemporaryDir folder;
  QTemporaryDir elsewhere;
  const ProgramCopy program(folder);
  const QByteArray bookmarks("Jean 3~.Evangile de St Jean - Chapitre 3\r\n\r\nodd \x81\xff\r\n");
  ASSERT_TRUE(writeFileBytes(folder.filePath("BookmarksLumivar.dat"), bookmarks));
  ASSERT_TRUE(writeFileBytes(folder.filePath("SearchLumivar.dat"), "\"lumi\xE8re\"\r\n"));
  // A link planted where the text is unpacked must not carry it elsewhere.
  ASSERT_TRUE(QFile::link(elsewhere.filePath("planted"), folder.filePath("~HolyBible")));

  const auto process = program.start();
  ASSERT_TRUE(process->waitForStarted(5000));
  EXPECT_TRUE(waitForMainWindow(folder));
  ASSERT_EQ(process->state(), QProcess::Running);
  // A bookmark brought from another computer by a sync client while the reader runs.
  const QByteArray synced = bookmarks + "Ailleurs~Jean 3:16\r\n";
  ASSERT_TRUE(writeFileBytes(folder.filePath("BookmarksLumivar.dat"), synced));
  endNormally(*process);

  EXPECT_EQ(readFileBytes(folder.filePath("Lumivar.ini")), QByteArray("[Settings]\r\nForm1WS=2\r\n"));
  EXPECT_EQ(readFileBytes(folder.filePath("BookmarksLumivar.dat")), synced);
  EXPECT_EQ(readFileBytes(folder.filePath("SearchLumivar.dat")), QByteArray("\"lumi\xE8re\"\r\n"));
  EXPECT_TRUE(QDir(folder.filePath("Markups")).exists());
  EXPECT_TRUE(QDir(folder.filePath("SearchLogs")).exists());
  EXPECT_EQ(entriesOf(folder), QStringList({"BookmarksLumivar.dat", "Lumivar.ini", "Markups", "SearchLogs",
                                            "SearchLumivar.dat", "lumivar"}));
  EXPECT_TRUE(entriesOf(elsewhere).isEmpty());
}

TEST(EndToEnd, ASecondStartInTheSameFolderWritesNothingAndLeavesTheFirstAlone) {
  QTemporaryDir folder;
  const ProgramCopy program(folder);
  ASSERT_TRUE(writeFileBytes(folder.filePath("SearchLumivar.dat"), "\"premier\"\r\n"));
  const auto first = program.start();
  ASSERT_TRUE(first->waitForStarted(5000));
  ASSERT_TRUE(waitForMainWindow(folder));
  const QStringList entries = entriesOf(folder);

  // The second shows why it cannot run and waits for its box to be closed.
  const auto second = program.start();
  ASSERT_TRUE(second->waitForStarted(5000));
  QThread::msleep(1500);
  EXPECT_EQ(second->state(), QProcess::Running);
  EXPECT_EQ(entriesOf(folder), entries);
  second->terminate();
  ASSERT_TRUE(second->waitForFinished(10000));
  EXPECT_EQ(entriesOf(folder), entries);
  EXPECT_EQ(readFileBytes(folder.filePath("SearchLumivar.dat")), "\"premier\"\r\n");

  ASSERT_EQ(first->state(), QProcess::Running);
  endNormally(*first);
  EXPECT_EQ(readFileBytes(folder.filePath("Lumivar.ini")), QByteArray("[Settings]\r\nForm1WS=2\r\n"));
  EXPECT_FALSE(QFileInfo::exists(folder.filePath("Lumivar.lock")));

  // A lock left by a program that was killed does not keep the next one out.
  const auto killed = program.start();
  ASSERT_TRUE(waitForMainWindow(folder));
  killed->kill();
  killed->waitForFinished(5000);
  const auto next = program.start();
  EXPECT_TRUE(waitForMainWindow(folder));
  endNormally(*next);
}

TEST(EndToEnd, AStartRemovesAKilledWritersLeftoversOnlyWhenItHoldsTheFolder) {
  QTemporaryDir folder;
  const ProgramCopy program(folder);
  const QDir dir(folder.path());
  ASSERT_TRUE(dir.mkdir("SearchLogs"));
  for (const char* name : {"BookmarksLumivar.dat.AbCdEf", "SearchLogs/amour.html.QwErTy", "BookmarksLumivar.dat.backup"})
    ASSERT_TRUE(writeFileBytes(dir.filePath(name), "x"));

  const auto first = program.start();
  ASSERT_TRUE(first->waitForStarted(5000));
  ASSERT_TRUE(waitForMainWindow(folder));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("BookmarksLumivar.dat.AbCdEf")));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("SearchLogs/amour.html.QwErTy")));
  EXPECT_EQ(readFileBytes(dir.filePath("BookmarksLumivar.dat.backup")), "x");

  // A second start, refused, leaves the running program's files alone.
  ASSERT_TRUE(writeFileBytes(dir.filePath("Lumivar.ini.MiDwRi"), "being written"));
  const auto second = program.start();
  ASSERT_TRUE(second->waitForStarted(5000));
  QThread::msleep(1500);
  second->terminate();
  ASSERT_TRUE(second->waitForFinished(10000));
  EXPECT_EQ(readFileBytes(dir.filePath("Lumivar.ini.MiDwRi")), "being written");
  endNormally(*first);
}

// Lock files carried from another machine or left by a crash: whatever they
// hold, the program starts, and a link there carries nothing elsewhere.
TEST(EndToEnd, ALeftoverLockFileNeverKeepsTheProgramOut) {
  QTemporaryDir elsewhere;
  const std::vector<std::pair<const char*, std::function<bool(const QString&)>>> leftovers = {
      {"another computer's lock",
       [](const QString& lock) { return writeFileBytes(lock, "4242\nlumivar\nfar-away\n"); }},
      {"a dangling link", [&](const QString& lock) { return QFile::link(elsewhere.filePath("nowhere"), lock); }},
  };
  for (const auto& [name, leave] : leftovers) {
    QTemporaryDir folder;
    const ProgramCopy program(folder);
    ASSERT_TRUE(leave(folder.filePath("Lumivar.lock"))) << name;
    const auto process = program.start();
    ASSERT_TRUE(process->waitForStarted(5000)) << name;
    EXPECT_TRUE(waitForMainWindow(folder)) << name;
    ASSERT_EQ(process->state(), QProcess::Running) << name;
    endNormally(*process);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("Lumivar.lock"))) << name;
    EXPECT_FALSE(QFileInfo(folder.filePath("Lumivar.lock")).isSymLink()) << name;
  }
  EXPECT_TRUE(entriesOf(elsewhere).isEmpty());
}

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeContent(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Folders whose names are not what Qt's UTF-8 view of a name can hold (an
// older system's Latin-1) or that end in a backslash (a letter of a Linux
// name): the user's files are read and written there, the program's own
// leftovers removed there, and nothing is written anywhere else.
TEST(EndToEnd, AFolderNamedInAnotherEncodingOrEndingInABackslashIsUsedAsItIs) {
  for (const std::string& name : {std::string("caf\xE9 lecteur"), std::string("Bible\\")}) {
    QTemporaryDir parent;
    const std::filesystem::path outside(QFile::encodeName(parent.path()).toStdString());
    const std::filesystem::path folder = outside / name;
    ASSERT_TRUE(std::filesystem::create_directory(folder)) << name;
    std::filesystem::copy_file(LUMIVAR_BINARY, folder / "lumivar");
    // Started through a link of a plain name; the system names the program by its real folder.
    ASSERT_EQ(::symlink((folder / "lumivar").c_str(), (outside / "start").c_str()), 0) << name;
    writeContent(folder / "Lumivar.ini", "[Settings]\r\nForm1WS=2\r\nNote=gard\xE9" "e\r\n");
    writeContent(folder / "Viewing plan 2027.txt", "mine");
    writeContent(folder / "View4.html", "left by a crash");

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(QFile::decodeName((outside / "start").c_str()), {});
    ASSERT_TRUE(process.waitForStarted(5000)) << name;
    EXPECT_TRUE(waitForMainWindow(folder)) << name;
    ASSERT_EQ(process.state(), QProcess::Running) << name;
    endNormally(process);

    EXPECT_EQ(contentOf(folder / "Lumivar.ini"), "[Settings]\r\nForm1WS=2\r\nNote=gard\xE9" "e\r\n") << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Markups")) << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "SearchLogs")) << name;
    EXPECT_EQ(contentOf(folder / "Viewing plan 2027.txt"), "mine") << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "View4.html")) << name;
    EXPECT_EQ(namesIn(outside), (std::set<std::string>{name, "start"})) << name;
  }
  for (const char* name : {"/Lumivar.ini", "/Markups", "/SearchLogs", "/Lumivar.lock"})
    EXPECT_FALSE(std::filesystem::exists(name)) << name;
}

}  // namespace
