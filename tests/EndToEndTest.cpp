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
#include <functional>
#include <memory>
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
// window is up; true when it was seen to come and go.
bool waitForMainWindow(const QTemporaryDir& folder) {
  const QString unpacked = folder.filePath("~HolyBible");
  bool sawUnpacked = false;
  for (int i = 0; i < 300 && (!sawUnpacked || QFileInfo(unpacked).isFile()); ++i) {
    sawUnpacked = sawUnpacked || QFileInfo(unpacked).isFile();
    QThread::msleep(20);
  }
  QThread::msleep(500);
  return sawUnpacked && !QFileInfo::exists(unpacked);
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
  endNormally(*process);

  EXPECT_EQ(readFileBytes(folder.filePath("Lumivar.ini")), QByteArray("[Settings]\r\nForm1WS=2\r\n"));
  EXPECT_EQ(readFileBytes(folder.filePath("BookmarksLumivar.dat")), bookmarks);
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

}  // namespace
