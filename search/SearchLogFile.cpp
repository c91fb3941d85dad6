#include "search/SearchLogFile.h"

#include <QDir>

#include "app/Module1.h"
#include "platform/TextFiles.h"
#include "platform/UserFile.h"

namespace SearchLogFile {

QString folder() { return Module1::appFile(QStringLiteral("SearchLogs")); }

std::optional<QString> save(const QString& name, const QByteArray& page) {
  const QString logs = folder();
  if (!TextFiles::folderExists(logs)) QDir().mkdir(logs);
  const QString path = logs + u'/' + name + QStringLiteral(".html");
  if (!writeOwnFile(path, page, TextFiles::Durability::Synced)) return std::nullopt;
  return path;
}

}  // namespace SearchLogFile
