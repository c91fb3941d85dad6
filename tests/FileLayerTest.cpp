#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/InstanceLock.h"
#include "platform/TextFiles.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FullDisk.h"

namespace {

using Outcome = TextFiles::ReadResult::Outcome;

QStringList entriesOf(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(FileLayer, ReadsRegularFilesOnlyUnderTheirLimit) {
  QTemporaryDir dir;
  ASSERT_TRUE(writeFileBytes(dir.filePath("ten"), "0123456789"));
  ASSERT_TRUE(writeFileBytes(dir.filePath("eleven"), "0123456789A"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero")));
  ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("dangling")));
  QFile huge(dir.filePath("huge"));  // sparse: takes no room on disk
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(100LL * 1024 * 1024 * 1024));
  huge.close();

  struct Case {
    const char* name;
    qint64 limit;
    Outcome outcome;
  };
  const std::vector<Case> cases = {
      {"ten", 10, Outcome::Read},          {"eleven", 10, Outcome::Failed},
      {"missing", 10, Outcome::Missing},   {"dangling", 10, Outcome::Missing},
      {"folder", 10, Outcome::Failed},     {"pipe", 10, Outcome::Failed},
      {"zero", 10, Outcome::Failed},       {"huge", TextFiles::kUserFileLimit, Outcome::Failed},
  };
  for (const Case& c : cases) {
    const TextFiles::ReadResult result = TextFiles::readBytes(dir.filePath(c.name), c.limit);
    EXPECT_EQ(result.outcome, c.outcome) << c.name;
    if (c.outcome == Outcome::Read) {
      EXPECT_EQ(result.bytes, "0123456789");
    }
    if (c.outcome == Outcome::Failed) {
      EXPECT_FALSE(result.error.isEmpty()) << c.name;
      EXPECT_FALSE(result.error.contains("Unknown error")) << c.name;
    }
  }
}

// Root reads every file, so as root the read is tried as another user.
TEST(FileLayer, FileWithoutReadPermissionIsAFailureWithItsReason) {
  QTemporaryDir dir;
  const QString path = dir.filePath("locked");
  ASSERT_TRUE(writeFileBytes(path, "x"));
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther));
  ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
  const auto deniedRead = [&] {
    const TextFiles::ReadResult result = TextFiles::readBytes(path);
    return result.failed() && result.error.contains("ermission");
  };
  if (geteuid() != 0) {
    EXPECT_TRUE(deniedRead());
    return;
  }
  const pid_t child = fork();
  if (child == 0) {
    const bool nobody = setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
    _exit(nobody && deniedRead() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(FileLayer, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  QTemporaryDir dir;
  const QString path = dir.filePath("BookmarksLumivar.dat");
  ASSERT_TRUE(writeFileBytes(path, "old entry\r\n"));
  {
    FullDisk full;
    for (const QByteArray& bytes : {QByteArray("new"), QByteArray(1 << 20, 'x')}) {
      const FileResult result = TextFiles::writeBytes(path, bytes);
      EXPECT_FALSE(result.ok());
      EXPECT_FALSE(result.error.contains("Unknown error")) << result.error.toStdString();
    }
    for (const auto durability : {TextFiles::Durability::Synced, TextFiles::Durability::Scratch})
      EXPECT_FALSE(TextFiles::writeOwnBytes(dir.filePath("View1.html"), "page", durability).ok());
  }
  EXPECT_EQ(readFileBytes(path), "old entry\r\n");
  EXPECT_EQ(entriesOf(dir), QStringList{"BookmarksLumivar.dat"});

  ASSERT_TRUE(QDir(dir.path()).mkdir("Lumivar.ini"));  // a folder in the file's place
  EXPECT_FALSE(TextFiles::writeBytes(dir.filePath("Lumivar.ini"), "x").ok());
  EXPECT_TRUE(QFileInfo(dir.filePath("Lumivar.ini")).isDir());
}

// The user's own files may be links the user made (to keep them in a synced
// folder); the program's own files are never written through one.
TEST(FileLayer, UserFilesFollowLinksOwnFilesReplaceThem) {
  QTemporaryDir folder;
  QTemporaryDir elsewhere;
  const QString synced = elsewhere.filePath("bookmarks");
  ASSERT_TRUE(writeFileBytes(synced, "old"));
  ASSERT_TRUE(QFile::link(synced, folder.filePath("BookmarksLumivar.dat")));
  ASSERT_TRUE(TextFiles::writeBytes(folder.filePath("BookmarksLumivar.dat"), "new").ok());
  EXPECT_EQ(readFileBytes(synced), "new");
  EXPECT_TRUE(QFileInfo(folder.filePath("BookmarksLumivar.dat")).isSymLink());
  ASSERT_TRUE(TextFiles::remove(folder.filePath("BookmarksLumivar.dat")).ok());
  EXPECT_FALSE(QFileInfo::exists(synced));

  const QString victim = elsewhere.filePath("victim");
  ASSERT_TRUE(writeFileBytes(victim, "keep"));
  ASSERT_TRUE(QFile::link(victim, folder.filePath("OrvanneMessages.html")));
  ASSERT_TRUE(QFile::link(elsewhere.filePath("planted"), folder.filePath("~HolyBible")));
  ASSERT_TRUE(QFile::link(victim, folder.filePath("tmp.hb")));
  const std::vector<std::pair<const char*, TextFiles::Durability>> own = {
      {"OrvanneMessages.html", TextFiles::Durability::Synced}, {"~HolyBible", TextFiles::Durability::Scratch}};
  for (const auto& [name, durability] : own) {
    ASSERT_TRUE(TextFiles::writeOwnBytes(folder.filePath(name), "text", durability).ok()) << name;
    EXPECT_FALSE(QFileInfo(folder.filePath(name)).isSymLink()) << name;
    EXPECT_EQ(readFileBytes(folder.filePath(name)), "text") << name;
  }
  TextFiles::removeMatching(folder.path(), "tmp");
  EXPECT_FALSE(QFileInfo(folder.filePath("tmp.hb")).isSymLink());
  EXPECT_EQ(readFileBytes(victim), "keep");
  EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("planted")));
}

TEST(InstanceLock, OneProgramPerFolderAndAKilledOnesLockIsTakenOver) {
  QTemporaryDir dir;
  EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::Acquired);
  EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::HeldByAnother);
  InstanceLock::release();

  // What a killed program leaves: a lock naming a process that is gone.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  ASSERT_TRUE(writeFileBytes(dir.filePath("Lumivar.lock"),
                             QByteArray::number(child) + "\nlumivar\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
  EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::Acquired);
  InstanceLock::release();
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("Lumivar.lock")));
}

}  // namespace
