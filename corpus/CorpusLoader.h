#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class LineReader;

// The text as the program shows it: corpus lines wrapped into display lines,
// with the book list and the first book's chapter list.
struct DisplayText {
  static constexpr int kCapacity = 50000;  // display lines 1 to kCapacity

  // Both hold kCapacity + 1 strings while loading, DisplayLineCount + 1 after.
  std::vector<QString> SourceLines = std::vector<QString>(kCapacity + 1);
  std::vector<QString> DisplayLines = std::vector<QString>(kCapacity + 1);
  int DisplayLineCount = 0;
  QStringList Books;              // book names with their trailing blank
  QStringList FirstBookChapters;  // headings of the first book, without "~"
};

enum class LoadOutcome { Loaded, CapacityExceeded };

// Reads every line, keeps at most one empty line after a text line (two at
// the very start), wraps verse lines longer than wrapWidth at the first blank
// at or after column 1 + wrapWidth, and indexes books and chapters. The text
// must be empty (freshly made) when this runs.
LoadOutcome loadDisplayText(LineReader& reader, int wrapWidth, DisplayText& text);

// The message shown when the text needs more display lines than it can hold.
QString capacityErrorDescription();
