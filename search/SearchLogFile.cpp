/*
 * Saves a search log: makes sure the SearchLogs folder exists, then writes the page there as name
 * + ".html" with synced durability.
 */
#include "search/SearchLogFile.h"

#include "platform/Dialogs.h"
#include "platform/TextFiles.h"
#include "platform/UserFile.h"
#include "search/SearchLogsFolder.h"

namespace SearchLogFile {

std::optional<QString> save(const QString& name, const QByteArray& page) {
  if (const SearchLogsFolder::Made folder = SearchLogsFolder::make();
      folder.outcome == SearchLogsFolder::Made::Outcome::InTheWay) {
    // Only InTheWay stops here with a message; an Unwritable outcome goes on to the write, whose
    // failure returns nothing.
    MsgBox(SearchLogsFolder::inTheWayMessage(folder.reason));
    return std::nullopt;
  }
  const QString path = SearchLogsFolder::path() + u'/' + name + QStringLiteral(".html");
  if (!writeOwnFile(path, page, TextFiles::Durability::Synced)) return std::nullopt;
  return path;
}

}  // namespace SearchLogFile
