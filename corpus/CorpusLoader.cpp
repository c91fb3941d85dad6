#include "corpus/CorpusLoader.h"

#include "corpus/CorpusLines.h"
#include "platform/LineReader.h"

namespace {

// Writes the pieces of one kept line from slot index on; returns the slot of
// its last piece, or -1 when a piece would fall beyond the capacity.
int storeWrapped(const QString& line, int index, int wrapWidth, DisplayText& text) {
  qsizetype start = 0;  // 0-based column where the current piece begins
  for (;;) {
    if (index > DisplayText::kCapacity) return -1;
    // A piece of up to wrapWidth + 1 characters is taken whole.
    if (line.size() - (start + 1) <= wrapWidth) {
      text.DisplayLines[index] = start == 0 ? line : line.mid(start);
      return index;
    }
    const qsizetype blank = line.indexOf(u' ', start + wrapWidth);
    if (blank < 0) {
      text.DisplayLines[index] = line.mid(start);
      return index;
    }
    text.DisplayLines[index] = line.mid(start, blank - start);
    ++index;
    start = blank;  // the next piece begins with the blank
  }
}

}  // namespace

QString capacityErrorDescription() { return QStringLiteral("Subscript out of range"); }

LoadOutcome loadDisplayText(LineReader& reader, int wrapWidth, DisplayText& text) {
  text.SourceLines.resize(DisplayText::kCapacity + 1);
  text.DisplayLines.resize(DisplayText::kCapacity + 1);
  int index = 1;
  int blankRun = 0;
  QString lastBook;
  while (!reader.atEnd()) {
    const QString line = CorpusLines::trimBlanks(reader.readLine());
    blankRun = line.isEmpty() ? blankRun + 1 : 1;
    if (blankRun > 2) continue;
    if (index > DisplayText::kCapacity) return LoadOutcome::CapacityExceeded;
    text.SourceLines[index] = line;
    if (CorpusLines::isHeading(line)) {
      const QString book = CorpusLines::bookName(CorpusLines::headingText(line));
      if (book != lastBook) text.Books.append(book);
      lastBook = book;
      text.DisplayLines[index] = line;
    } else if (line.size() <= wrapWidth) {
      text.DisplayLines[index] = line;
    } else {
      index = storeWrapped(line, index, wrapWidth, text);
      if (index < 0) return LoadOutcome::CapacityExceeded;
    }
    if (reader.atEnd()) break;
    ++index;
    if (!text.Books.isEmpty() && QStringView(line).mid(1, text.Books.first().size()) == text.Books.first())
      text.FirstBookChapters.append(line.mid(1));
  }
  // Blank lines dropped after a line written at the capacity leave the count
  // one past the last slot.
  if (index > DisplayText::kCapacity) return LoadOutcome::CapacityExceeded;
  text.DisplayLineCount = index;
  // The room left over goes back (two megabytes): a reader asks
  // CorpusLines::lineAt for a line that may lie past the end.
  for (std::vector<QString>* lines : {&text.SourceLines, &text.DisplayLines}) {
    lines->resize(static_cast<size_t>(index) + 1);
    lines->shrink_to_fit();
  }
  return LoadOutcome::Loaded;
}
