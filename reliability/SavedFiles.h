#pragma once
#include <QString>
#include <QStringList>

// The files the program writes, each saved through the program's own code
// in one of two versions, so that a save always replaces one whole content
// by another: the settings, bookmarks, search history and notes, a search
// log, and an HTML and a text save (whose older version is a file of the
// same name from elsewhere, replaced by the save).
namespace SavedFiles {

enum class Kind { Settings, Bookmarks, History, Notes, SearchLog, HtmlSave, TextSave };

const QStringList& kindNames();
// The kind named, or -1.
int kindOf(const QString& name);

// Loads the text into the program's arrays, as the program's start does;
// the saves read it.
void loadText();
// Saves one kind in version 0 or 1 into the program folder; false when the
// program reported a failure.
bool save(Kind kind, int version);

}  // namespace SavedFiles
