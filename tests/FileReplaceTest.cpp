// How every writer replaces a file, and the instance lock, on every system
// the program is built for (the Windows build runs these under Wine).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <thread>

#include "platform/InstanceLock.h"
#include "platform/TextFiles.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileWriters.h"

namespace {

QStringList entriesOf(const QTemporaryDir& dir) { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

TEST(FileReplace, EveryWriterMakesAndReplacesItsFileAndLeavesNothingElse) {
  for (const Writer& writer : writers()) {
    QTemporaryDir dir;
    const QString path = dir.filePath("View1.html");
    const FileResult made = writer.write(path, "first");
    EXPECT_TRUE(made.ok()) << writer.name << ": " << made.error.toStdString();
    const FileResult replaced = writer.write(path, "second\r\n");
    EXPECT_TRUE(replaced.ok()) << writer.name << ": " << replaced.error.toStdString();
    EXPECT_EQ(readFileBytes(path), "second\r\n") << writer.name;
    EXPECT_EQ(entriesOf(dir), QStringList{"View1.html"}) << writer.name;
  }
}

// A viewer or a virus scanner reading the file keeps it open for a moment:
// the write waits for it rather than failing.
TEST(FileReplace, AFileAnotherHoldsOpenForAMomentIsStillReplaced) {
  for (const Writer& writer : writers()) {
    QTemporaryDir dir;
    const QString path = dir.filePath("TmpSearch.html");
    ASSERT_TRUE(writeFileBytes(path, "old"));
    QFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    std::thread closer([&reader] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      reader.close();
    });
    const FileResult result = writer.write(path, "new");
    closer.join();
    EXPECT_TRUE(result.ok()) << writer.name << ": " << result.error.toStdString();
    EXPECT_EQ(readFileBytes(path), "new") << writer.name;
  }
}

#ifdef Q_OS_WIN
// Windows refuses to replace a file that another program keeps open: the
// write says so once it has waited, and the old file stays whole.
TEST(FileReplace, AFileHeldOpenForLongIsNamedAsHeldAndKept) {
  for (const Writer& writer : writers()) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Lumivar.txt");
    ASSERT_TRUE(writeFileBytes(path, "old"));
    QFile holder(path);
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    const FileResult result = writer.write(path, "new");
    EXPECT_TRUE(result.error.startsWith("another program has it open")) << writer.name << ": "
                                                                         << result.error.toStdString();
    holder.close();
    EXPECT_EQ(readFileBytes(path), "old") << writer.name;
    EXPECT_EQ(entriesOf(dir), QStringList{"Lumivar.txt"}) << writer.name;
  }
}
#endif

TEST(FileReplace, TheInstanceLockKeepsASecondOutAndGoesWithItsHolder) {
  for (const QByteArray& leftover : {QByteArray(), QByteArray("4242\nlumivar\nfar-away\n")}) {
    QTemporaryDir dir;
    const QString lock = InstanceLock::lockFile(dir.path());
    if (!leftover.isEmpty()) {
      ASSERT_TRUE(writeFileBytes(lock, leftover));
    }
    ASSERT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::Acquired);
    EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::HeldByAnother);
    InstanceLock::release();
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::Acquired);
    InstanceLock::release();
  }
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("Lumivar.lock"));
  EXPECT_EQ(InstanceLock::acquire(dir.path()), InstanceLock::Outcome::Unavailable);
  EXPECT_EQ(InstanceLock::unavailableReason(), "a folder of that name is in the way");
}

}  // namespace
