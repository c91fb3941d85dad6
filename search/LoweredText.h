#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "corpus/CorpusLoader.h"

class SearchPattern;

// The lines a search tests (every non-empty source line that is not a
// heading, up to the end marker), lower-cased once and joined in one byte
// buffer, with where each begins and which chapter it belongs to. A search
// then scans the buffer in one pass instead of lower-casing line by line;
// the result is the same as comparing each lower-cased line.
class LoweredText {
 public:
  explicit LoweredText(const DisplayText& text);

  const DisplayText& text() const { return *text_; }
  // The end-marker line, where searching stops; DisplayLineCount + 1 when
  // the text has none.
  int endLine() const { return endLine_; }
  // The heading line at or before a display line; 0 when there is none.
  int headingAtOrBefore(int line) const;
  // The heading text ("Evangile de St Marc - Chapitre 3") of a heading line.
  QString headingText(int headingLine) const;
  // The first heading line whose text is headingText; 0 when none is.
  int headingLine(QStringView headingText) const;

  struct Match {
    int line;            // display line, whose source line holds the text
    qsizetype position;  // where the first occurrence starts, from 0
  };
  // The first line at or after fromLine that holds the pattern.
  std::optional<Match> nextMatch(const SearchPattern& pattern, int fromLine) const;
  // Where the pattern first occurs in one line's source line; -1 when it
  // does not, and for lines a search never tests.
  qsizetype positionIn(int line, const SearchPattern& pattern) const;

  // The copy for the program's loaded text, made again whenever that text
  // was loaded anew.
  static const LoweredText& ofLoadedText();

 private:
  qsizetype lineEnd(size_t entry) const;

  const DisplayText* text_;
  QByteArray bytes_;                 // the tested lines, lower-cased, each followed by "\n"
  std::vector<int> lines_;           // display line of each tested line, ascending
  std::vector<qsizetype> starts_;    // where each tested line begins in bytes_, then the end
  std::vector<int> firstEntryFrom_;  // per display line: first entry whose line is at or after it
  std::vector<int> headingAt_;       // per display line: heading line at or before it
  std::vector<int> headingLines_;
  int endLine_ = 1;
};
