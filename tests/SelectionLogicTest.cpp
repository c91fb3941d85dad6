// Rows as printed, the word under a double press, and the copied texts, on
// made-up widths: page characters 100 twips, verse number characters 70,
// heading characters 120.
#include <gtest/gtest.h>

#include "selection/CopyText.h"
#include "selection/PageRows.h"
#include "selection/PrintedRow.h"
#include "selection/WordPick.h"

namespace {

double fakeWidth(QChar, PrintedRow::Style style) {
  switch (style) {
    case PrintedRow::Style::VerseNumber: return 70;
    case PrintedRow::Style::Heading: return 120;
    case PrintedRow::Style::Page: break;
  }
  return 100;
}

PrintedRow rowOf(const QString& line) { return PrintedRow::of(PrintedRow::shownOf(line), 100, fakeWidth); }

// The page x of the middle of the first occurrence of part in a printed row.
double middleOf(const PrintedRow& row, const QString& part) {
  const qsizetype at = row.text.indexOf(part);
  EXPECT_GE(at, 0) << part.toStdString();
  return (row.leftOf(at) + row.right[at + part.size() - 1]) / 2;
}

const QString kFirstVerse = QStringLiteral("1. Généalogie de Jésus-Christ, fils de David, fils d'Abraham.");

}  // namespace

TEST(PrintedRowTest, CharactersEndWhereTheRendererPutsThem) {
  const PrintedRow verse = rowOf(QStringLiteral("12  Voici"));
  EXPECT_EQ(verse.text, "12  Voici");
  EXPECT_EQ(verse.wordsFrom, 2);
  EXPECT_DOUBLE_EQ(verse.right[1], 100 + 2 * 70);
  EXPECT_DOUBLE_EQ(verse.right[8], 100 + 2 * 70 + 7 * 100);

  const PrintedRow continuation = rowOf(QStringLiteral("  suite du verset"));
  EXPECT_EQ(continuation.text, "suite du verset");
  EXPECT_DOUBLE_EQ(continuation.right[0], 200);

  const PrintedRow heading = rowOf(QStringLiteral("~Actes - Chapitre 2"));
  EXPECT_EQ(heading.text, "Actes - Chapitre 2");
  EXPECT_DOUBLE_EQ(heading.right[0], 220);

  EXPECT_TRUE(rowOf(QStringLiteral(".....")).text.isEmpty());
  EXPECT_TRUE(rowOf(QString()).text.isEmpty());
}

TEST(WordPickTest, PicksTheWordUnderThePointer) {
  const PrintedRow row = rowOf(kFirstVerse);
  const PrintedRow continuation = rowOf(QStringLiteral(" et dit: Viens."));
  struct Case {
    const PrintedRow& row;
    double anchor;
    QString word;   // empty: nothing picked
    QString cover;  // the printed characters the highlight covers
  };
  const double lineEnd = row.right.back();
  const Case cases[] = {
      {row, middleOf(row, "Christ"), "Christ", "Christ,"},
      {row, middleOf(row, "Jésus"), "Jésus", "Jésus"},
      {row, middleOf(row, "Généalogie"), "Généalogie", "Généalogie"},
      {row, middleOf(row, "d'Abraham"), "d'Abraham", "d'Abraham."},
      {row, lineEnd + 49, "d'Abraham", "d'Abraham."},
      {row, lineEnd + 51, "", ""},
      // A press on the blank before a word picks that word.
      {row, row.leftOf(row.text.indexOf(" fils")) + 50, "fils", "fils"},
      // On the verse number or left of it: no word.
      {row, 150, "", ""},
      {row, 100, "", ""},
      {continuation, middleOf(continuation, "et"), "et", "et"},
      {continuation, middleOf(continuation, "dit"), "dit", "dit:"},
  };
  for (const Case& c : cases) {
    const std::optional<PickedWordSpan> picked = pickWord(c.row, c.anchor);
    SCOPED_TRACE(c.anchor);
    if (c.word.isEmpty()) {
      EXPECT_FALSE(picked.has_value()) << picked->word.toStdString();
      continue;
    }
    ASSERT_TRUE(picked.has_value()) << c.word.toStdString();
    EXPECT_EQ(picked->word, c.word);
    const qsizetype at = c.row.text.indexOf(c.cover);
    EXPECT_DOUBLE_EQ(picked->left, c.row.leftOf(at));
    EXPECT_DOUBLE_EQ(picked->right, c.row.right[at + c.cover.size() - 1]);
  }
}

TEST(WordPickTest, AMarkAloneIsNoWord) {
  // The dot after a two-digit verse number, and a lone colon.
  const PrintedRow numbered = rowOf(QStringLiteral("18. Voici"));
  EXPECT_FALSE(pickWord(numbered, numbered.right[2] - 1).has_value());
  const PrintedRow colon = rowOf(QStringLiteral(" dit : oui"));
  EXPECT_FALSE(pickWord(colon, middleOf(colon, ":")).has_value());
}

TEST(PageRowsTest, BandsOfOneLineFromTheTop) {
  struct Case {
    double y;
    std::optional<int> row;
  };
  const Case cases[] = {{0, 0},     {1, 0},       {300, 0},  {301, 1},     {3000, 9},
                        {-1, {}},   {5999, 19},   {6000, 19}, {6001, {}}};
  for (const Case& c : cases) EXPECT_EQ(hitRow(c.y, 300, 5700), c.row) << c.y;
  EXPECT_EQ(hitRow(10, 0, 5700), std::nullopt);
}

TEST(CopyTextTest, PartOfOneRowFollowsTheHighlight) {
  // "engendra" is characters 11 to 18.
  const PrintedRow row = rowOf(QStringLiteral("2  Abraham engendra Isaac;"));
  const auto L = [&](qsizetype i) { return row.leftOf(i); };
  const auto R = [&](qsizetype i) { return row.right[i]; };
  struct Case {
    double left;
    double width;
    QString text;
  };
  const Case cases[] = {
      {L(11), R(18) - L(11), "engendra"},
      {L(11) - 50, R(18) - L(11) + 50, " engendra"},
      // Cut inside a word at the end: one character more.
      {L(11), R(15) - L(11) + 10, "engendr"},
      // Cut inside a word at the start: one character back, the count kept.
      {L(13) + 10, 300, "nge"},
      // Past the row's end: the rest of the row, which ends, as a double
      // press would end its last word, without the closing mark; starting
      // right of it: nothing.
      {L(11), 100000, "engendra Isaac"},
      {R(row.size() - 1) + 10, 500, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CopyText::partOfRow(row, c.left, c.width), c.text) << c.text.toStdString();
}

TEST(CopyTextTest, PartOfOneRowEndsWordsAsTheDoublePressDoes) {
  const PrintedRow row = rowOf(kFirstVerse);
  // Over the band a double press leaves on a word: the word alone.
  for (const QString& word : {QStringLiteral("Christ"), QStringLiteral("Jésus"), QStringLiteral("David"),
                             QStringLiteral("d'Abraham")}) {
    const std::optional<PickedWordSpan> picked = pickWord(row, middleOf(row, word));
    ASSERT_TRUE(picked.has_value()) << word.toStdString();
    EXPECT_EQ(CopyText::partOfRow(row, picked->left, picked->right - picked->left), word);
  }
  // A hyphen ends a word at either end of a band cut inside one.
  const qsizetype christ = row.text.indexOf("Christ");
  EXPECT_EQ(CopyText::partOfRow(row, row.leftOf(christ) + 10, row.right[christ + 5] - row.leftOf(christ) - 10), "Christ");
  const qsizetype jesus = row.text.indexOf("Jésus");
  EXPECT_EQ(CopyText::partOfRow(row, row.leftOf(jesus), row.right[jesus + 3] - row.leftOf(jesus) + 10), "Jésus");
}

TEST(CopyTextTest, WholeLinesRunTogether) {
  const std::vector<QString> lines = {QString(),
                                      QStringLiteral("~Livre - Chapitre 1"),
                                      QString(),
                                      QStringLiteral("1. Premier verset."),
                                      QStringLiteral("2  Second verset"),
                                      QStringLiteral(" qui continue."),
                                      QStringLiteral("18. Point."),
                                      QString(),
                                      QStringLiteral("~Livre - Chapitre 2")};
  using CopyText::VerseNumbers;
  struct Case {
    int from;
    int to;
    VerseNumbers numbers;
    QString text;
  };
  const Case cases[] = {
      {3, 4, VerseNumbers::Drop, " Premier verset. Second verset"},
      {3, 4, VerseNumbers::Keep, " 1. Premier verset. 2  Second verset"},
      {4, 5, VerseNumbers::Drop, " Second verset qui continue."},
      {6, 6, VerseNumbers::Drop, " . Point."},
      {6, 6, VerseNumbers::Unread, " Point."},  // read aloud, a paragraph's point goes with its number
      {1, 3, VerseNumbers::Drop, "Livre - Chapitre 1\r\n\r\n Premier verset."},
      {6, 8, VerseNumbers::Keep, " 18. Point.\r\n\r\nLivre - Chapitre 2\r\n\r\n"},
      // Lines outside the arrays read as empty.
      {8, 40, VerseNumbers::Keep, "Livre - Chapitre 2\r\n\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CopyText::wholeLines(lines, c.from, c.to, c.numbers), c.text) << c.from << ".." << c.to;
}

TEST(CopyTextTest, ChapterRunsToTheNextHeading) {
  const std::vector<QString> source = {QString(),
                                       QStringLiteral("~Livre - Chapitre 1"),
                                       QString(),
                                       QStringLiteral("1. Un."),
                                       QString(),  // a wrapped line's continuation slot
                                       QStringLiteral("2  Deux"),
                                       QString(),
                                       QStringLiteral("~Livre - Chapitre 10"),
                                       QString(),
                                       QStringLiteral("1. Dix."),
                                       QStringLiteral(".....")};
  const int count = static_cast<int>(source.size()) - 1;
  struct Case {
    QString heading;
    QString text;
  };
  const Case cases[] = {
      {"Livre - Chapitre 1", "Livre - Chapitre 1\r\n\r\n1. Un.\r\n2  Deux\r\n"},
      {"Livre - Chapitre 10", "Livre - Chapitre 10\r\n\r\n1. Dix.\r\n"},
      {"Livre - Chapitre 3", "Livre - Chapitre 3\r\n\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(CopyText::chapter(source, count, c.heading), c.text) << c.heading.toStdString();
}
