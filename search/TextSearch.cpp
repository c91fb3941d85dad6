/*
 * Runs the search text over a LoweredText in three ways. search walks every matching line to build
 * the results page and its counts. locateNext resumes from LocateState and stops at the next match
 * in the wanted book. chapterMatchPage marks one chapter's lines. Each builds a SearchPattern and
 * steps through lines with nextMatch.
 */
#include "search/TextSearch.h"

#include "corpus/CorpusLines.h"
#include "platform/Windows1252.h"
#include "search/LoweredText.h"
#include "search/ResultsPage.h"
#include "search/SearchPattern.h"

namespace TextSearch {

SearchOutcome search(const LoweredText& text, const QString& searchText, const std::optional<QString>& bookName) {
  const SearchPattern pattern(searchText);
  const DisplayText& lines = text.text();
  ResultsPage page(searchText);
  SearchOutcome outcome;
  int writtenChapter = 0;
  // Resuming at the line after each match makes a matching line count once, however often the text
  // occurs in it.
  for (auto match = text.nextMatch(pattern, 1); match; match = text.nextMatch(pattern, match->line + 1)) {
    ++outcome.allHits;
    const int heading = text.headingAtOrBefore(match->line);
    // A verse outside the book still counts in allHits; only bookHits and the page skip it.
    if (bookName && !text.headingText(heading).contains(*bookName)) continue;
    ++outcome.bookHits;
    // A chapter with several matches gets its heading once, when the first of them is met.
    if (heading != writtenChapter) {
      page.chapter(text.headingText(heading));
      writtenChapter = heading;
    }
    page.verse(lines.SourceLines[match->line], match->position, pattern.size());
  }
  outcome.page = page.close(bookName ? outcome.bookHits : outcome.allHits);
  return outcome;
}

std::optional<int> locateNext(const LoweredText& text, const SearchPattern& pattern, const QString& locateBook,
                              bool bookLimited, LocateState& state) {
  const int last = text.text().DisplayLineCount;
  int from = std::max(state.FindFromLine, 1);
  for (;;) {
    const auto match = from <= last ? text.nextMatch(pattern, from) : std::nullopt;
    // Only the last heading passed on the way matters.
    const int passedTo = match ? match->line - 1 : last;
    // Headings before from were recorded by earlier calls. The prefix is cut to LocateBook's
    // length, so "Jean" equals the start of "Jean 3".
    if (const int heading = text.headingAtOrBefore(passedTo); heading >= from)
      state.LocateHeadingBook = text.headingText(heading).left(locateBook.size());
    if (!match) {
      state.FindFromLine = std::max(from, last + 1);
      return std::nullopt;
    }
    ++state.LocateHits;
    if (!bookLimited || locateBook == state.LocateHeadingBook) {
      // FindFromLine stays on the found line itself, not the one after it.
      state.FindFromLine = match->line;
      return match->line;
    }
    from = match->line + 1;
  }
}

QByteArray chapterMatchPage(const LoweredText& text, const QString& heading, const QString& searchText) {
  const SearchPattern pattern(searchText);
  const DisplayText& lines = text.text();
  QString html = QStringLiteral("<html>\r\n<body bgcolor=\"#F4EAEA\"text=\"#000000\">\r\n");
  // A heading that headingLine gives 0 for leaves the page with an empty body.
  if (const int headingLine = text.headingLine(heading)) {
    html += QStringLiteral("<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"><b><font color=\"#000000\">\r\n");
    html += heading + QStringLiteral("\r\n</font></b></p>\r\n");
    for (int i = headingLine + 1; i < text.endLine() && !CorpusLines::isHeading(lines.SourceLines[i]); ++i) {
      const QString& line = lines.SourceLines[i];
      if (line.isEmpty()) continue;
      // Only the first occurrence per line is marked. pattern.size() counts Windows-1252 bytes,
      // one per character.
      const qsizetype at = text.positionIn(i, pattern);
      if (at < 0) {
        html += line;
      } else {
        html += QStringView(line).left(at);
        html += QStringLiteral("<font color=\"#FF0000\"><b>");
        html += QStringView(line).mid(at, pattern.size());
        html += QStringLiteral("</font></b>");
        html += QStringView(line).mid(at + pattern.size());
      }
      html += QStringLiteral("\r\n");
    }
  }
  html += QStringLiteral("</body>\r\n</html>\r\n");
  return Windows1252::encode(html);
}

}  // namespace TextSearch
