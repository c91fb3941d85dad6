#pragma once
#include <QString>

// Hands files and programs to the system, never through a shell.
namespace ProgramLauncher {
// Starts the program at an absolute path with no arguments; does not wait.
bool startProgram(const QString& absolutePath);
// Opens a file with the program the system associates with it.
bool openDocument(const QString& path);

// What the two calls above go to: the system, unless a stand-in is installed
// (a test or a soak records the requests instead of starting anything).
class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual bool startProgram(const QString& absolutePath) = 0;
  virtual bool openDocument(const QString& path) = 0;
};
// Installs a launcher (not owned; null for the system); returns the previous one.
Launcher* install(Launcher* launcher);
}  // namespace ProgramLauncher
