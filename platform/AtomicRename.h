#pragma once
#include <QString>
#include <functional>

// Puts a written and closed file in another's place in one step. A link of
// the target's name is replaced, never followed. Returns the reason it
// failed, worded for the user, or nothing when it worked.
namespace AtomicRename {
QString over(const QString& from, const QString& to);

// Runs a replacement of target (returning its reason for failing, or
// nothing), and runs it again for a moment while another program holds
// target open: Windows refuses to replace such a file until it lets go, and
// a viewer, a virus scanner or a backup holds one briefly. Elsewhere an open
// file is replaced all the same and the replacement runs once.
QString whileHeld(const QString& target, const std::function<QString()>& replace);
}  // namespace AtomicRename
