#pragma once
#include <QString>

// The folder "SearchLogs" in the program folder, where search logs are kept.
// It may be a link to a folder elsewhere: the logs are then kept there.
namespace SearchLogsFolder {

QString path();

struct Made {
  enum class Outcome { Ready, InTheWay, Unwritable };
  Outcome outcome = Outcome::Ready;
  QString reason;  // when InTheWay, worded for the user
};
// Makes the folder when it is missing. InTheWay: something else has its
// name (a file, a pipe, a link to nothing); Unwritable: the program folder
// takes no new folder.
Made make();

// What the user is told when something stands in the folder's place.
QString inTheWayMessage(const QString& reason);

}  // namespace SearchLogsFolder
