#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Search logs: results pages kept under a name of the user's in the
// program's "SearchLogs" folder.
namespace SearchLogFile {

// Writes the page as name + ".html" in the folder (made again if it was
// removed since start-up). The name must be a plain file name. The log's
// path, or nothing after the message saying why it could not be written
// (something else in the folder's place among the reasons).
std::optional<QString> save(const QString& name, const QByteArray& page);

}  // namespace SearchLogFile
