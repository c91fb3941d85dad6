// The quick reader of the program's own pages: the blocks a browser makes of
// them, and the pages it leaves to the general reader.
#include <gtest/gtest.h>

#include <optional>

#include "export/PageMarkup.h"
#include "platform/Windows1252.h"
#include "search/ResultsPage.h"

namespace {

std::optional<std::vector<PageBlock>> readAll(const QString& html) {
  PageMarkup markup(html);
  std::vector<PageBlock> blocks;
  // A block at a time, as the view reads a long page.
  while (!markup.atEnd())
    if (!markup.readBlocks(1, blocks)) return std::nullopt;
  if (!markup.readBlocks(1, blocks)) return std::nullopt;
  return blocks;
}

// Each block's text, its runs set apart by "/", rules as "--"; blocks by "|".
QString shape(const std::vector<PageBlock>& blocks) {
  QStringList shown;
  for (const PageBlock& block : blocks) {
    QStringList runs;
    for (const PageRun& run : block.runs) runs << (run.image.isEmpty() ? run.text : "[" + run.image + "]");
    shown << (block.kind == PageBlock::Kind::Rule ? QStringLiteral("--") : runs.join(u'/'));
  }
  return shown.join(u'|');
}

const QString kTight = QStringLiteral(" style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"");

TEST(PageMarkupTest, BlocksAndRunsAsABrowserMakesThem) {
  struct Case {
    QString html;
    QString blocks;
  };
  const std::vector<Case> cases = {
      // Text after a paragraph is a block of its own; empty paragraphs take no room.
      {"<p><a href=\"#H!S\">\r\nH\r\n</a></p>\r\n<b>1.</b> Au <font color=\"#FF0000\"><b>e</font></b>st\r\n<p" + kTight +
           "></p>\r\n<b>2 </b>Et\r\n<p" + kTight + "></p>",
       "H|1./ Au /e/st|2 /Et"},
      // White space collapses, and none is left at either end of a block.
      {"<p>  un \r\n\t deux  </p>  \r\n  <p> <b> trois </b> quatre</p>", "un deux|trois /quatre"},
      {"<b>4 </b> <font color=\"#FF0000\"><b>J</font></b> r", "4 /J/ r"},
      {"avant<br>  après", "avant\u2028après"},
      {"<p>a</p><hr color=\"#000000\"><p>b</p>", "a|--|b"},
      // A stray end of paragraph and a paragraph left open.
      {"a</p>b<p>c", "a|b|c"},
      {"&amp;&lt;&gt;&quot;&#945;&#x3B2;&nbsp;x & y <3", "&<>\"\u03b1\u03b2\u00a0x & y <3"},
      {"<html><head><title>T <b></title></head><body bgcolor=\"#F4EAEA\"text=\"#000000\">x<!-- y --></body></html>",
       "x"},
      {"<p align=\"center\"><img src=\"tmp.bmp\"></p>", "[tmp.bmp]"},
  };
  for (const Case& c : cases) {
    const auto blocks = readAll(c.html);
    ASSERT_TRUE(blocks) << c.html.toStdString();
    EXPECT_EQ(shape(*blocks), c.blocks) << c.html.toStdString();
  }
}

// Markup beyond the program's own is left to the general reader.
TEST(PageMarkupTest, OtherMarkupIsNotRead) {
  for (const QString html : {"<table><tr><td>x</td></tr></table>", "<body background=\"b.bmp\">x",
                             "<p class=\"c\">x</p>", "x &mdash; y", "<img src=\"a.bmp\" width=\"10\">",
                             "<a name=\"here\">x</a>", "<p style=\"color: red\">x</p>", "<font face=\"Arial\">x",
                             "x </ y", "<p>x"}) {
    const bool programOwn = html == u"<p>x";
    EXPECT_EQ(readAll(html).has_value(), programOwn) << html.toStdString();
  }
}

TEST(PageMarkupTest, LooksFollowTheOpenElements) {
  const auto blocks = readAll(
      "<body text=\"#112233\"><p align=\"center\"><font color=\"#000000\"><b><font size=\"4\">Titre</font></b></p>"
      "<p>suite <font color=\"#FF0000\"><b>rouge</font></b> fin <a href=\"#x&amp;y\">lien</a></p>");
  ASSERT_TRUE(blocks);
  ASSERT_EQ(blocks->size(), 2u);
  const PageRun& title = blocks->at(0).runs.at(0);
  EXPECT_EQ(blocks->at(0).alignment, Qt::AlignHCenter);
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.pixelSize, 18);
  // The first font, left open, goes on into the next paragraph.
  const std::vector<PageRun>& runs = blocks->at(1).runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].color, QColor("#000000"));
  EXPECT_TRUE(runs[1].bold && runs[1].color == QColor("#FF0000"));
  EXPECT_FALSE(runs[2].bold);
  EXPECT_TRUE(runs[3].link);
  EXPECT_EQ(runs[3].href, "#x&y");
  EXPECT_EQ(runs[3].color, QColor(0, 0, 0xEE));
}

// An empty paragraph's margins fold into the next block's; the first
// block's into the body's.
TEST(PageMarkupTest, EmptyParagraphsFoldTheirMarginsIntoTheNextBlock) {
  const auto blocks = readAll("<p" + kTight + ">a</p><p></p><p" + kTight + ">b</p><p" + kTight + ">c</p>");
  ASSERT_TRUE(blocks);
  ASSERT_EQ(blocks->size(), 3u);
  EXPECT_DOUBLE_EQ(blocks->at(0).topMargin, 0);
  EXPECT_DOUBLE_EQ(blocks->at(1).topMargin, 16);
  EXPECT_NEAR(blocks->at(2).topMargin, 0.1333, 0.001);
}

// The whole results page of a search: a block per chapter link and a block
// per verse, in order.
TEST(PageMarkupTest, ResultsPageHasEachVerseInABlockOfItsOwn) {
  const QString word = QStringLiteral("Jésus");
  ResultsPage page(word);
  page.chapter(QStringLiteral("Evangile de St Mathieu - Chapitre 1"));
  for (const QString verse : {"1. Généalogie de Jésus-Christ, fils de David.", "16 Jacob engendra Joseph, de qui est né Jésus."})
    page.verse(verse, verse.indexOf(word), word.size());
  const auto blocks = readAll(Windows1252::decode(page.close(2)));
  ASSERT_TRUE(blocks);
  EXPECT_EQ(shape(*blocks),
            "Search Text: /Jésus|Evangile de St Mathieu - Chapitre 1|1./ Généalogie de /Jésus/-Christ, fils de David."
            "|16/ Jacob engendra Joseph, de qui est né /Jésus/.|--|Search Text Found in 2 Verses");
  EXPECT_EQ(blocks->at(1).runs.at(0).href, "#Evangile de St Mathieu - Chapitre 1!Jésus");
}

// A page whose paragraph never ends, or whose elements never close, is read
// a part at a time: the first read hands out the start of the page and
// leaves the rest, and the parts of a long block, one under the other, hold
// its text whole.
TEST(PageMarkupTest, ALongBlockGoesOutInPartsAndAReadStopsEarly) {
  const QString paragraph = QStringLiteral("mot ").repeated(20'000).trimmed();
  for (const QString& html : {QStringLiteral("<p align=\"center\">") + QStringLiteral("mot ").repeated(20'000),
                              QStringLiteral("<b>mot ").repeated(20'000)}) {
    PageMarkup markup(html);
    std::vector<PageBlock> first;
    ASSERT_TRUE(markup.readBlocks(80, first));
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(markup.atEnd());
    const auto blocks = readAll(html);
    ASSERT_TRUE(blocks);
    ASSERT_GT(blocks->size(), 1u);
    QString joined;
    for (const PageBlock& block : *blocks) {
      QString text;
      for (const PageRun& run : block.runs) text += run.text;
      EXPECT_LE(text.size(), PageMarkup::kLongestBlock);
      EXPECT_FALSE(text.startsWith(u' ') || text.endsWith(u' '));
      EXPECT_EQ(block.alignment, blocks->front().alignment);
      joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + text;
    }
    EXPECT_EQ(joined, paragraph);
    EXPECT_DOUBLE_EQ(blocks->front().bottomMargin, 0);
    EXPECT_DOUBLE_EQ(blocks->back().topMargin, 0);
  }
}

}  // namespace
