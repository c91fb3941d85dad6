#pragma once
#include <QString>

// The program's own folder as the file system names it. Linux names are
// bytes and Qt reads them as UTF-8, so a folder named in another encoding
// (an older system's or a Latin-1 archive's "caf\xE9 lecteur") would come
// back with a replacement character and lead nowhere, or to the root. Such
// a folder is reached through a handle the program keeps open on it
// ("/proc/self/fd/N"): every file is read and written in it, and messages
// still show the folder's name.
namespace ProgramFolder {

struct Located {
  QString path;     // where to read and write; empty when the folder cannot be reached
  QString problem;  // why not, worded for the user
};
Located locate();

// Text for the user, with the handle's path given as the folder's name.
QString shown(const QString& text);
// A path another program can open (the handle's path is this process's own).
QString forOtherPrograms(const QString& path);

}  // namespace ProgramFolder
