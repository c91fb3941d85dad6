// The real program, started in a fresh folder and asked to end as at logout.
#include <gtest/gtest.h>

#include "tests/support/FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>


TEST(EndToEnd, StartsInAFreshFolderAndEndsKeepingTheUsersFiles) {
  QTemporaryDir folder;
  const QString program = folder.filePath("lumivar");
  ASSERT_TRUE(QFile::copy(QStringLiteral(LUMIVAR_BINARY), program));
  const QByteArray bookmarks("Jean 3~.Evangile de St Jean - Chapitre 3\r\n\r\nodd \x81\xff\r\n");
  ASSERT_TRUE(writeFileBytes(folder.filePath("BookmarksLumivar.dat"), bookmarks));
  ASSERT_TRUE(writeFileBytes(folder.filePath("SearchLumivar.dat"), "\"lumi\xE8re\"\r\n"));

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  process.start(program, {});
  ASSERT_TRUE(process.waitForStarted(5000));
  // The unpacked text exists while the splash shows and is gone once the
  // main window is up.
  const QString unpacked = folder.filePath("~HolyBible");
  bool sawUnpacked = false;
  for (int i = 0; i < 300 && (!sawUnpacked || QFile::exists(unpacked)); ++i) {
    sawUnpacked = sawUnpacked || QFile::exists(unpacked);
    QThread::msleep(20);
  }
  EXPECT_TRUE(sawUnpacked);
  QThread::msleep(500);
  ASSERT_EQ(process.state(), QProcess::Running);

  process.terminate();
  ASSERT_TRUE(process.waitForFinished(10000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(readFileBytes(folder.filePath("Lumivar.ini")), QByteArray("[Settings]\r\nForm1WS=2\r\n"));
  EXPECT_EQ(readFileBytes(folder.filePath("BookmarksLumivar.dat")), bookmarks);
  EXPECT_EQ(readFileBytes(folder.filePath("SearchLumivar.dat")), QByteArray("\"lumi\xE8re\"\r\n"));
  EXPECT_TRUE(QDir(folder.filePath("Markups")).exists());
  EXPECT_TRUE(QDir(folder.filePath("SearchLogs")).exists());
  EXPECT_FALSE(QFile::exists(unpacked));
}
