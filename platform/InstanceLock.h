#pragma once
#include <QString>

// One running program per program folder. Two would share the unpacked text
// (one could delete it under the other) and overwrite each other's
// bookmarks and history at exit. The lock is held by the operating system
// for this process, so it ends with the process however that ends, and a
// lock file left behind, whatever it holds, never keeps the next start out.
namespace InstanceLock {
enum class Outcome { Acquired, HeldByAnother, Unavailable };
// Unavailable when no lock can be made in the folder (a folder in the way,
// read-only media, a file system without locks): the program then runs
// without the guarantee.
Outcome acquire(const QString& folder);
// Why the last acquire was Unavailable, worded for the user; empty after
// any other outcome.
QString unavailableReason();
inline QString lockFile(const QString& folder) { return folder + QStringLiteral("/Lumivar.lock"); }
// Gives the lock up and removes its file.
void release();
}  // namespace InstanceLock
