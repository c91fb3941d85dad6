/*
 * Finds the SearchLogs folder under the program folder and makes it on demand, telling a name
 * taken by something else apart from a folder that cannot be made.
 */
#include "search/SearchLogsFolder.h"

#include <QDir>
#include <QFileInfo>

#include "app/Module1.h"
#include "platform/FolderAccess.h"

namespace {

using Made = SearchLogsFolder::Made;

}  // namespace

namespace SearchLogsFolder {

QString path() { return Module1::appFile(QStringLiteral("SearchLogs")); }

Made make() {
  const QFileInfo entry(path());
  // The QFileInfo is read before mkdir; isSymLink catches a link to nothing, which exists()
  // reports as absent.
  if (entry.isDir() || QDir().mkdir(path())) return {};
  if (entry.exists() || entry.isSymLink()) return {Made::Outcome::InTheWay, FolderAccess::whatIsInTheWay(path())};
  return {Made::Outcome::Unwritable, {}};
}

QString inTheWayMessage(const QString& reason) {
  return QStringLiteral(
             "The folder \"%1\" cannot be made: %2. Search logs cannot be saved until it is moved or removed.")
      .arg(path(), reason);
}

}  // namespace SearchLogsFolder
