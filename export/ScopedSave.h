#pragma once
#include <QString>
#include <optional>

#include "export/ExportScope.h"

// Saves a chapter, its book or the whole text in one of the two file formats:
// written whole to its working file ("Lumivar" + extension) in the program
// folder, which a chapter or a book then gives its title's name. The path it
// ended under, or nothing after the message saying what failed.
std::optional<QString> saveScopedExport(ExportWriter writer, const QString& extension, ExportScope scope,
                                        const QString& heading);
