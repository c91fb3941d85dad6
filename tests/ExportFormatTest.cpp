/*
 * Tests ScopedCorpusWalk and the two exporters, HtmlPage::build and TextExport::build. Each is run
 * on a small three-chapter text for the Chapter, Book and WholeText scopes. WalkLog records each
 * emitter callback as a tagged entry, so the lines a scope picks can be compared as one byte
 * string. The exporters are compared byte for byte with pages assembled from the same pieces. When
 * the full text is embedded, HTML pages built from it are also checked for heading counts, endings
 * and unchanged accented bytes.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "export/HtmlPage.h"
#include "export/ScopedCorpusWalk.h"
#include "export/TextExport.h"
#include "platform/EmbeddedResources.h"

namespace {

// Three chapters of two books, accents in Windows-1252, markup in a verse, a
// doubled empty line, and the end marker followed by NULs as in the real text.
const QByteArray kText = QByteArray(
    "~Livre Un - Chapitre 1\r\n"
    "\r\n"
    " 1. Premi\xE8" "re <i>ligne</i>.\r\n"
    " 2  Deuxi\xE8" "me.\r\n"
    "\r\n"
    "~Livre Un - Chapitre 2\r\n"
    "\r\n"
    " 1. Autre.\r\n"
    "\r\n"
    "\r\n"
    "~Livre Deux - Chapitre 1\r\n"
    "\r\n"
    " 1. Fin.\r\n"
    ".....") + QByteArray(2, '\0');

// What the walk handed on, one entry per call.
class WalkLog final : public CorpusEmitter {
 public:
  // Entries are tagged "H:" for a heading, "E" for an empty line and "T:" for a text line, each
  // ending in '|'.
  void Heading(QByteArrayView text) override { log += "H:" + text.toByteArray() + '|'; }
  void EmptyLine() override { log += "E|"; }
  void TextLine(QByteArrayView text) override { log += "T:" + text.toByteArray() + '|'; }
  QByteArray log;
};

// Runs one walk into a fresh log and returns what was recorded.
QByteArray walk(const QByteArray& text, ExportScope scope, const QString& heading) {
  WalkLog log;
  ScopedCorpusWalk(text, scope, heading, log);
  return log.log;
}

// Every line gets CR LF, the last one included, matching how the exporters end each line.
QByteArray crLfLines(std::initializer_list<QByteArray> lines) {
  QByteArray bytes;
  for (const QByteArray& line : lines) bytes += line + "\r\n";
  return bytes;
}

const QByteArray kRule = R"(<hr color="#000000">)";
// The six lines that open every HTML page, before any title or rule.
const QByteArray kHead[] = {"<html>", "<head>", "<title>La Sainte Bible - Lumivar</title>", "</head>",
                            R"(<body bgcolor="#F4EAEA">)",
                            R"(<p style="margin-top: 0.1pt; margin-bottom: 0.1pt">&nbsp;</p>)"};
QByteArray title(const QByteArray& text) {
  return R"(<p align="center" style="margin-top: 0.1pt; margin-bottom: 0.1pt"><font color="#000000"><b><font size="4">)" +
         text + "</font></b></p>";
}
QByteArray heading(const QByteArray& text) {
  return R"(<p style="margin-top: 0.1pt; margin-bottom: 0.1pt"><b><font color="#000000">)" + text + "</font></b></p>";
}
QByteArray verse(const QByteArray& text) {
  return R"(<p style="margin-top: 0.1pt; margin-bottom: 0.1pt"><font color="#000000">)" + text + "</font></p>";
}
const QByteArray kSeparator = "______________________________________________";

// True only when the embedded text holds the last chapter's heading, which the full-text checks
// count on.
bool fullTextEmbedded() {
  return EmbeddedResources::customData(EmbeddedResources::kCorpusText).contains("~Apocalypse de St Jean - Chapitre 22");
}

}  // namespace

TEST(ScopedCorpusWalk, PicksTheLinesOfEachScope) {
  // Expected walks: headings lose their "~", the two empty lines after chapter 2 become one "E",
  // the end marker arrives as a text line, and the trailing NULs produce nothing.
  const QByteArray first = "H:Livre Un - Chapitre 1|E|T: 1. Premi\xE8re <i>ligne</i>.|T: 2  Deuxi\xE8me.|E|";
  const QByteArray second = "H:Livre Un - Chapitre 2|E|T: 1. Autre.|E|";
  const QByteArray last = "H:Livre Deux - Chapitre 1|E|T: 1. Fin.|T:.....|";
  struct Case {
    ExportScope scope;
    const char* heading;
    QByteArray log;
  };
  // Chapter matching is exact and case-sensitive. Book scope takes every chapter of the heading's
  // book, and WholeText ignores the heading.
  const std::vector<Case> cases = {
      {ExportScope::Chapter, "Livre Un - Chapitre 1", first},
      {ExportScope::Chapter, "Livre Un - Chapitre 2", second},
      {ExportScope::Chapter, "Livre Deux - Chapitre 1", last},  // the end marker follows, no rule
      {ExportScope::Chapter, "livre un - chapitre 1", ""},       // exact comparison
      {ExportScope::Chapter, "Livre Un - Chapitre 3", ""},
      {ExportScope::Book, "Livre Un - Chapitre 2", first + second},
      {ExportScope::Book, "Livre Deux - Chapitre 1", last},
      {ExportScope::Book, "Livre Unique - Chapitre 1", ""},  // "Livre Unique " is another book
      {ExportScope::WholeText, "Livre Un - Chapitre 2", first + second + last},
      {ExportScope::WholeText, "", first + second + last},
  };
  for (const Case& c : cases) EXPECT_EQ(walk(kText, c.scope, QString::fromLatin1(c.heading)), c.log) << c.heading;
}

TEST(ScopedCorpusWalk, KeepsTwoEmptyLinesAtTheStartAndLinesBeforeTheFirstHeading) {
  // No NUL and a final CR LF: the last line ends there, no empty line follows.
  const QByteArray text = "\r\n\r\n\r\nPr\xE9" "face\r\n\r\n\r\n~Sans tiret\r\n x\r\n";
  struct Case {
    ExportScope scope;
    const char* heading;
    QByteArray log;
  };
  const std::vector<Case> cases = {
      {ExportScope::WholeText, "", "E|E|T:Pr\xE9" "face|E|H:Sans tiret|T: x|"},
      {ExportScope::Chapter, "Sans tiret", "H:Sans tiret|T: x|"},
      {ExportScope::Book, "Sans tiret", "H:Sans tiret|T: x|"},  // a heading without "-" is its own book
  };
  for (const Case& c : cases) EXPECT_EQ(walk(text, c.scope, QString::fromLatin1(c.heading)), c.log) << c.heading;
}

TEST(HtmlPage, WritesEachScopeByteForByte) {
  // A chapter page has one rule before its chapter, a book page a title with the book name, and
  // the whole-text page a fixed title plus two more rules at the end. Every chapter ends with a
  // rule except the last, which ends with the marker verse.
  const QByteArray head = crLfLines({kHead[0], kHead[1], kHead[2], kHead[3], kHead[4], kHead[5]});
  const QByteArray chapterOne = crLfLines({heading("Livre Un - Chapitre 1"), kRule, verse(" 1. Premi\xE8re <i>ligne</i>."),
                                           verse(" 2  Deuxi\xE8me."), kRule});
  const QByteArray chapterTwo = crLfLines({heading("Livre Un - Chapitre 2"), kRule, verse(" 1. Autre."), kRule});
  const QByteArray lastChapter =
      crLfLines({heading("Livre Deux - Chapitre 1"), kRule, verse(" 1. Fin."), verse(".....")});
  const QByteArray end = crLfLines({"</body>", "</html>"});
  struct Case {
    ExportScope scope;
    const char* heading;
    QByteArray page;
  };
  const std::vector<Case> cases = {
      {ExportScope::Chapter, "Livre Un - Chapitre 2", head + crLfLines({kRule}) + chapterTwo + end},
      {ExportScope::Chapter, "Livre Deux - Chapitre 1", head + crLfLines({kRule}) + lastChapter + end},
      {ExportScope::Book, "Livre Un - Chapitre 2",
       head + crLfLines({title("Livre Un "), kRule}) + chapterOne + chapterTwo + end},
      {ExportScope::WholeText, "Livre Un - Chapitre 1",
       head + crLfLines({title("La Sainte Bible - Lumivar"), kRule}) + chapterOne + chapterTwo + lastChapter +
           crLfLines({kRule, kRule}) + end},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlPage::build(kText, c.scope, QString::fromLatin1(c.heading)), c.page) << c.heading;
}

TEST(TextExport, WritesEachScopeByteForByte) {
  // The text export uses separator lines instead of rules and opens with a one-blank line and an
  // empty line. Book and whole-text exports add a title line indented by fifteen blanks.
  const QByteArray chapterOne =
      crLfLines({"Livre Un - Chapitre 1", kSeparator, " 1. Premi\xE8re <i>ligne</i>.", " 2  Deuxi\xE8me.", kSeparator});
  const QByteArray chapterTwo = crLfLines({"Livre Un - Chapitre 2", kSeparator, " 1. Autre.", kSeparator});
  const QByteArray lastChapter = crLfLines({"Livre Deux - Chapitre 1", kSeparator, " 1. Fin.", "....."});
  struct Case {
    ExportScope scope;
    const char* heading;
    QByteArray file;
  };
  const std::vector<Case> cases = {
      {ExportScope::Chapter, "Livre Un - Chapitre 1", crLfLines({" ", ""}) + chapterOne},
      {ExportScope::Book, "Livre Un - Chapitre 1", crLfLines({" ", "               Livre Un ", ""}) + chapterOne + chapterTwo},
      {ExportScope::WholeText, "Livre Deux - Chapitre 1",
       crLfLines({" ", "               La Sainte Bible - Lumivar", ""}) + chapterOne + chapterTwo + lastChapter +
           crLfLines({kSeparator, kSeparator})},
  };
  for (const Case& c : cases) EXPECT_EQ(TextExport::build(kText, c.scope, QString::fromLatin1(c.heading)), c.file) << c.heading;
}

TEST(HtmlPage, FullTextPagesHoldTheirChaptersAndAccentsUnchanged) {
  if (!fullTextEmbedded()) GTEST_SKIP() << "the full text was not embedded in this build";
  const QByteArray text = EmbeddedResources::customData(EmbeddedResources::kCorpusText);
  // Cutting the heading markup at "</font>" leaves the opening of a heading paragraph. Counting it
  // gives the chapters on the page: 1 per chapter, 16 and 22 for the two books, 260 for the whole
  // text.
  const QByteArray headingOpen = heading("");
  const QByteArray headingMark = headingOpen.left(headingOpen.indexOf("</font>"));
  struct Case {
    ExportScope scope;
    QString heading;
    int headings;
    QByteArray ending;
  };
  const QByteArray end = crLfLines({"</body>", "</html>"});
  const std::vector<Case> cases = {
      {ExportScope::Chapter, "Evangile de St Mathieu - Chapitre 5", 1, crLfLines({kRule}) + end},
      {ExportScope::Book, "Evangile de St Marc - Chapitre 3", 16, crLfLines({kRule}) + end},
      {ExportScope::Chapter, "Apocalypse de St Jean - Chapitre 22", 1, crLfLines({verse(".....")}) + end},
      {ExportScope::Book, "Apocalypse de St Jean - Chapitre 1", 22, crLfLines({verse(".....")}) + end},
      {ExportScope::WholeText, "Evangile de St Mathieu - Chapitre 1", 260,
       crLfLines({verse("....."), kRule, kRule}) + end},
  };
  for (const Case& c : cases) {
    const QByteArray page = HtmlPage::build(text, c.scope, c.heading);
    EXPECT_EQ(page.count(headingMark), c.headings) << c.heading.toStdString();
    // A page ends with a rule unless its last chapter is the final one. The marker verse ends
    // those pages, followed by two rules for the whole text.
    EXPECT_TRUE(page.endsWith(c.ending)) << c.heading.toStdString();
    EXPECT_FALSE(page.contains('\0'));
  }
  // Every accented byte of the text reaches the whole-text page unchanged.
  const QByteArray whole = HtmlPage::build(text, ExportScope::WholeText, QString());
  // Each listed byte value occurs as often in the page as in the source text, so the bytes are
  // carried over without re-encoding.
  for (const char accent : {'\xE0', '\xE7', '\xE8', '\xE9', '\xEA', '\xEE', '\xF4', '\xFB'})
    EXPECT_EQ(whole.count(accent), text.count(accent)) << int(static_cast<unsigned char>(accent));
  const QByteArray book = HtmlPage::build(text, ExportScope::Book, QStringLiteral("Evangile de St Marc - Chapitre 3"));
  // The book page holds no heading from the books around it.
  EXPECT_FALSE(book.contains("Evangile de St Mathieu"));
  EXPECT_FALSE(book.contains("Evangile de St Luc"));
}
