/*
 * Tests how the file layer reads, writes and removes files, and how the instance lock behaves,
 * when the file system is in an awkward state. The states covered are a file over its size limit,
 * a file that is not regular, a missing permission, a full or read-only disk, a folder where a
 * file should be, and symbolic links. Every write test checks two things: the failure reason
 * matches one of the shared wording constants, and the old file and the folder's contents are left
 * as they were. Two tests fork children, one to read as a non-root user and one (LockHolder) to
 * hold the lock from another process until it is killed.
 */
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

#include "app/ScratchFiles.h"
#include "export/SaveTarget.h"
#include "platform/InstanceLock.h"
#include "platform/TextFiles.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileWriters.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ScratchDisk.h"

namespace {

using Outcome = TextFiles::ReadResult::Outcome;

// Hidden and system entries are listed too, so that any leftover a writer leaves is counted
// whatever its name; folders are not listed.
QStringList entriesOf(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// One wording for each cause of a failed write, whichever file met it.
const QString kFolderInTheWay = QStringLiteral("a folder of that name is in the way");
const QString kReadOnlyFile = QStringLiteral("it is read-only");
const QString kReadOnlyFolder = QStringLiteral("its folder is read-only");
// This is the C library's own text for a full disk, passed through as it stands rather than
// reworded.
const QString kDiskFull = QStringLiteral("No space left on device");

TEST(FileLayer, ReadsRegularFilesOnlyUnderTheirLimit) {
  QTemporaryDir dir;
  ASSERT_TRUE(writeFileBytes(dir.filePath("ten"), "0123456789"));
  ASSERT_TRUE(writeFileBytes(dir.filePath("eleven"), "0123456789A"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  // A named pipe: opening it to read would wait for a writer, so the read is expected to be
  // refused as Failed.
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
  // A device that reports no size but yields bytes without end, so a size check alone would not
  // stop the read.
  ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero")));
  // A link to nothing counts as Missing, the same as an absent file, not as Failed.
  ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("dangling")));
  QFile huge(dir.filePath("huge"));  // sparse: takes no room on disk
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(100LL * 1024 * 1024 * 1024));
  huge.close();

  struct Case {
    const char* name;
    qint64 limit;
    Outcome outcome;
  };
  // The limit is inclusive: "ten" holds exactly 10 bytes against a limit of 10 and is Read, while
  // "eleven" at 11 bytes fails.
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
    // A failure must carry a reason the user can read, never an empty or generic one.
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
  // Others may search the folder, so a child running under another user id reaches the file and is
  // stopped only by the file's own permission bits.
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther));
  // No read bit for anyone, the owner included.
  ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
  const auto deniedRead = [&] {
    const TextFiles::ReadResult result = TextFiles::readBytes(path);
    // Matching "ermission" accepts the reason whether or not its first letter is a capital.
    return result.failed() && result.error.contains("ermission");
  };
  if (geteuid() != 0) {
    EXPECT_TRUE(deniedRead());
    return;
  }
  // The child gives up root before reading, because root would be let through.
  const pid_t child = fork();
  if (child == 0) {
    // Groups are dropped first and the group id is set before the user id; once setuid gives up
    // root, the process can no longer change its groups.
    const bool nobody = setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
    // _exit ends the child without running the exit handlers and static destructors it shares with
    // the parent.
    _exit(nobody && deniedRead() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The child exits with 0 only if both the change of user and the denied read succeeded.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(FileLayer, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  QTemporaryDir dir;
  const QString path = dir.filePath("BookmarksLumivar.dat");
  ASSERT_TRUE(writeFileBytes(path, "old entry\r\n"));
  {
    FullDisk full;
    // A 3-byte write and a 1 MiB write both must fail, so the old file is kept whether the write
    // fails at once or partway through.
    for (const QByteArray& bytes : {QByteArray("new"), QByteArray(1 << 20, 'x')}) {
      const FileResult result = TextFiles::writeBytes(path, bytes);
      EXPECT_FALSE(result.ok());
      EXPECT_FALSE(result.error.contains("Unknown error")) << result.error.toStdString();
    }
    // The program's own files fail the same way in both durabilities, and neither leaves a file
    // behind.
    for (const auto durability : {TextFiles::Durability::Synced, TextFiles::Durability::Scratch})
      EXPECT_FALSE(TextFiles::writeOwnBytes(dir.filePath("View1.html"), "page", durability).ok());
  }
  EXPECT_EQ(readFileBytes(path), "old entry\r\n");
  // Only the original file remains: no temporary file and no View1.html.
  EXPECT_EQ(entriesOf(dir), QStringList{"BookmarksLumivar.dat"});

  ASSERT_TRUE(QDir(dir.path()).mkdir("Lumivar.ini"));  // a folder in the file's place
  // The write fails and the folder stays where it was.
  EXPECT_FALSE(TextFiles::writeBytes(dir.filePath("Lumivar.ini"), "x").ok());
  EXPECT_TRUE(QFileInfo(dir.filePath("Lumivar.ini")).isDir());
}

TEST(FileLayer, AFolderInTheWayAndAReadOnlyFileReadTheSameForEveryWriter) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("in the way");
  const QString readOnly = dir.filePath("read-only");
  ASSERT_TRUE(QDir(dir.path()).mkdir("in the way"));
  for (const Writer& writer : writers()) {
    EXPECT_EQ(writer.write(folder, "x").error, kFolderInTheWay) << writer.name;
    // The program's scratch files are its own to replace, read-only or not.
    if (QString(writer.name) == "scratch file") continue;
    // Each writer gets a fresh read-only file, and write permission is restored before removal so
    // the next writer starts clean.
    ASSERT_TRUE(writeFileBytes(readOnly, "old"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(writer.write(readOnly, "new").error, kReadOnlyFile) << writer.name;
    EXPECT_EQ(readFileBytes(readOnly), "old") << writer.name;
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::remove(readOnly));
  }
  // A save given its title's name.
  ASSERT_TRUE(writeFileBytes(dir.filePath("working"), "new"));
  ASSERT_TRUE(writeFileBytes(readOnly, "old"));
  ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
  // giveName must report both causes with the same wording as every writer.
  EXPECT_EQ(SaveTarget::giveName(dir.filePath("working"), folder).error, kFolderInTheWay);
  EXPECT_EQ(SaveTarget::giveName(dir.filePath("working"), readOnly).error, kReadOnlyFile);
  QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner);
}

// On a real small file system: a write that only partly fits, one that does
// not fit at all, and a folder mounted read-only.
TEST(FileLayer, AFullOrReadOnlyDiskReadsTheSameForEveryWriter) {
  QTemporaryDir dir;
  const QString path = dir.filePath("file");
  // run returns no value when a small disk cannot be mounted; otherwise it returns the reasons
  // joined by newlines.
  const std::optional<QString> answer = ScratchDisk::run(dir.path(), 512 * 1024, [&] {
    QStringList reasons;
    // 1 MiB sent to a 512 KiB disk: the write only partly fits.
    for (const Writer& writer : writers()) reasons << writer.write(path, QByteArray(1 << 20, 'x')).error;
    QFile filler(dir.filePath("filler"));
    filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Unbuffered 4096-byte blocks are written until one falls short, which leaves the disk with no
    // room even for one byte.
    while (filler.write(QByteArray(4096, 'f')) == 4096) {
    }
    for (const Writer& writer : writers()) reasons << writer.write(path, "x").error;
    // The filler is removed and an old file written, so the read-only case starts with an existing
    // file to replace.
    filler.remove();
    writeFileBytes(path, "old");
    // A marker string makes the final comparison fail and show why, instead of skipping.
    if (!ScratchDisk::makeReadOnly(dir.path())) return QStringLiteral("(not remounted)");
    for (const Writer& writer : writers()) reasons << writer.write(path, "x").error;
    reasons << (InstanceLock::acquire(dir.path()) == InstanceLock::Outcome::Unavailable
                    ? InstanceLock::unavailableReason()
                    : QStringLiteral("(lock made)"));
    return reasons.join(u'\n');
  });
  if (!answer) GTEST_SKIP() << "this system allows no mount namespace for a small disk";
  // The list matches three writers: three reasons for the partial write, three for the full disk,
  // three for the read-only folder, then the lock's reason last.
  const QStringList expected = {kDiskFull,       kDiskFull,       kDiskFull,       kDiskFull,      kDiskFull,
                                kDiskFull,       kReadOnlyFolder, kReadOnlyFolder, kReadOnlyFolder, kReadOnlyFolder};
  EXPECT_EQ(answer->split(u'\n'), expected) << answer->toStdString();
}

// Sizes use 1024-byte units, with one decimal only when the value is not whole: 256 × 1024 + 1 =
// 262145 bytes reads as "256.1 KB", and 30 × 1024 × 1024 reads as "30 MB".
TEST(FileLayer, AFileOverItsLimitIsNamedWithItsSize) {
  QTemporaryDir dir;
  struct Case {
    qint64 size;
    qint64 limit;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {11, 10, "it is 11 bytes, larger than the 10 bytes this file may hold"},
      {256 * 1024 + 1, 256 * 1024, "it is 256.1 KB, larger than the 256 KB this file may hold"},
      {30LL * 1024 * 1024, 4 * 1024 * 1024, "it is 30 MB, larger than the 4 MB this file may hold"},
      {100LL * 1024 * 1024 * 1024, 4 * 1024 * 1024, "it is 100 GB, larger than the 4 MB this file may hold"},
  };
  for (const Case& c : cases) {
    QFile file(dir.filePath("file"));  // sparse: takes no room on disk
    // The same file is resized for each case, growing each time, and stays sparse.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(c.size));
    file.close();
    EXPECT_EQ(TextFiles::readBytes(file.fileName(), c.limit).error, c.reason);
  }
}

// The user's own files may be links the user made (to keep them in a synced
// folder); the program's own files are never written through one.
TEST(FileLayer, UserFilesFollowLinksOwnFilesReplaceThem) {
  QTemporaryDir folder;
  QTemporaryDir elsewhere;
  const QString synced = elsewhere.filePath("bookmarks");
  ASSERT_TRUE(writeFileBytes(synced, "old"));
  ASSERT_TRUE(QFile::link(synced, folder.filePath("BookmarksLumivar.dat")));
  // The write goes through the link to its target, and the link stays a link.
  ASSERT_TRUE(TextFiles::writeBytes(folder.filePath("BookmarksLumivar.dat"), "new").ok());
  EXPECT_EQ(readFileBytes(synced), "new");
  EXPECT_TRUE(QFileInfo(folder.filePath("BookmarksLumivar.dat")).isSymLink());
  // Removing the user's file removes the file the link points to.
  ASSERT_TRUE(TextFiles::remove(folder.filePath("BookmarksLumivar.dat")).ok());
  EXPECT_FALSE(QFileInfo::exists(synced));

  const QString victim = elsewhere.filePath("victim");
  ASSERT_TRUE(writeFileBytes(victim, "keep"));
  ASSERT_TRUE(QFile::link(victim, folder.filePath("OrvanneMessages.html")));
  // A link to a file that does not exist: writing through it would create "planted" outside the
  // folder.
  ASSERT_TRUE(QFile::link(elsewhere.filePath("planted"), folder.filePath("~HolyBible")));
  ASSERT_TRUE(QFile::link(victim, folder.filePath("tmp.hb")));
  const std::vector<std::pair<const char*, TextFiles::Durability>> own = {
      {"OrvanneMessages.html", TextFiles::Durability::Synced}, {"~HolyBible", TextFiles::Durability::Scratch}};
  for (const auto& [name, durability] : own) {
    // An own file's link is replaced by a regular file, and the link's target is left untouched.
    ASSERT_TRUE(TextFiles::writeOwnBytes(folder.filePath(name), "text", durability).ok()) << name;
    EXPECT_FALSE(QFileInfo(folder.filePath(name)).isSymLink()) << name;
    EXPECT_EQ(readFileBytes(folder.filePath(name)), "text") << name;
  }
  // The scratch cleanup must not reach through tmp.hb to the victim.
  ScratchFiles::remove(folder.path());
  EXPECT_FALSE(QFileInfo(folder.filePath("tmp.hb")).isSymLink());
  EXPECT_EQ(readFileBytes(victim), "keep");
  EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("planted")));
}

TEST(InstanceLock, OneProgramPerFolderAndAKilledOnesLockIsTakenOver) {
  QTemporaryDir dir;
  EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::Acquired);
  // A second acquire in the same process is also refused.
  EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::HeldByAnother);
  InstanceLock::release();

  // What a killed program leaves: a lock naming a process that is gone.
  const pid_t child = fork();
  // The child is reaped at once, so its pid names a process that has ended.
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  // The leftover lock holds a pid, a program name and a host name, one per line.
  ASSERT_TRUE(writeFileBytes(dir.filePath("Lumivar.lock"),
                             QByteArray::number(child) + "\nlumivar\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
  EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::Acquired);
  InstanceLock::release();
  // release deletes the lock file.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("Lumivar.lock")));
}

// Another process of this folder: a child that makes the lock and holds it
// until it is killed.
class LockHolder {
 public:
  // A pipe carries one byte from the child, 'y' if it took the lock, so the constructor returns
  // only once the child has tried.
  explicit LockHolder(const QString& folder) {
    int ready[2];
    // Without a pipe no child is made and holds() stays false.
    if (pipe(ready) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      const char held = InstanceLock::acquire(folder) == InstanceLock::Outcome::Acquired ? 'y' : 'n';
      [[maybe_unused]] const ssize_t sent = write(ready[1], &held, 1);
      // The child waits for signals forever; only kill() ends it, so its lock goes when the
      // process dies, not through release().
      for (;;) pause();
    }
    // The parent closes its write end, so the read sees end of file instead of waiting if the
    // child dies without writing.
    close(ready[1]);
    if (read(ready[0], &held_, 1) != 1) held_ = 'n';
    close(ready[0]);
  }
  ~LockHolder() { kill(); }
  bool holds() const { return held_ == 'y'; }
  void kill() {
    // child_ is -1 both before any fork and after a kill, so kill() runs at most once per child.
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    // Reaping waits until the child has exited, so its lock is gone before the caller tries again.
    waitpid(child_, nullptr, 0);
    child_ = -1;
  }

 private:
  pid_t child_ = -1;
  char held_ = 'n';
};

// The kernel holds the lock for its process, so whatever a leftover file
// holds, no program that has ended can keep the next one out.
TEST(InstanceLock, ALeftoverLockOfAnyKindIsTakenOverALiveOneKeepsTheNextOut) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(writeFileBytes(elsewhere.filePath("victim"), "keep"));
  struct Case {
    const char* name;
    std::function<void(const QString& lock)> leave;
  };
  const std::vector<Case> cases = {
      {"nothing", [](const QString&) {}},
      {"an empty file", [](const QString& lock) { writeFileBytes(lock, ""); }},
      {"garbage", [](const QString& lock) { writeFileBytes(lock, QByteArray("\xff\0garbage\n\n", 11)); }},
      {"another computer's lock", [](const QString& lock) { writeFileBytes(lock, "4242\nlumivar\nfar-away\n"); }},
      {"a dangling link", [&](const QString& lock) { QFile::link(elsewhere.filePath("nowhere"), lock); }},
      {"a link to a file elsewhere", [&](const QString& lock) { QFile::link(elsewhere.filePath("victim"), lock); }},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("Lumivar.lock");
    c.leave(lock);
    // Whatever was left, the first acquire succeeds.
    ASSERT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::Acquired) << c.name;
    // A link left at the lock's place is replaced by a real file, not followed.
    EXPECT_FALSE(QFileInfo(lock).isSymLink()) << c.name;
    // A second process cannot take a lock that a live process holds.
    EXPECT_FALSE(LockHolder(dir.path()).holds()) << c.name;
    EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::HeldByAnother) << c.name;
    InstanceLock::release();
    // release removes the lock file in every case.
    EXPECT_FALSE(QFileInfo::exists(lock)) << c.name;
  }
  // Nothing was made elsewhere through a link (no "nowhere"), and the victim's contents are
  // unchanged.
  EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"victim"});
  EXPECT_EQ(readFileBytes(elsewhere.filePath("victim")), "keep");
}

TEST(InstanceLock, ALiveHolderKeepsOthersOutUntilItIsKilled) {
  QTemporaryDir dir;
  LockHolder holder(dir.path());
  ASSERT_TRUE(holder.holds());
  EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::HeldByAnother);
  // Once the holder is killed and reaped, its lock is free.
  holder.kill();
  EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::Acquired);
  InstanceLock::release();
}

// Without the lock the program still starts; the reason names the cause.
TEST(InstanceLock, ALockThatCannotBeMadeSaysWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("Lumivar.lock"));
  EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::Unavailable);
  EXPECT_EQ(InstanceLock::unavailableReason(), kFolderInTheWay);
  // lockFile still names the path when the lock cannot be made.
  EXPECT_EQ(InstanceLock::lockFile(dir.path()), dir.filePath("Lumivar.lock"));
  EXPECT_TRUE(QFileInfo(dir.filePath("Lumivar.lock")).isDir());
}

}  // namespace
