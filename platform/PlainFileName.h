#pragma once
#include <QString>

// Whether a name typed by the user (or taken from the text) can be used as a
// file name inside a folder of the program, and nowhere else: no separators,
// nothing a file system refuses (half a character included) or reads as a
// device, no leading period (which also rules out "." and ".."). The rule is
// the same on every system, so the files can move between them.
// Why the name cannot be used, worded for the user; empty when it can.
QString plainFileNameProblem(const QString& name);
