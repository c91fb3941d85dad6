/*
 * Recognises and deletes the program's scratch files by exact name. The fixed names and the
 * "View<digits>.html" pattern are matched case-sensitively. Only plain entries of the folder
 * itself are looked at; subfolders are not entered.
 */
#include "app/ScratchFiles.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>

namespace {

const QStringList& fixedNames() {
  static const QStringList names = {QStringLiteral("tmp.hb"), QStringLiteral("tmp.htm"), QStringLiteral("tmp.bmp"),
                                    QStringLiteral("TmpSearch.html")};
  return names;
}

}  // namespace

namespace ScratchFiles {

bool isViewPage(QStringView name) {
  if (!name.startsWith(u"View") || !name.endsWith(u".html")) return false;
  // Takes what lies between "View" and ".html". For "View12.html" (11 characters) that is mid(4,
  // 2) = "12". "View.html" leaves nothing and is rejected.
  const QStringView number = name.mid(4, name.size() - 4 - 5);
  return !number.isEmpty() &&
         std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isScratchName(const QString& name) { return isViewPage(name) || fixedNames().contains(name); }

void remove(const QString& programFolder) {
  const QDir dir(programFolder);
  // Links are listed whatever they point to, so a link is removed, not followed.
  for (const QString& name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
    if (isScratchName(name)) QFile::remove(dir.filePath(name));
  }
}

}  // namespace ScratchFiles
