#pragma once
#include <QString>

#include "corpus/CorpusLoader.h"

// Program-wide state: the program folder and the loaded text.
namespace Module1 {
extern QString AppFolder;      // the program's folder, without a trailing separator
extern QString MarkupsFolder;  // AppFolder + "/Markups"
extern bool CorpusLoaded;      // the loader has run (or failed); it never runs twice
extern DisplayText Text;       // filled once by the loader

// Read-only views of the loaded text, under the names the code uses.
inline const std::vector<QString>& SourceLines() { return Text.SourceLines; }
inline const std::vector<QString>& DisplayLines() { return Text.DisplayLines; }
inline int DisplayLineCount() { return Text.DisplayLineCount; }

// The folder of the executable with one trailing "/" removed (a drive root
// "C:/" gives "C:").
QString programFolder(const QString& applicationDirPath);
// A file or folder directly inside the program folder, by plain name.
QString appFile(const QString& name);
}  // namespace Module1
