#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

class LoweredText;
class SearchPattern;

// The two ways of finding text: the full pass that writes the results page,
// and Locate, one step to the next matching verse. Both test each verse's
// source line once with the match rule (the lower-cased search text inside
// the lower-cased line) and never test a heading.
namespace TextSearch {

struct SearchOutcome {
  QByteArray page;   // the results page
  int allHits = 0;   // matching verses in the whole text
  int bookHits = 0;  // those under a heading holding the book name, when limited
};

// Every verse holding the search text, in text order; with a book name,
// only verses whose chapter heading contains it are written.
SearchOutcome search(const LoweredText& text, const QString& searchText, const std::optional<QString>& bookName);

struct LocateState {
  int FindFromLine = 1;
  QString LocateHeadingBook;  // the start of the last heading passed, as long as LocateBook
  double LocateHits = 0;      // matching lines met, in any book
};

// From FindFromLine to the end of the text: the first matching line (in
// LocateBook, when limited). Nothing when the end was passed; FindFromLine
// is then past the last line.
std::optional<int> locateNext(const LoweredText& text, const SearchPattern& pattern, const QString& locateBook,
                              bool bookLimited, LocateState& state);

// The chapter match page ("TmpSearch.html") of one heading: the heading, then
// each line of its chapter with the first occurrence marked in red bold.
QByteArray chapterMatchPage(const LoweredText& text, const QString& heading, const QString& searchText);

}  // namespace TextSearch
