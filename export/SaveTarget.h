#pragma once
#include <QString>
#include <optional>

#include "platform/FileResult.h"

// Where a save of a chapter or a book ends up: a file named after its title.
namespace SaveTarget {

// The title without leading and trailing blanks, plus the extension, in the
// program folder; nothing when that is not a plain file name (a separator,
// a character file systems refuse, or no name at all).
std::optional<QString> titledPath(const QString& title, const QString& extension);

// Gives the saved working file the target's name in one step, replacing an
// earlier file of that name only once the new one takes its place. A
// read-only file or a folder of that name is left alone and reported; on
// any failure both files stay as they were.
FileResult giveName(const QString& workingPath, const QString& targetPath);

}  // namespace SaveTarget
