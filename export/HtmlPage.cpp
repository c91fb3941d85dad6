/*
 * Builds an HTML page's bytes for one export scope: it writes the head, the optional title and a
 * rule, then passes itself to ScopedCorpusWalk as the emitter whose Heading, EmptyLine and
 * TextLine overrides add the body lines. Every piece goes through the two line helpers, so each
 * line of the page ends with CR LF.
 */
#include "export/HtmlPage.h"

#include "platform/EmbeddedResources.h"
#include "platform/Windows1252.h"

namespace {

constexpr QByteArrayView kCrLf = "\r\n";
constexpr QByteArrayView kRule = R"(<hr color="#000000">)";
constexpr QByteArrayView kBody = R"(<body bgcolor="#F4EAEA">)";
constexpr QByteArrayView kBlankParagraph = R"(<p style="margin-top: 0.1pt; margin-bottom: 0.1pt">&nbsp;</p>)";
// Opens two font elements and closes one: pages have always been so.
constexpr QByteArrayView kTitleOpen =
    R"(<p align="center" style="margin-top: 0.1pt; margin-bottom: 0.1pt"><font color="#000000"><b><font size="4">)";
constexpr QByteArrayView kTitleClose = "</font></b></p>";
constexpr QByteArrayView kHeadingOpen = R"(<p style="margin-top: 0.1pt; margin-bottom: 0.1pt"><b><font color="#000000">)";
constexpr QByteArrayView kHeadingClose = "</font></b></p>";
constexpr QByteArrayView kTextOpen = R"(<p style="margin-top: 0.1pt; margin-bottom: 0.1pt"><font color="#000000">)";
constexpr QByteArrayView kTextClose = "</font></p>";

// Each line of the text grows by its markup: about 80 bytes.
constexpr qsizetype kMarkupPerLine = 96;

}  // namespace

QByteArray HtmlPage::build(const QByteArray& corpus, ExportScope scope, const QString& heading) {
  HtmlPage page;
  // Reserves room for the text plus 96 bytes of markup per newline plus 1024 for the head and
  // title, so appending seldom reallocates. For example, 40000 bytes in 1000 lines reserve 40000 +
  // 96000 + 1024 = 137024 bytes.
  page.page_.reserve(corpus.size() + corpus.count('\n') * kMarkupPerLine + 1024);
  page.line("<html>");
  page.line("<head>");
  page.line("<title>", Windows1252::encode(EmbeddedResources::string101()), "</title>");
  page.line("</head>");
  page.line(kBody);
  page.line(kBlankParagraph);
  if (scope != ExportScope::Chapter) page.line(kTitleOpen, Windows1252::encode(ExportTitle(scope, heading)), kTitleClose);
  page.line(kRule);
  ScopedCorpusWalk(corpus, scope, heading, page);
  if (scope == ExportScope::WholeText) {
    page.line(kRule);
    page.line(kRule);
  }
  page.line("</body>");
  page.line("</html>");
  // Moving hands the built buffer to the caller instead of copying it.
  return std::move(page.page_);
}

void HtmlPage::Heading(QByteArrayView text) { line(kHeadingOpen, text, kHeadingClose); }

// An empty line of the walk is written as a rule, not as kBlankParagraph.
void HtmlPage::EmptyLine() { line(kRule); }

void HtmlPage::TextLine(QByteArrayView text) { line(kTextOpen, text, kTextClose); }

void HtmlPage::line(QByteArrayView text) {
  page_.append(text);
  page_.append(kCrLf);
}

void HtmlPage::line(QByteArrayView open, QByteArrayView text, QByteArrayView close) {
  page_.append(open);
  page_.append(text);
  page_.append(close);
  page_.append(kCrLf);
}
