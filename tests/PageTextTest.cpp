/*
 * Checks how lines of the text read once printed, and how PageText measures rows joined by
 * newlines. The first test runs each line through PrintedRow::shownOf. The second checks rowRange
 * and rowAt against offsets counted by hand.
 */
#include <gtest/gtest.h>

#include "accessibility/PageText.h"
#include "selection/PrintedRow.h"

namespace {

const std::vector<QString> kLines = {
    QString(),                                // line 0 is never printed
    QStringLiteral("~Livre de Test - Chapitre 1"),
    QString(),
    QStringLiteral("1. Premier verset qui se"),
    QStringLiteral("  poursuit ici."),
    QStringLiteral("12 Douzième verset."),
    QStringLiteral("....."),
};

}  // namespace

TEST(PageTextTest, RowsReadAsTheyArePrinted) {
  // The heading loses its leading '~', the continuation loses its leading spaces, and the "....."
  // line shows as an empty row.
  const QStringList expected = {"Livre de Test - Chapitre 1", "", "1. Premier verset qui se", "poursuit ici.",
                                "12 Douzième verset.", ""};
  QStringList shown;
  for (size_t line = 1; line < kLines.size(); ++line) shown << PrintedRow::shownOf(kLines[line]).text;
  EXPECT_EQ(shown, expected);
}

TEST(PageTextTest, RowRangesAndTheRowOfAnOffset) {
  const QStringList rows = {"abc", "", "de"};  // "abc\n\nde"
  struct Case {
    int first, last;
    PageText::Range range;
  };
  // In "abc\n\nde", row 0 spans 0..3. The empty row 1 sits at 4 with no length, just after the
  // newline at 3. Row 2 spans 5..7, so rows 0..2 together span 0..7.
  for (const Case& c : {Case{0, 0, {0, 3}}, Case{1, 1, {4, 4}}, Case{2, 2, {5, 7}}, Case{0, 2, {0, 7}}})
    EXPECT_EQ(PageText::rowRange(rows, c.first, c.last), c.range) << c.first << ".." << c.last;
  // Offset 3, the newline after "abc", still belongs to row 0. Offsets past the end, such as 99,
  // fall on the last row.
  const std::pair<int, int> rowOfOffset[] = {{0, 0}, {3, 0}, {4, 1}, {5, 2}, {7, 2}, {99, 2}};
  for (auto [offset, row] : rowOfOffset) EXPECT_EQ(PageText::rowAt(rows, offset), row) << offset;
}
