/*
 * Checks how ReadingScript turns display lines into utterances. ofLines reads a given range of
 * lines, and ofChapter reads the chapter around a given line. Each Utterance holds its first line,
 * last line and text.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "speech/ReadingScript.h"

// Google Test uses this overload to print a failing Utterance as first..last "text".
void PrintTo(const Utterance& said, std::ostream* out) {
  *out << said.firstLine << ".." << said.lastLine << " \"" << said.text.toStdString() << '"';
}

namespace {

const std::vector<QString> kLines = {
    QString(),
    QStringLiteral("~Livre de Test - Chapitre 1"),  // 1
    QString(),
    QStringLiteral("1. Premier verset qui se"),  // 3
    QStringLiteral(" poursuit ici."),
    QStringLiteral("2  Deuxième verset."),  // 5
    QString(),
    QStringLiteral("~Livre de Test - Chapitre 2"),  // 7
    QString(),
    QStringLiteral("1. Dernier verset."),  // 9
    QStringLiteral("....."),
};
constexpr int kLineCount = 10;

}  // namespace

TEST(ReadingScriptTest, LinesAreReadVerseByVerseWithoutTheirNumbers) {
  const Utterance heading{1, 1, "Livre de Test - Chapitre 1"};
  const Utterance first{3, 4, "Premier verset qui se poursuit ici."};
  const Utterance second{5, 5, "Deuxième verset."};
  struct Case {
    int from, to;
    std::vector<Utterance> said;
  };
  const Case cases[] = {
      {1, 6, {heading, first, second}},
      {3, 3, {{3, 3, "Premier verset qui se"}}},  // a selection that ends inside a verse
      {4, 5, {{4, 4, "poursuit ici."}, second}},  // and one that begins inside a verse
      {2, 2, {}},                                 // an empty line says nothing
      {9, 10, {{9, 9, "Dernier verset."}}},       // nor does the end marker
  };
  for (const Case& c : cases) EXPECT_EQ(ReadingScript::ofLines(kLines, c.from, c.to), c.said) << c.from << ".." << c.to;
}

// A paragraph begins with its verse number and a point: neither is read,
// whether the number has one digit or two.
TEST(ReadingScriptTest, AParagraphsNumberAndPointAreNotRead) {
  const std::vector<QString> lines = {QString(), QStringLiteral("9. Neuvième."),
                                      QStringLiteral("10. Jésus enseignait dans une des synagogues."),
                                      QStringLiteral("11  Et voici.")};
  // The two-digit number with its point is dropped, and so is "11" followed by two spaces and no
  // point.
  EXPECT_EQ(ReadingScript::ofLines(lines, 1, 3),
            (std::vector<Utterance>{{1, 1, "Neuvième."},
                                    {2, 2, QStringLiteral("Jésus enseignait dans une des synagogues.")},
                                    {3, 3, "Et voici."}}));
}

TEST(ReadingScriptTest, AChapterRunsFromItsHeadingToTheNextOrTheEnd) {
  EXPECT_EQ(ReadingScript::ofChapter(kLines, kLineCount, 5).size(), 3u);
  EXPECT_EQ(ReadingScript::ofChapter(kLines, kLineCount, 1).front().text, "Livre de Test - Chapitre 1");
  EXPECT_EQ(ReadingScript::ofChapter(kLines, kLineCount, 10),
            (std::vector<Utterance>{{7, 7, "Livre de Test - Chapitre 2"}, {9, 9, "Dernier verset."}}));
}
