/*
 * Finds and deletes files that an interrupted atomic write left behind. A name counts only when
 * its last seven characters are "." and six ASCII letters that mix capitals and small letters, and
 * what comes before the dot is a name the program writes in that folder. Removal touches regular
 * files only and skips links and everything else.
 */
#include "app/WriterLeftovers.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

#include "app/Moduleini.h"
#include "app/ScratchFiles.h"

namespace {

constexpr qsizetype kRandomLetters = 6;

// The files the program replaces in its own folder: the user's files, the
// pages, the working and scratch copies, and the documents.
const QStringList& programFolderNames() {
  static const QStringList names = {
      Moduleini::kSettingsFileName, QStringLiteral("BookmarksLumivar.dat"), QStringLiteral("SearchLumivar.dat"),
      QStringLiteral("NotesLumivar.Dat"), QStringLiteral("~HolyBible"), QStringLiteral("SearchLog.html"),
      QStringLiteral("TmpSearch.html"), QStringLiteral("tmp.hb"), QStringLiteral("tmp.htm"),
      QStringLiteral("tmp.bmp"), QStringLiteral("Lumivar.html"), QStringLiteral("Lumivar.txt"),
      QStringLiteral("StMaryOrvanne.bmp"), QStringLiteral("BackGround.bmp"), QStringLiteral("OrvanneOverview.html"),
      QStringLiteral("OrvanneMessages.html")};
  return names;
}

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool isRandomSuffix(QStringView suffix) {
  if (suffix.size() != kRandomLetters || !std::all_of(suffix.begin(), suffix.end(), isAsciiLetter)) return false;
  const bool capital = std::any_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isUpper(); });
  const bool small = std::any_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLower(); });
  return capital && small;
}

void removeIn(const QString& folder, WriterLeftovers::Folder kind) {
  const QDir dir(folder);
  for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
    // isFile follows links, so links are skipped by isSymLink before that check.
    if (entry.isSymLink() || !entry.isFile()) continue;
    if (WriterLeftovers::isLeftoverName(kind, entry.fileName())) QFile::remove(entry.filePath());
  }
}

}  // namespace

namespace WriterLeftovers {

bool isLeftoverName(Folder folder, const QString& name) {
  // For "tmp.hb.aBcDeF" (13 characters) the dot is at 6, the suffix is "aBcDeF" and the target is
  // "tmp.hb", which is listed. Requiring dot >= 1 keeps the target non-empty.
  const qsizetype dot = name.size() - kRandomLetters - 1;
  if (dot < 1 || name.at(dot) != u'.' || !isRandomSuffix(QStringView(name).mid(dot + 1))) return false;
  const QStringView target = QStringView(name).left(dot);
  // Any page name of at least one character before ".html" counts here, since the search logs are
  // not a fixed list.
  if (folder == Folder::SearchLogs) return target.endsWith(u".html") && target.size() > 5;
  return ScratchFiles::isViewPage(target) || programFolderNames().contains(target);
}

void remove(const QString& programFolder) {
  removeIn(programFolder, Folder::Program);
  // A folder that does not exist lists no entries, so nothing is removed there.
  removeIn(programFolder + QStringLiteral("/SearchLogs"), Folder::SearchLogs);
}

}  // namespace WriterLeftovers
