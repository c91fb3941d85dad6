#pragma once
#include <QString>

// Hands files and programs to the system, never through a shell.
namespace ProgramLauncher {
// Starts the program at an absolute path with no arguments; does not wait.
bool startProgram(const QString& absolutePath);
// Opens a file with the program the system associates with it.
bool openDocument(const QString& path);
}  // namespace ProgramLauncher
