#pragma once
#include <QString>
#include <vector>

// One stretch read aloud without a pause in the page's following: a heading,
// or a verse with its continuation pieces, and the display lines it covers.
struct Utterance {
  int firstLine = 0;
  int lastLine = 0;
  QString text;
  bool operator==(const Utterance&) const = default;
};

// What reading aloud says, verse by verse: the verse numbers are not read,
// and empty lines and the end marker give nothing to say.
namespace ReadingScript {

// Display lines from to to; a first line inside a verse is read from there.
std::vector<Utterance> ofLines(const std::vector<QString>& displayLines, int from, int to);
// The chapter that holds a display line, from its heading to the line before
// the next heading or the text's end.
std::vector<Utterance> ofChapter(const std::vector<QString>& displayLines, int lineCount, int line);

}  // namespace ReadingScript
