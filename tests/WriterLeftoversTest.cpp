/*
 * Tests which file names count as leftovers of an interrupted write, and that removing them spares
 * everything else. isLeftoverName is checked on bare names per folder kind: the program folder
 * accepts only its own fixed names, and the search-log folder accepts names ending in ".html".
 * WriterLeftovers::remove and ScratchFiles::remove then run over real temporary folders. Both
 * tests check that only matching plain files go, while links, their targets, folders and similarly
 * named user files stay. The two platform constants decide which case and link cases each system
 * can run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/ScratchFiles.h"
#include "app/WriterLeftovers.h"
#include "tests/support/FileBytes.h"

namespace {

// On Windows a name is the same file in any case, and QFile::link makes a
// shortcut, an ordinary file, rather than a link: the link cases run where
// links are made so.
#ifdef Q_OS_WIN
constexpr bool kNamesIgnoreCase = true;
// With no real link, the link steps are skipped and the later check expects no link to exist.
constexpr bool kLinksAreLinks = false;
#else
constexpr bool kNamesIgnoreCase = false;
constexpr bool kLinksAreLinks = true;
#endif

using WriterLeftovers::Folder;

TEST(WriterLeftovers, OnlyTheWritersOwnNamesBesideTheProgramsFilesAreLeftovers) {
  struct Case {
    Folder folder;
    const char* name;
    bool leftover;
  };
  // The six-character suffix must be letters only. All-lower "abcdef", all-upper "BACKUP", five or
  // seven characters, a digit or a non-ASCII letter all fail, so a user's copy is never taken for
  // a leftover.
  const Case cases[] = {
      {Folder::Program, "BookmarksLumivar.dat.AbCdEf", true},
      {Folder::Program, "Lumivar.ini.qWeRty", true},
      {Folder::Program, "NotesLumivar.Dat.ZZZzzz", true},
      {Folder::Program, "SearchLumivar.dat.xYxYxY", true},
      {Folder::Program, "Lumivar.html.HgFeDc", true},
      {Folder::Program, "tmp.hb.MnOpQr", true},
      {Folder::Program, "View12.html.aBcDeF", true},
      {Folder::Program, "~HolyBible.aaaaaB", true},
      // Names a person gives a copy, and other lookalikes.
      {Folder::Program, "BookmarksLumivar.dat.backup", false},
      {Folder::Program, "BookmarksLumivar.dat.BACKUP", false},
      {Folder::Program, "BookmarksLumivar.dat.AbCdE", false},
      {Folder::Program, "BookmarksLumivar.dat.AbCdEfG", false},
      {Folder::Program, "BookmarksLumivar.dat.AbC1Ef", false},
      {Folder::Program, "BookmarksLumivar.dat.AbCd\xc3\xa9" "f", false},
      {Folder::Program, "bookmarkslumivar.dat.AbCdEf", false},
      {Folder::Program, "Notes.txt.AbCdEf", false},
      {Folder::Program, "View.html.AbCdEf", false},
      {Folder::Program, "Viewer1.html.AbCdEf", false},
      {Folder::Program, "Evangile de St Jean - Chapitre 3.html.AbCdEf", false},
      {Folder::Program, ".AbCdEf", false},
      {Folder::Program, "BookmarksLumivar.dat", false},
      {Folder::SearchLogs, "amour.html.AbCdEf", true},
      {Folder::SearchLogs, "J\xc3\xa9sus et Marie.html.XyZxYz", true},
      {Folder::SearchLogs, "amour.html.abcdef", false},
      {Folder::SearchLogs, "amour.txt.AbCdEf", false},
      {Folder::SearchLogs, ".html.AbCdEf", false},
      {Folder::SearchLogs, "BookmarksLumivar.dat.AbCdEf", false},
  };
  // Names are given as UTF-8 so the accented cases reach the check as single letters.
  for (const Case& c : cases)
    EXPECT_EQ(WriterLeftovers::isLeftoverName(c.folder, QString::fromUtf8(c.name)), c.leftover) << c.name;
}

TEST(WriterLeftovers, RemovesLeftoverFilesButNeverLinksFoldersOrTheUsersCopies) {
  QTemporaryDir folder;
  QTemporaryDir elsewhere;
  const QDir dir(folder.path());
  // The search-log cases need this subfolder, since remove looks there as well as in the folder
  // itself.
  ASSERT_TRUE(dir.mkdir("SearchLogs"));
  const QStringList leftovers = {"BookmarksLumivar.dat.AbCdEf", "SearchLogs/amour.html.QwErTy"};
  const QStringList kept = {"BookmarksLumivar.dat", "BookmarksLumivar.dat.backup", "SearchLogs/amour.html",
                            "mes notes.txt"};
  // Every file holds "x", so a kept file can be told apart from one rewritten or emptied.
  for (const QString& name : leftovers + kept) ASSERT_TRUE(writeFileBytes(dir.filePath(name), "x"));
  ASSERT_TRUE(writeFileBytes(elsewhere.filePath("target"), "kept"));
  if (kLinksAreLinks) {
    ASSERT_TRUE(QFile::link(elsewhere.filePath("target"), dir.filePath("Lumivar.ini.LiNkEd")));
  }
  // A directory with a leftover name shows that a name match alone deletes nothing but files.
  ASSERT_TRUE(dir.mkdir("NotesLumivar.Dat.FoLdEr"));

  WriterLeftovers::remove(folder.path());

  for (const QString& name : leftovers) EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
  for (const QString& name : kept) EXPECT_EQ(readFileBytes(dir.filePath(name)), "x") << name.toStdString();
  // Where links exist, the link with a leftover name is kept. Where it cannot be made, nothing
  // stands at that path.
  EXPECT_EQ(QFileInfo(dir.filePath("Lumivar.ini.LiNkEd")).isSymLink(), kLinksAreLinks);
  EXPECT_EQ(readFileBytes(elsewhere.filePath("target")), "kept");
  // The directory survives even though its name alone would match.
  EXPECT_TRUE(QFileInfo(dir.filePath("NotesLumivar.Dat.FoLdEr")).isDir());
}

// At exit only the program's own scratch files go: the user's files beside
// the program stay, whatever their names begin with, and a link of a scratch
// name goes without what it points to.
TEST(ScratchFiles, ExitRemovesOnlyTheProgramsOwnFilesAndNeverFollowsALink) {
  QTemporaryDir folder;
  QTemporaryDir elsewhere;
  const QDir dir(folder.path());
  const QStringList scratch = {"View1.html", "View27.html", "tmp.hb", "tmp.htm", "tmp.bmp", "TmpSearch.html"};
  // These users' files share a prefix, stem or extension with scratch names but differ in the
  // digits, the case or the ending, so a loose match would delete them.
  QStringList users = {"Viewing plan 2027.txt", "view.txt", "View.html", "View1.htm", "Viewx.html",
                       "tmp_export_bookmarks.dat", "TMP sauvegarde notes.txt", "tmp.hb.backup", "SearchLog.html",
                       "BookmarksLumivar.dat"};
  // Where names differ in case only on systems that tell them apart.
  if (!kNamesIgnoreCase) users += {"TMP.HB", "tmpsearch.html"};
  for (const QString& name : scratch + users) ASSERT_TRUE(writeFileBytes(dir.filePath(name), "x"));
  ASSERT_TRUE(writeFileBytes(elsewhere.filePath("target"), "kept"));
  if (kLinksAreLinks) {
    // "View3.html" matches the scratch pattern, so it tests that removal never follows a link.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("target"), dir.filePath("View3.html")));
  }

  ScratchFiles::remove(folder.path());

  for (const QString& name : scratch) EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
  for (const QString& name : users) EXPECT_EQ(readFileBytes(dir.filePath(name)), "x") << name.toStdString();
  // Unlike the leftover cleaner, this one deletes a link with a scratch name, but the target it
  // points to must still read "kept".
  EXPECT_FALSE(QFileInfo(dir.filePath("View3.html")).isSymLink());
  EXPECT_EQ(readFileBytes(elsewhere.filePath("target")), "kept");
}

}  // namespace
