#pragma once
#include <QString>

// A program killed in the middle of replacing one of its files can leave
// the new file, complete, under the target's name followed by "." and six
// random letters (the atomic writer names it so just before renaming it over
// the target). Such leftovers are removed at start, once this program holds
// its folder and before it writes anything; nothing else is ever touched.
namespace WriterLeftovers {

enum class Folder { Program, SearchLogs };

// Whether a file of that name in that folder is such a leftover: one of the
// names the program writes there, ".", and six letters mixing capitals and
// small letters as the writer's random names do (so "backup" or "OLDONE",
// as a person would name a copy, is never taken for one; the one random
// name in 32 that comes out in a single case is left for the same reason).
bool isLeftoverName(Folder folder, const QString& name);

// Deletes the leftovers (regular files only, never links) in the program
// folder and its "SearchLogs" folder.
void remove(const QString& programFolder);

}  // namespace WriterLeftovers
