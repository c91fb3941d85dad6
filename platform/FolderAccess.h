#pragma once
#include <QString>

// Whether this user may make files and folders in a folder, and if not why,
// asked of the system before anything is written there.
namespace FolderAccess {

struct Answer {
  enum class Outcome { Writable, ReadOnlyMedium, Refused };
  Outcome outcome = Outcome::Writable;
  QString reason;  // the system's own words when not writable ("Permission denied")
  bool writable() const { return outcome == Outcome::Writable; }
};
Answer forWriting(const QString& folder);

// Why what has a folder's name is not a folder: a file, a special file (a
// pipe, a device), or a link to nothing or to something else.
QString whatIsInTheWay(const QString& path);


}  // namespace FolderAccess
