/*
 * Tests loadDisplayText, which reads Windows-1252 lines into a DisplayText, and measureWrapWidth.
 * The DisplayText holds 1-based display lines wrapped at a width, and source lines indexed by
 * display slot. It also holds a list of books and the first book's chapters. Inputs end with two
 * NUL bytes, as load appends them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "corpus/CorpusLoader.h"
#include "corpus/WrapWidth.h"
#include "platform/LineReader.h"
#include "platform/Windows1252.h"

namespace {

// Joins the lines with CR LF, encodes them and appends two NULs before loading. The outcome is
// checked with EXPECT, so the text is still returned for inspection when the outcome differs.
std::unique_ptr<DisplayText> load(const QStringList& lines, int wrapWidth, LoadOutcome expected = LoadOutcome::Loaded) {
  auto text = std::make_unique<DisplayText>();
  LineReader reader(Windows1252::encode(lines.join("\r\n")) + QByteArray(2, '\0'));
  EXPECT_EQ(loadDisplayText(reader, wrapWidth, *text), expected);
  return text;
}

// Collects slots 1 to DisplayLineCount; slot 0 is left empty by the loader.
QStringList displayLines(const DisplayText& text) {
  QStringList lines;
  for (int i = 1; i <= text.DisplayLineCount; ++i) lines << text.DisplayLines[i];
  return lines;
}

}  // namespace

TEST(CorpusLoader, KeepsOneBlankAfterTextAndTwoAtTheStart) {
  // Three leading blanks become two, the two blanks after the heading become one, "  " counts as
  // blank, and " 1. Un." loses its leading blank. SourceLines[3] is the heading's display slot.
  const auto text = load({"", "", "", "~Livre A - Chapitre 1", "", "", " 1. Un.", "  ", "....."}, 40);
  EXPECT_EQ(displayLines(*text), QStringList({"", "", "~Livre A - Chapitre 1", "", "1. Un.", "", "....."}));
  EXPECT_EQ(text->SourceLines[3], "~Livre A - Chapitre 1");
  EXPECT_TRUE(text->DisplayLines[0].isEmpty());
}

TEST(CorpusLoader, WrapsAtTheFirstBlankFromColumnOnePlusWidth) {
  struct Case {
    QString line;
    int width;
    QStringList pieces;
  };
  // Example for the third case, width 6: in "1. aaa bbb ccc" column 7 is the first blank, so the
  // cut falls there. The blank starts the next piece " bbb ccc", which has no blank from column 7
  // on and stays whole.
  const std::vector<Case> cases = {
      {" 1. abc", 6, {"1. abc"}},                             // fits
      {"12  abcd", 7, {"12  abcd"}},                          // width + 1 is never cut
      {"1. aaa bbb ccc", 6, {"1. aaa", " bbb ccc"}},          // cut at the blank at column 7
      {"1. aaa bbb ccc ddd", 6, {"1. aaa", " bbb ccc", " ddd"}},
      {"1. aaaaaaaaaa bb cc", 6, {"1. aaaaaaaaaa", " bb cc"}},  // a long word makes a long piece
      {"1. aaaaaaaaaaaaaa", 6, {"1. aaaaaaaaaaaaaa"}},         // no blank: the rest whole
  };
  for (const Case& c : cases) {
    const auto text = load({"~Livre A - Chapitre 1", c.line, "....."}, c.width);
    // Drops the heading and end marker so only the verse's pieces remain.
    QStringList pieces = displayLines(*text).mid(1);
    pieces.removeLast();
    EXPECT_EQ(pieces, c.pieces) << c.line.toStdString();
    EXPECT_EQ(text->SourceLines[2], c.line.trimmed());
    // The first piece's slot holds the whole trimmed line; each continuation slot is empty.
    for (int i = 3; i < 2 + pieces.size(); ++i) EXPECT_TRUE(text->SourceLines[i].isEmpty());
  }
}

TEST(CorpusLoader, IndexesBooksAndTheFirstBooksChapters) {
  const auto text = load({"~Livre A - Chapitre 1", "", " 1. a", "", "~Livre A - Chapitre 2", "", " 1. b", "",
                          "~Livre AB - Chapitre 1", "", " 1. c", "....."},
                         40);
  // Book names are kept with their trailing blank, so "Livre A " and "Livre AB " differ. Chapters
  // are listed only for the first book, and the last display slot holds the end marker.
  EXPECT_EQ(text->Books, QStringList({"Livre A ", "Livre AB "}));
  EXPECT_EQ(text->FirstBookChapters, QStringList({"Livre A - Chapitre 1", "Livre A - Chapitre 2"}));
  EXPECT_EQ(text->DisplayLines[text->DisplayLineCount], ".....");
}

TEST(CorpusLoader, StopsWhenTheLinesOutgrowTheCapacity) {
  QStringList lines{"~Livre A - Chapitre 1"};
  // Heading, kCapacity verses and the marker need more slots than there are. The next list keeps
  // the heading, kCapacity−2 verses and the marker, which fills exactly kCapacity slots.
  for (int i = 0; i < DisplayText::kCapacity; ++i) lines << " 1. a";
  lines << ".....";
  load(lines, 40, LoadOutcome::CapacityExceeded);
  lines = lines.mid(0, DisplayText::kCapacity - 1) << ".....";
  EXPECT_EQ(load(lines, 40)->DisplayLineCount, DisplayText::kCapacity);
  // The last slot filled by a kept blank line, and the blank lines after it
  // dropped: the text still needs one line more than there is room for.
  lines = lines.mid(0, DisplayText::kCapacity - 1) << "" << "" << "";
  load(lines, 40, LoadOutcome::CapacityExceeded);
}

TEST(WrapWidth, GrowsTheCaptionUntilItFillsTheWidth) {
  // Every caption measures 100 per character, so the result depends only on caption length: 1500
  // gives 10, and 50 more gives 11.
  const auto hundredPerCharacter = [](const QString& caption) { return 100.0 * caption.size(); };
  EXPECT_EQ(measureWrapWidth(1500, hundredPerCharacter), 10);
  EXPECT_EQ(measureWrapWidth(1550, hundredPerCharacter), 11);
  // Narrower than the caption itself: still one "d" more than "Label3".
  EXPECT_EQ(measureWrapWidth(100, hundredPerCharacter), 7);
}
