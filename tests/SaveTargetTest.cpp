/*
 * Checks how SaveTarget names a saved file in the program folder that TempAppFolder stands up.
 * titledPath turns a title into a path there, or into no value when the title is not a plain name.
 * giveName moves the working file onto that path: it replaces an earlier save or a link of that
 * name but refuses a read-only file or a folder, leaving both files as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "export/SaveTarget.h"
#include "tests/support/TempAppFolder.h"

TEST(SaveTarget, TitlesBecomePlainNamesInTheProgramFolder) {
  TempAppFolder folder;
  struct Case {
    const char* title;
    const char* name;  // nullptr: not a plain file name
  };
  // Spaces at either end are trimmed, and a Latin-1 letter is kept. Path separators, a drive
  // colon, a tab, and a blank or empty title give no path.
  const std::vector<Case> cases = {
      {"Evangile de St Mathieu - Chapitre 1", "Evangile de St Mathieu - Chapitre 1.html"},
      {"Evangile de St Mathieu ", "Evangile de St Mathieu.html"},
      {"  Actes des Ap\xF4tres  ", "Actes des Ap\xF4tres.html"},
      {"../../etc/passwd", nullptr},
      {"Livre\\Un", nullptr},
      {"C: Livre", nullptr},
      {"Livre\tUn", nullptr},
      {"   ", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    // Reading the title as Latin-1 makes its bytes the same characters as in the expected name.
    const std::optional<QString> path = SaveTarget::titledPath(QString::fromLatin1(c.title), QStringLiteral(".html"));
    if (!c.name) {
      EXPECT_FALSE(path.has_value()) << c.title;
      continue;
    }
    ASSERT_TRUE(path.has_value()) << c.title;
    EXPECT_EQ(*path, folder.file(QString::fromLatin1(c.name)));
  }
}

TEST(SaveTarget, NamingReplacesAnEarlierSaveButNeverAReadOnlyFileOrAFolder) {
  TempAppFolder folder;
  const QString working = folder.file("Lumivar.html");
  const QString target = folder.file("Livre.html");
  struct Case {
    const char* name;
    std::function<void()> prepare;
    bool named;
  };
  const std::vector<Case> cases = {
      {"no earlier file", [] {}, true},
      {"an earlier save", [&] { folder.write("Livre.html", "old"); }, true},
      {"a link of that name",
       [&] {
         folder.write("elsewhere", "kept");
         // The link named Livre.html points at another file. After naming, the target must be a
         // plain file and the linked file must still hold "kept".
         QFile::link(folder.file("elsewhere"), target);
       },
       true},
      {"a read-only file",
       [&] {
         folder.write("Livre.html", "old");
         QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
       },
       false},
      {"a folder", [&] { QDir(folder.path()).mkdir("Livre.html"); }, false},
  };
  for (const Case& c : cases) {
    // Each case starts with neither a file nor a folder at the target.
    QFile::remove(target);
    QDir(target).removeRecursively();
    c.prepare();
    // The earlier content is kept only when the target is a file, so the read-only case can check
    // that "old" survived.
    const QByteArray before = QFileInfo(target).isFile() ? folder.read("Livre.html") : QByteArray();
    folder.write("Lumivar.html", "new");
    const FileResult result = SaveTarget::giveName(working, target);
    EXPECT_EQ(result.ok(), c.named) << c.name;
    if (c.named) {
      EXPECT_EQ(folder.read("Livre.html"), "new") << c.name;
      EXPECT_FALSE(QFileInfo(target).isSymLink()) << c.name;
      EXPECT_FALSE(folder.exists("Lumivar.html")) << c.name;
    } else {
      EXPECT_FALSE(result.error.isEmpty()) << c.name;
      EXPECT_EQ(folder.read("Lumivar.html"), "new") << c.name;
      if (!before.isEmpty()) {
        EXPECT_EQ(folder.read("Livre.html"), before) << c.name;
      }
    }
    // Restoring write permission lets the next case remove the target.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
  }
  EXPECT_EQ(folder.read("elsewhere"), "kept");
  // A title naming the working file itself leaves it where it is.
  folder.write("Lumivar.html", "same");
  // Naming the working file as itself succeeds and leaves its content untouched.
  EXPECT_TRUE(SaveTarget::giveName(working, working).ok());
  EXPECT_EQ(folder.read("Lumivar.html"), "same");
}
