// The results page, the chapter match page, log names and chapter links.
#include <gtest/gtest.h>

#include "platform/Windows1252.h"
#include "search/LogLink.h"
#include "platform/PlainFileName.h"
#include "search/LoweredText.h"
#include "search/ResultsPage.h"
#include "search/TextSearch.h"
#include "tests/support/SearchFixtureText.h"

namespace {

// Expected pages are compared as bytes: rows joined by CRLF with a final CRLF, encoded to
// Windows-1252, the form the page builders return.
QByteArray rows(const QStringList& lines) { return Windows1252::encode(lines.join("\r\n") + "\r\n"); }

// The empty spacer paragraph written after every verse row.
const QString kGap = QStringLiteral("<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"></p>");

// The search text shows here and in each chapter link in escaped form, so the cases pass it
// already escaped.
QStringList head(const QString& shownSearchText) {
  return {"<html>", "<head>", "<title>Search Holy Bible</title>", "</head>", "<body bgcolor=\"#F4EAEA\">",
          "<p align=\"center\" style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"><font color=\"#000000\"><b><font "
          "size=\"4\">",
          "Search Text: <font color=\"#FF0000\">" + shownSearchText + "</font>", "</font></b></p>", "<p></p>"};
}

// The link target is heading, '!', search text. LogLink::parse later splits it at the first '!'.
QStringList chapter(const QString& heading, const QString& linkedSearchText) {
  return {"<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"><b><font color=\"#000000\"><a href=\"#" + heading +
              "!" + linkedSearchText + "\">",
          heading, "</a></font></b></p>"};
}

// The footer counts the verses written on the page, not every hit in the text.
QStringList foot(int verses) {
  return {"<hr color=\"#000000\">", QStringLiteral("<p><b>Search Text Found in %1 Verses</b></p>").arg(verses),
          "</body>", "</html>"};
}

}  // namespace

TEST(ResultsPage, RowsByteForByte) {
  const auto text = loadedText(twoBooks(), 30);
  const LoweredText lowered(*text);
  // allHits counts matching verses in the whole text, even when book limits the rows written and
  // the footer's count.
  struct Case {
    QString searchText;
    std::optional<QString> book;
    QStringList expected;
    int allHits;
  };
  // Matching ignores case, accents included (é finds É), and only the first match in a verse is
  // marked. A match that begins inside a verse number cuts the bold number short: "10" shows as
  // "1", and "1" leaves it empty. In the book-limited cases allHits still counts the other book.
  const std::vector<Case> cases = {
      {"parole", std::nullopt,
       head("parole") + chapter("Livre Un - Chapitre 1", "parole") +
           QStringList{"<b>1.</b> Au commencement était la <font color=\"#FF0000\"><b>Parole</font></b>, parole de vie.",
                       kGap,
                       "<b>2 </b> Et la <font color=\"#FF0000\"><b>PAROLE</font></b> était avec Dieu; amour et Amour.",
                       kGap} +
           chapter("Livre Un - Chapitre 2", "parole") +
           QStringList{"<b>2 </b> Encore la <font color=\"#FF0000\"><b>parole</font></b>.", kGap} +
           chapter("Autre Livre - Chapitre 1", "parole") +
           QStringList{"<b>1.</b> La <font color=\"#FF0000\"><b>parole</font></b> d'un autre livre.", kGap} + foot(4),
       4},
      // Limited to the book: the other book's verse is counted, not written.
      {"PAROLE", "Livre Un ",
       head("PAROLE") + chapter("Livre Un - Chapitre 1", "PAROLE") +
           QStringList{"<b>1.</b> Au commencement était la <font color=\"#FF0000\"><b>Parole</font></b>, parole de vie.",
                       kGap,
                       "<b>2 </b> Et la <font color=\"#FF0000\"><b>PAROLE</font></b> était avec Dieu; amour et Amour.",
                       kGap} +
           chapter("Livre Un - Chapitre 2", "PAROLE") +
           QStringList{"<b>2 </b> Encore la <font color=\"#FF0000\"><b>parole</font></b>.", kGap} + foot(3),
       4},
      // A match that starts inside the verse number shortens the bold number.
      {"0  é", std::nullopt,
       head("0  é") + chapter("Livre Un - Chapitre 1", "0  é") +
           QStringList{"<b>1</b><font color=\"#FF0000\"><b>0  É</font></b>lan vers l'ÉTÉ.", kGap} + foot(1),
       1},
      {"1", "Autre Livre ",
       head("1") + chapter("Autre Livre - Chapitre 1", "1") +
           QStringList{"<b></b><font color=\"#FF0000\"><b>1</font></b>. La parole d'un autre livre.", kGap} + foot(1),
       4},
      {"absent", std::nullopt, head("absent") + foot(0), 0},
  };
  for (const Case& c : cases) {
    // Searches the lowered copy of the loaded text, so case-insensitive matching needs no lowering
    // per call.
    const auto outcome = TextSearch::search(lowered, c.searchText, c.book);
    EXPECT_EQ(outcome.page, rows(c.expected)) << c.searchText.toStdString();
    EXPECT_EQ(outcome.allHits, c.allHits) << c.searchText.toStdString();
  }
}

// Outside text never changes the page's markup, and every character comes
// back as typed when the page is read.
TEST(ResultsPage, EscapesTheSearchText) {
  // Quotes and angle brackets become entities, an existing "&amp;" is escaped again, and '!' is
  // kept. Characters outside Windows-1252, such as the Greek alpha, become numeric references,
  // while the euro sign and é stay as bytes. A tab becomes &#9;.
  const std::vector<std::pair<QString, QString>> cases = {
      {"a\"b", "a&quot;b"},
      {"<b>&amp;", "&lt;b&gt;&amp;amp;"},
      {"!x!", "!x!"},
      {QStringLiteral("\u03b1\u20ac\u00e9"), QStringLiteral("&#945;\u20ac\u00e9")},
      {"tab\there", "tab&#9;here"},
  };
  for (const auto& [searchText, escaped] : cases) {
    // One chapter with no verses, closed with a count of 0, leaves only the head, the link and the
    // footer, so the escaping is all that varies.
    ResultsPage page(searchText);
    page.chapter("Livre Un - Chapitre 1");
    EXPECT_EQ(page.close(0), rows(head(escaped) + chapter("Livre Un - Chapitre 1", escaped) + foot(0)))
        << searchText.toStdString();
  }
}

TEST(ChapterMatchPage, MarksTheFirstOccurrenceOfEachLineOfTheChapter) {
  const auto text = loadedText(twoBooks(), 30);
  const LoweredText lowered(*text);
  const QStringList pageHead = {"<html>", "<body bgcolor=\"#F4EAEA\"text=\"#000000\">"};
  const QStringList pageFoot = {"</body>", "</html>"};
  const QStringList headingRows = {"<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"><b><font color=\"#000000\">",
                                   "Livre Un - Chapitre 1", "</font></b></p>"};
  // "AMOUR" marks only the first "amour" on the line, though "Amour" follows. Lines without it are
  // written plain, and the match keeps the text's own case.
  EXPECT_EQ(TextSearch::chapterMatchPage(lowered, "Livre Un - Chapitre 1", "AMOUR"),
            rows(pageHead + headingRows +
                 QStringList{"1. Au commencement était la Parole, parole de vie.",
                             "2  Et la PAROLE était avec Dieu; <font color=\"#FF0000\"><b>amour</font></b> et Amour.",
                             "10  Élan vers l'ÉTÉ."} +
                 pageFoot));
  // The trailing space is part of the match, and the text's case "La " is kept.
  EXPECT_EQ(TextSearch::chapterMatchPage(lowered, "Autre Livre - Chapitre 1", "LA "),
            rows(pageHead + QStringList{headingRows[0], "Autre Livre - Chapitre 1", headingRows[2]} +
                 QStringList{"1. <font color=\"#FF0000\"><b>La </font></b>parole d'un autre livre."} + pageFoot));
  // A heading that is only a prefix, one not in the text, or an empty one gives just the page head
  // and foot, with no heading rows.
  for (const QString& heading : QStringList{"Livre Un - Chapitre", "Livre Deux - Chapitre 1", ""})
    EXPECT_EQ(TextSearch::chapterMatchPage(lowered, heading, "parole"), rows(pageHead + pageFoot)) << heading.toStdString();
}

TEST(PlainFileName, OnlyNamesThatStayInTheirFolder) {
  // Accepted: accents, spaces, inner dots, '!' and '#', device-like words with more letters or
  // digits (CONSOLE, com10), a trailing dot and space, and a full surrogate pair.
  for (const QString& name : QStringList{"amour", "Jésus-Christ", "la parole de vie", "a.b", "200 ans", "x!y#z", "CONSOLE",
                              "com10", "trailing. ", "clé 𝄞"})
    EXPECT_EQ(plainFileNameProblem(name), QString()) << name.toStdString();
  // Refused: empty or blank names, dot names and leading dots, path separators and drive prefixes,
  // characters Windows forbids in names, and control characters. Reserved device names are refused
  // in any case and with an extension, superscript-digit forms included, as is a lone surrogate at
  // either end.
  for (const QString& name : QStringList{"", "   ", "../x", "..", ".", ".hidden", "a/b", "a\\b", "C:x", "x*", "y?", "\"q\"",
                              "<p>", "a|b", "tab\there", "line\nbreak", "CON", "nul", "Aux.txt", "LPT1", "com9.log",
                              "COM¹", "com³.txt", "LPT²",
                              // Half of a character outside the 16-bit range, as a paste can bring.
                              QStringLiteral("a") + QChar(0xD834), QString(QChar(0xDD1E)) + QStringLiteral("b")})
    EXPECT_NE(plainFileNameProblem(name), QString()) << name.toStdString();
}

TEST(LogLink, RecoversHeadingAndSearchTextFromTheHoveredTarget) {
  // The page path itself holds '!' and '#'. So anchorOf must strip the exact page prefix rather
  // than split at the first '#'.
  const QString page = "/home/u/a!b/html#x/SearchLogs/x.html#1.html";
  struct Case {
    QString status;
    std::optional<QString> heading;
    QString searchText;
  };
  const std::vector<Case> cases = {
      {page + "#Livre Un - Chapitre 1!parole", "Livre Un - Chapitre 1", "parole"},
      {page + "#Livre Un - Chapitre 1!a!b\"<&>#c", "Livre Un - Chapitre 1", "a!b\"<&>#c"},
      {page + "#Livre Un - Chapitre 1!", "Livre Un - Chapitre 1", ""},
      {page + "#no search text", std::nullopt, ""},
  };
  // anchorOf yields what follows the page and '#'. parse splits that at its first '!' into heading
  // and search text, which may be empty, and gives nothing when there is no '!'.
  for (const Case& c : cases) {
    const auto anchor = LogLink::anchorOf(c.status, page);
    ASSERT_TRUE(anchor) << c.status.toStdString();
    const auto target = LogLink::parse(*anchor);
    ASSERT_EQ(target.has_value(), c.heading.has_value()) << c.status.toStdString();
    if (!target) continue;
    EXPECT_EQ(target->heading, *c.heading);
    EXPECT_EQ(target->searchText, c.searchText);
  }
  // No anchor for an empty status, another address, another file, or a page path cut five
  // characters short.
  for (const QString& other : {QString(), QString("https://example.org/#a!b"), QString("/home/u/other.html#H!S"),
                               page.left(page.size() - 5) + "#H!S"})
    EXPECT_FALSE(LogLink::anchorOf(other, page)) << other.toStdString();
}
