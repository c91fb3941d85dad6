#pragma once
#include <QString>

// One running program per program folder. Two would share the unpacked text
// (one could delete it under the other) and overwrite each other's
// bookmarks and history at exit. A lock left by a program that was killed
// is taken over.
namespace InstanceLock {
enum class Outcome { Acquired, HeldByAnother, Unavailable };
// Unavailable when the folder does not allow the lock (read-only media):
// the start-up's own check of the folder reports that.
Outcome acquire(const QString& folder);
void release();
}  // namespace InstanceLock
