#pragma once
#include <QString>

#include "platform/FileResult.h"

// The exports read the text from a fresh byte copy of the embedded text in
// the program folder, "tmp.hb", made for each export and deleted after it
// (and at exit, with the other files the program makes for itself).
QString CorpusCopyPath();
FileResult WriteCorpusCopy();
void DeleteCorpusCopy();
