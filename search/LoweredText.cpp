/*
 * Builds a lower-cased Windows-1252 copy of the searchable lines in one buffer, with per-line
 * indexes, and answers searches over it. The constructor fills bytes_, lines_ and starts_ in step,
 * one entry per tested line. It also fills firstEntryFrom_ and headingAt_ with one slot per
 * display line, sized count + 2 so that slot count + 1 serves lines past the text. nextMatch and
 * positionIn map a display line to an entry through firstEntryFrom_ and scan with
 * SearchPattern::find. ofLoadedText keeps one instance and rebuilds it when the loaded text's line
 * array or count changes.
 */
#include "search/LoweredText.h"

#include <algorithm>
#include <memory>

#include "app/Module1.h"
#include "corpus/CorpusLines.h"
#include "platform/Windows1252.h"
#include "search/SearchPattern.h"

LoweredText::LoweredText(const DisplayText& text) : text_(&text) {
  const int count = text.DisplayLineCount;
  endLine_ = count + 1;
  firstEntryFrom_.assign(static_cast<size_t>(count) + 2, 0);
  headingAt_.assign(static_cast<size_t>(count) + 2, 0);
  int heading = 0;
  for (int i = 1; i <= count; ++i) {
    const QString& source = text.SourceLines[i];
    // Only the first end-marker line counts: endLine_ > count means none was found yet.
    if (source.startsWith(CorpusLines::kEndMarker) && endLine_ > count) endLine_ = i;
    if (CorpusLines::isHeading(source)) {
      heading = i;
      headingLines_.push_back(i);
    }
    headingAt_[i] = heading;
    firstEntryFrom_[i] = static_cast<int>(lines_.size());
    // Skipped lines still get both table slots, so lookups work for any display line; the end
    // marker itself and every line after it are left out of the buffer.
    if (i >= endLine_ || source.isEmpty() || CorpusLines::isHeading(source)) continue;
    lines_.push_back(i);
    starts_.push_back(bytes_.size());
    bytes_ += Windows1252::encode(source.toLower());
    bytes_ += '\n';
  }
  // The closing start lets lineEnd work for the last entry too.
  starts_.push_back(bytes_.size());
  bytes_.squeeze();  // appending left room to grow, a third of the text
  headingAt_[count + 1] = heading;
  firstEntryFrom_[count + 1] = static_cast<int>(lines_.size());
}

int LoweredText::headingAtOrBefore(int line) const {
  if (line < 1) return 0;
  // Lines past the text clamp to slot count + 1, which holds the last heading.
  return headingAt_[std::min<size_t>(static_cast<size_t>(line), headingAt_.size() - 1)];
}

QString LoweredText::headingText(int headingLine) const {
  return CorpusLines::headingText(text_->DisplayLines[headingLine]);
}

int LoweredText::headingLine(QStringView headingText) const {
  for (int line : headingLines_) {
    // The display line without its first character is compared.
    if (QStringView(text_->DisplayLines[line]).mid(1) == headingText) return line;
  }
  return 0;
}

// Each line is followed by its "\n"; the last start is the buffer's end.
qsizetype LoweredText::lineEnd(size_t entry) const { return starts_[entry + 1] - 1; }

std::optional<LoweredText::Match> LoweredText::nextMatch(const SearchPattern& pattern, int fromLine) const {
  if (fromLine < 1) fromLine = 1;
  if (fromLine >= static_cast<int>(firstEntryFrom_.size())) return std::nullopt;
  size_t entry = static_cast<size_t>(firstEntryFrom_[fromLine]);
  const std::string_view all(bytes_.constData(), static_cast<size_t>(bytes_.size()));
  while (entry < lines_.size()) {
    // find scans from this line to the buffer's end, so one call passes over any number of
    // non-matching lines.
    const qsizetype at = pattern.find(all, starts_[entry]);
    if (at < 0) return std::nullopt;
    // Dense matches fall in the line the scan started from.
    if (at >= starts_[entry + 1])
      entry = static_cast<size_t>(std::upper_bound(starts_.begin() + entry, starts_.end(), at) - starts_.begin() - 1);
    // An occurrence that runs past its line's end leaves that line without
    // one: any later start in the line would run past it too.
    if (at + pattern.size() <= lineEnd(entry)) return Match{lines_[entry], at - starts_[entry]};
    ++entry;
  }
  return std::nullopt;
}

qsizetype LoweredText::positionIn(int line, const SearchPattern& pattern) const {
  if (line < 1 || line >= static_cast<int>(firstEntryFrom_.size())) return -1;
  const auto entry = static_cast<size_t>(firstEntryFrom_[line]);
  // A skipped line maps to the next tested line's entry, so this equality check rejects headings,
  // empty lines and lines past the end.
  if (entry >= lines_.size() || lines_[entry] != line) return -1;
  const std::string_view own(bytes_.constData() + starts_[entry], static_cast<size_t>(lineEnd(entry) - starts_[entry]));
  return pattern.find(own);
}

const LoweredText& LoweredText::ofLoadedText() {
  static std::unique_ptr<LoweredText> made;
  static const QString* madeFor = nullptr;
  static int madeCount = -1;
  const DisplayText& text = Module1::Text;
  // Keyed on the SourceLines array's address and the line count; a change in either rebuilds.
  if (!made || madeFor != text.SourceLines.data() || madeCount != text.DisplayLineCount) {
    made = std::make_unique<LoweredText>(text);
    madeFor = text.SourceLines.data();
    madeCount = text.DisplayLineCount;
  }
  return *made;
}
