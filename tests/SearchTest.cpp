// The match rule over the lower-cased copy, the full pass and Locate.
#include <gtest/gtest.h>

#include "corpus/CorpusLines.h"
#include "platform/Windows1252.h"
#include "search/LoweredText.h"
#include "search/SearchPattern.h"
#include "search/TextSearch.h"
#include "tests/support/SearchFixtureText.h"

namespace {

// The rule as stated: the lower-cased search text in the lower-cased line.
qsizetype ruleMatch(const QString& line, const QString& searchText) {
  return line.toLower().indexOf(searchText.toLower());
}

bool tested(const DisplayText& text, int line, int endLine) {
  const QString& source = text.SourceLines[line];
  return line < endLine && !source.isEmpty() && !CorpusLines::isHeading(source);
}

int verseCount(const QString& searchText) {
  // The embedded text and its lowered copy are function-local statics, so every verseCount call
  // shares one copy built on the first call.
  static const auto text = embeddedText();
  static const LoweredText lowered(*text);
  // No book limit is passed, so allHits counts matching verses across the whole text.
  return TextSearch::search(lowered, searchText, std::nullopt).allHits;
}

}  // namespace

// Every tested line of the embedded text, for texts whose letters are
// common, rare, accented, in capitals, inside verse numbers, and spanning
// the scan's sixteen-byte steps.
TEST(MatchRule, AgreesWithTheRuleOnEveryLineOfTheText) {
  const auto text = embeddedText();
  const LoweredText lowered(*text);
  const QStringList searches = {"amour", "charité", "JÉSUS", "Jean", "e", "la", "1", "2  ", "0. ", " ",
                                "brebis", "paix", "LUMIÈRE", "Et ", "qui ", "abcdefghijklmnopqrstu", "zzq", ".", "ÿ"};
  for (const QString& searchText : searches) {
    const SearchPattern pattern(searchText);
    // next is where nextMatch resumes. Each expected hit must be the first match found from just
    // after the previous hit, so nextMatch can neither skip a matching line nor report one the
    // rule rejects.
    int next = 1;
    for (int i = 1; i <= text->DisplayLineCount; ++i) {
      // Lines run from 1 to DisplayLineCount inclusive. A line the rule does not test must give -1
      // from positionIn whatever it contains.
      const qsizetype expected = tested(*text, i, lowered.endLine()) ? ruleMatch(text->SourceLines[i], searchText) : -1;
      ASSERT_EQ(lowered.positionIn(i, pattern), expected) << searchText.toStdString() << " line " << i;
      // Only lines the rule says match are checked against nextMatch.
      if (expected < 0 || i < next) continue;
      const auto match = lowered.nextMatch(pattern, next);
      ASSERT_TRUE(match) << searchText.toStdString() << " line " << i;
      ASSERT_EQ(match->line, i) << searchText.toStdString();
      ASSERT_EQ(match->position, expected) << searchText.toStdString();
      next = i + 1;
    }
    // Past the last expected hit, nextMatch must find nothing, so no match is reported after the
    // last real one.
    EXPECT_FALSE(lowered.nextMatch(pattern, next)) << searchText.toStdString();
  }
}

// Every place a pattern can start, for lengths around the scan's steps.
TEST(MatchRule, FindsAPatternWhereverItStarts) {
  // The haystack holds the Windows-1252 bytes of the lower-cased needle, but the pattern is built
  // from the upper-cased needle, so find must match regardless of case. Needle byte lengths are 1,
  // 2, 5 and 17.
  for (const QString& needle : QStringList{"é", "ab", "amour", "abcdefghijklmnopq"}) {
    const QByteArray bytes = Windows1252::encode(needle.toLower());
    const SearchPattern pattern(needle.toUpper());
    // Haystacks grow from the needle's length up to 48 bytes, three sixteen-byte steps. For "ab"
    // at size 48, the start positions run from 0 to 46.
    for (qsizetype size = bytes.size(); size <= 48; ++size) {
      for (qsizetype at = 0; at + bytes.size() <= size; ++at) {
        QByteArray haystack(size, 'x');
        haystack.replace(at, bytes.size(), bytes);
        const std::string_view view(haystack.constData(), static_cast<size_t>(size));
        // The rest of the haystack is 'x', so exactly one copy exists. Searching from 0 or from
        // its start finds it, and searching from one past its start finds nothing.
        ASSERT_EQ(pattern.find(view), at) << needle.toStdString() << " " << size << " " << at;
        ASSERT_EQ(pattern.find(view, at), at);
        ASSERT_EQ(pattern.find(view, at + 1), -1);
      }
    }
  }
}

TEST(MatchRule, NeverMatchesAcrossLinesHeadingsOrTheEndMarker) {
  const auto text = loadedText(twoBooks(), 30);
  const LoweredText lowered(*text);
  // Each of these texts would only be found by crossing a line break, inside a heading, or in the
  // end marker.
  for (const QString& searchText : QStringList{"vie.\n2  et", "livre un", "chapitre", ".....", "\n"}) {
    EXPECT_FALSE(lowered.nextMatch(SearchPattern(searchText), 1)) << searchText.toStdString();
  }
  // Characters the text's encoding cannot hold occur nowhere ("?" stands for them when written).
  EXPECT_FALSE(SearchPattern(QStringLiteral("par\u03b1le")).canMatch());
  // An empty search text can never match.
  EXPECT_FALSE(SearchPattern(QString()).canMatch());
  // A wrapped verse is tested once, at its first display line.
  const auto match = lowered.nextMatch(SearchPattern("de vie"), 1);
  ASSERT_TRUE(match);
  EXPECT_TRUE(text->SourceLines[match->line].startsWith("1. Au commencement"));
  // Searching from the line after the match finds nothing, so the wrapped verse's continuation
  // line is not reported again.
  EXPECT_FALSE(lowered.nextMatch(SearchPattern("de vie"), match->line + 1));
}

TEST(FullTextSearch, VerseCountsInAnyLetterCase) {
  if (!fullTextEmbedded()) GTEST_SKIP() << "the full text was not embedded in this build";
  const std::vector<std::pair<QString, int>> cases = {
      {"amour", 66}, {"AMOUR", 66}, {"Jésus", 1189}, {"JÉSUS", 1189}, {"jésus", 1189}, {"Jean", 143}};
  for (const auto& [searchText, verses] : cases) EXPECT_EQ(verseCount(searchText), verses) << searchText.toStdString();
}

TEST(FullTextSearch, ABookLimitedSearchListsOnlyThatBook) {
  if (!fullTextEmbedded()) GTEST_SKIP() << "the full text was not embedded in this build";
  const auto text = embeddedText();
  const LoweredText lowered(*text);
  const QString book = CorpusLines::bookName(QStringLiteral("Evangile de St Marc - Chapitre 3"));
  const auto outcome = TextSearch::search(lowered, QStringLiteral("Jésus"), book);
  const QString page = QString::fromLatin1(outcome.page);
  EXPECT_GT(outcome.bookHits, 0);
  // Even with the book limit, allHits still counts the whole text: 1189 is the unlimited count for
  // "Jésus" above.
  EXPECT_EQ(outcome.allHits, 1189);
  EXPECT_GT(page.count("<a href="), 1);
  // Every link points to a chapter of Mark, so no other book's verses are listed.
  EXPECT_EQ(page.count("<a href=\"#Evangile de St Marc - Chapitre "), page.count("<a href="));
  // There is one empty spacer paragraph per listed verse, so their number equals bookHits.
  EXPECT_EQ(page.count("<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"></p>"), outcome.bookHits);
  EXPECT_TRUE(page.contains(QStringLiteral("Search Text Found in %1 Verses").arg(outcome.bookHits)));
}

TEST(Locate, StepsThroughMatchesAndKeepsToTheBook) {
  const auto text = loadedText(twoBooks());
  const LoweredText lowered(*text);
  const SearchPattern pattern("parole");
  // Returns the first display line starting with the given text, or 0 if none does.
  const auto lineOf = [&](const QString& start) {
    for (int i = 1; i <= text->DisplayLineCount; ++i)
      if (text->SourceLines[i].startsWith(start)) return i;
    return 0;
  };
  TextSearch::LocateState state;
  std::vector<int> found;
  // Each call resumes one line after the previous hit, and the loop ends when locateNext returns
  // no line.
  while (const auto line = TextSearch::locateNext(lowered, pattern, {}, false, state)) {
    found.push_back(*line);
    state.FindFromLine = *line + 1;
  }
  EXPECT_EQ(found, (std::vector<int>{lineOf("1. Au"), lineOf("2  Et la"), lineOf("2  Encore"), lineOf("1. La parole")}));
  // After the last match, FindFromLine stands one past the final display line.
  EXPECT_EQ(state.FindFromLine, text->DisplayLineCount + 1);
  EXPECT_EQ(state.LocateHits, 4);

  // Limited to the other book: the matches passed on the way still count.
  TextSearch::LocateState limited{1, "Autre Livre ", 0};
  // With the book limit, the first three matches fall in the first book and are passed over. The
  // call returns the fourth, yet LocateHits counts all 4.
  EXPECT_EQ(TextSearch::locateNext(lowered, pattern, "Autre Livre ", true, limited), lineOf("1. La parole"));
  EXPECT_EQ(limited.LocateHits, 4);
  EXPECT_EQ(limited.LocateHeadingBook, "Autre Livre ");
  // Starting inside a chapter, the book is the last heading Locate passed.
  TextSearch::LocateState inside{lineOf("2  Encore"), "Autre Livre ", 0};
  EXPECT_EQ(TextSearch::locateNext(lowered, pattern, "Autre Livre ", true, inside), lineOf("2  Encore"));
  TextSearch::LocateState nowhere{1, {}, 0};
  // "absent" occurs nowhere, so the limited scan returns no line. The state still keeps the
  // heading book the scan last set.
  EXPECT_FALSE(TextSearch::locateNext(lowered, SearchPattern("absent"), "Livre Un ", true, nowhere));
  EXPECT_EQ(nowhere.LocateHeadingBook, "Autre Liv");
}
