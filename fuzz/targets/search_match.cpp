// The search's fast match against the match rule done the plain way, on the
// same bytes: the lower-cased search text found in each lower-cased source
// line with a plain find. Any disagreement (a line, a position, a count) is
// a finding.
#include <string_view>
#include <vector>

#include "corpus/CorpusLines.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/LoadedText.h"
#include "search/LoweredText.h"
#include "search/SearchPattern.h"
#include "search/TextSearch.h"

namespace {

struct PlainMatch {
  int line;
  qsizetype position;
};

// Each verse line before the end marker, tested the plain way.
std::vector<PlainMatch> plainMatches(const DisplayText& text, int endLine, const QString& searchText) {
  const QString lowered = searchText.toLower();
  std::vector<PlainMatch> matches;
  for (int i = 1; i < endLine; ++i) {
    const QString& source = text.SourceLines[i];
    if (source.isEmpty() || CorpusLines::isHeading(source)) continue;
    if (const qsizetype at = source.toLower().indexOf(lowered); at >= 0) matches.push_back({i, at});
  }
  return matches;
}

int firstLineStarting(const DisplayText& text, const QString& start) {
  for (int i = 1; i <= text.DisplayLineCount; ++i)
    if (text.SourceLines[i].startsWith(start)) return i;
  return text.DisplayLineCount + 1;
}

void checkSearch(const DisplayText& text, const QString& searchText) {
  const LoweredText lowered(text);
  FUZZ_CHECK(lowered.endLine() == firstLineStarting(text, CorpusLines::kEndMarker));
  const std::vector<PlainMatch> expected = plainMatches(text, lowered.endLine(), searchText);
  const SearchPattern pattern(searchText);
  size_t next = 0;
  for (auto match = lowered.nextMatch(pattern, 1); match; match = lowered.nextMatch(pattern, match->line + 1)) {
    FUZZ_CHECK(next < expected.size() && match->line == expected[next].line &&
               match->position == expected[next].position);
    FUZZ_CHECK(lowered.positionIn(match->line, pattern) == match->position);
    ++next;
  }
  FUZZ_CHECK(next == expected.size());
  FUZZ_CHECK(TextSearch::search(lowered, searchText, std::nullopt).allHits == static_cast<int>(expected.size()));
  // Locate from the top visits the same lines.
  TextSearch::LocateState state;
  for (const PlainMatch& match : expected) {
    FUZZ_CHECK(TextSearch::locateNext(lowered, pattern, QString(), false, state) == match.line);
    state.FindFromLine = match.line + 1;
  }
  FUZZ_CHECK(!TextSearch::locateNext(lowered, pattern, QString(), false, state));
}

// The fast find on raw bytes, from every start, against std::string_view::find.
void checkFind(const QByteArray& haystack, const QString& searchText) {
  const SearchPattern pattern(searchText);
  if (!pattern.canMatch()) return;
  const QByteArray needle = Windows1252::encode(searchText.toLower());
  const std::string_view hay(haystack.constData(), static_cast<size_t>(haystack.size()));
  const std::string_view wanted(needle.constData(), static_cast<size_t>(needle.size()));
  for (qsizetype from = 0; from <= haystack.size(); ++from) {
    const size_t plain = hay.find(wanted, static_cast<size_t>(from));
    FUZZ_CHECK(pattern.find(hay, from) == (plain == std::string_view::npos ? -1 : static_cast<qsizetype>(plain)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const int wrapWidth = wrapWidthFrom(input.byte());
  const QString searchText = input.anyText();
  const QByteArray bytes = input.rest();
  // The search button does nothing for an empty text.
  if (searchText.isEmpty()) return 0;
  checkFind(bytes.left(512), searchText);
  static ReusedText reused;
  if (const DisplayText* text = reused.load(bytes, wrapWidth)) checkSearch(*text, searchText);
  return 0;
}
