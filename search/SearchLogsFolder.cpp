#include "search/SearchLogsFolder.h"

#include <QDir>
#include <QFileInfo>

#include "app/Module1.h"

namespace {

using Made = SearchLogsFolder::Made;

// Why what has the folder's name is not a folder.
QString whatIsInTheWay(const QFileInfo& entry) {
  if (!entry.isSymLink()) return QStringLiteral("a file of that name is in the way");
  const QString target = entry.symLinkTarget();
  if (!QFileInfo::exists(target)) return QStringLiteral("it is a link to \"%1\", which does not exist").arg(target);
  return QStringLiteral("it is a link to \"%1\", which is not a folder").arg(target);
}

}  // namespace

namespace SearchLogsFolder {

QString path() { return Module1::appFile(QStringLiteral("SearchLogs")); }

Made make() {
  const QFileInfo entry(path());
  if (entry.isDir() || QDir().mkdir(path())) return {};
  if (entry.exists() || entry.isSymLink()) return {Made::Outcome::InTheWay, whatIsInTheWay(entry)};
  return {Made::Outcome::Unwritable, {}};
}

QString inTheWayMessage(const QString& reason) {
  return QStringLiteral(
             "The folder \"%1\" cannot be made: %2. Search logs cannot be saved until it is moved or removed.")
      .arg(path(), reason);
}

}  // namespace SearchLogsFolder
