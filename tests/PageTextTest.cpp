#include <gtest/gtest.h>

#include "accessibility/PageText.h"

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
  const QStringList expected = {"Livre de Test - Chapitre 1", "", "1. Premier verset qui se", "poursuit ici.",
                                "12 Douzième verset.", ""};
  EXPECT_EQ(PageText::rows(kLines, 1, 6, 6), expected);
  // A page that runs past the text's end stops at its last line.
  EXPECT_EQ(PageText::rows(kLines, 4, 40, 6), expected.mid(3));
  EXPECT_TRUE(PageText::rows(kLines, 1, 6, 0).isEmpty());
}

TEST(PageTextTest, RowRangesAndTheRowOfAnOffset) {
  const QStringList rows = {"abc", "", "de"};  // "abc\n\nde"
  struct Case {
    int first, last;
    PageText::Range range;
  };
  for (const Case& c : {Case{0, 0, {0, 3}}, Case{1, 1, {4, 4}}, Case{2, 2, {5, 7}}, Case{0, 2, {0, 7}}})
    EXPECT_EQ(PageText::rowRange(rows, c.first, c.last), c.range) << c.first << ".." << c.last;
  const std::pair<int, int> rowOfOffset[] = {{0, 0}, {3, 0}, {4, 1}, {5, 2}, {7, 2}, {99, 2}};
  for (auto [offset, row] : rowOfOffset) EXPECT_EQ(PageText::rowAt(rows, offset), row) << offset;
}
