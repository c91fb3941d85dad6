#pragma once
#include <QString>

// Puts a written and closed file in another's place in one step. A link of
// the target's name is replaced, never followed. Returns the reason it
// failed, worded for the user, or nothing when it worked.
namespace AtomicRename {
QString over(const QString& from, const QString& to);
}
