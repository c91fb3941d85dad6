/*
 * Produces each file the program writes, in one of two versions, by calling the program's own
 * writers with content built from the loaded text. loadText must run first, because the line
 * picks, the search log and the exports all read the program's source lines or lowered text.
 * kindNames lists the kinds in the same order as Kind, so an index from kindOf can be cast
 * straight to a Kind for save to dispatch on. For the export kinds, version 0 writes a plain file
 * under the export's own name and version 1 writes the real export over it.
 */
#include "reliability/SavedFiles.h"

#include "app/Module1.h"
#include "app/Moduleini.h"
#include "app/QuotedField.h"
#include "bookmarks/BookmarkEntry.h"
#include "corpus/CorpusLines.h"
#include "documents/NotesFile.h"
#include "export/ExportScope.h"
#include "export/HtmlPage.h"
#include "export/SaveTarget.h"
#include "export/ScopedSave.h"
#include "export/TextExport.h"
#include "platform/EmbeddedResources.h"
#include "platform/LineReader.h"
#include "platform/UserFile.h"
#include "search/LoweredText.h"
#include "search/SearchLogFile.h"
#include "search/TextSearch.h"

namespace {

// Versions differ in size too, so a part of the larger is never the smaller.
QStringList someLines(int version, int count) {
  QStringList lines;
  // Version 1 asks for half as many lines again, e.g. count 400 gives 400 lines in version 0 and
  // 600 in version 1; fewer come back if the text runs out first.
  const int wanted = count + version * count / 2;
  // Starts at index 1 and skips empty lines, so each picked line has content.
  for (int i = 1; i <= Module1::DisplayLineCount() && lines.size() < wanted; ++i)
    if (!Module1::SourceLines()[i].isEmpty()) lines << Module1::SourceLines()[i];
  return lines;
}

bool saveSettings(int version) {
  const QString width = version ? QStringLiteral("13000") : QStringLiteral("12000");
  // Both settings values change with the version (window state 2 or 1, width 12000 or 13000),
  // while the text size stays the same.
  const FileResult result = Moduleini::WriteIniValues({{QStringLiteral("Form1WS"), QString::number(2 - version)},
                                                       {QStringLiteral("Form1W"), width},
                                                       {QStringLiteral("TxtSze"), QStringLiteral("Medium")}});
  // The failure is reported through the program's own path before false goes back to the caller.
  if (!result.ok()) reportUnwritable(Moduleini::SettingsFile(), result.error);
  return result.ok();
}

bool saveBookmarks(int version) {
  QStringList entries;
  for (const QString& line : someLines(version, 400)) entries << BookmarkEntry::forLine(line);
  return UserFile(Module1::appFile(QStringLiteral("BookmarksLumivar.dat")), TextFiles::kBookmarksFileLimit).write(TextFiles::joinLines(entries));
}

bool saveHistory(int version) {
  QStringList words;
  // Takes the second space-separated field of each line, which is empty for a line with no space.
  for (const QString& line : someLines(version, 200)) words << line.section(u' ', 1, 1);
  // Every word, the last one included, ends with CRLF before the whole history is quoted.
  const QString history = words.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  return UserFile(Module1::appFile(QStringLiteral("SearchLumivar.dat")), TextFiles::kHistoryFileLimit).write(QuotedField::encode(history));
}

bool saveNotes(int version) {
  return UserFile(NotesFile::path(), TextFiles::kNotesFileLimit).write(NotesFile::fileBytes(someLines(version, 300).join(u'\n')));
}

bool saveSearchLog(int version) {
  // Searching for different words in each version makes the two log pages differ.
  const QString searchText = version ? QStringLiteral("amour") : QStringLiteral("paix");
  const TextSearch::SearchOutcome outcome = TextSearch::search(LoweredText::ofLoadedText(), searchText, std::nullopt);
  return SearchLogFile::save(QStringLiteral("journal"), outcome.page).has_value();
}

// The first chapter, as the page shows it when the program starts.
QString firstHeading() {
  return CorpusLines::headingText(Module1::SourceLines()[1]);
}

// Version 0 is a file of the save's name from elsewhere, which the save replaces.
bool saveExport(ExportWriter writer, const QString& extension, ExportScope scope, int version) {
  const QString heading = firstHeading();
  // Writing the old content to the path the titled export would use makes version 1 replace an
  // existing file; an empty path gives false.
  if (version == 0) {
    const auto path = SaveTarget::titledPath(ExportTitle(scope, heading), extension);
    return path && UserFile(*path, TextFiles::kUserFileLimit).write("Une ancienne sauvegarde de ce nom.\r\n");
  }
  return saveScopedExport(writer, extension, scope, heading).has_value();
}

}  // namespace

namespace SavedFiles {

const QStringList& kindNames() {
  static const QStringList names = {QStringLiteral("settings"), QStringLiteral("bookmarks"), QStringLiteral("history"),
                                    QStringLiteral("notes"),    QStringLiteral("log"),       QStringLiteral("html"),
                                    QStringLiteral("text")};
  return names;
}

// indexOf gives -1 for an unknown name.
int kindOf(const QString& name) { return static_cast<int>(kindNames().indexOf(name)); }

void loadText() {
  LineReader reader(EmbeddedResources::customData(EmbeddedResources::kCorpusText));
  loadDisplayText(reader, 150, Module1::Text);
  LoweredText::ofLoadedText();
}

bool save(Kind kind, int version) {
  switch (kind) {
    case Kind::Settings: return saveSettings(version);
    case Kind::Bookmarks: return saveBookmarks(version);
    case Kind::History: return saveHistory(version);
    case Kind::Notes: return saveNotes(version);
    case Kind::SearchLog: return saveSearchLog(version);
    case Kind::HtmlSave: return saveExport(&HtmlPage::build, QStringLiteral(".html"), ExportScope::Chapter, version);
    case Kind::TextSave: return saveExport(&TextExport::build, QStringLiteral(".txt"), ExportScope::Book, version);
  }
  // Reached only for a value outside the enumerators.
  return false;
}

}  // namespace SavedFiles
