// The viewer's link reader: the status text of a hovered link taken apart
// into heading and search text; and the whole way a chapter link goes, from
// the results page through the page's HTML reader back to the viewer.
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "corpus/CorpusLines.h"
#include "export/LinkTarget.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/LoadedText.h"
#include "search/LogLink.h"
#include "search/LoweredText.h"
#include "search/ResultsPage.h"
#include "search/SearchPattern.h"
#include "search/TextSearch.h"

namespace {

const QString kPagePath = QStringLiteral("/home/lecteur/Lumivar/SearchLog.html");

// The page's HTML reader needs the application's fonts.
void startApplication() {
  static int argc = 1;
  static char name[] = "fuzz_viewer_link";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(argc, argv);
}

const LoweredText& chapterText() {
  static const std::unique_ptr<DisplayText> text = loadedText(
      "~Livre Un - Chapitre 1\r\n\r\n 1. Amour et paix.\r\n 2  Un AMOUR sans fin, amour.\r\n\r\n"
      "~Livre Un - Chapitre 2\r\n\r\n 1. Fin.\r\n.....",
      40);
  static const LoweredText lowered(*text);
  return lowered;
}

// The link's href as the viewer's page reader finds it in a results page.
QString firstHref(const QByteArray& page) {
  QTextDocument document;
  document.setHtml(Windows1252::decode(page));
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().charFormat().isAnchor()) return fragment.fragment().charFormat().anchorHref();
  return {};
}

// A chapter link on a results page leads the viewer back to its heading and
// the search text exactly. A heading is a line of the text (decoded, before
// its first NUL) that begins with its book's name and never holds "!". A
// results page has links only when its search text matched, so the text
// holds nothing the text's encoding cannot, and no line break (the search
// box refuses one).
void checkResultsPageLink(const QString& headingEnd, const QString& searchText) {
  const QString heading = QStringLiteral("Livre ") + QString(headingEnd).remove(u'!').section(QChar(0), 0, 0);
  if (!SearchPattern(searchText).canMatch() || searchText.contains(u'\r') || searchText.contains(u'\n')) return;
  ResultsPage page(searchText);
  page.chapter(heading);
  const QString status = LinkTarget::ofHref(firstHref(page.close(1)), kPagePath);
  const std::optional<QString> anchor = LogLink::anchorOf(status, kPagePath);
  FUZZ_CHECK(anchor);
  const std::optional<LogLink::Target> target = LogLink::parse(*anchor);
  FUZZ_CHECK(target && target->heading == heading && target->searchText == searchText);
}

// Any status text: only an in-page link of the shown page is read, and its
// parts put together give it back.
void checkStatusText(const QString& status, const QString& pagePath) {
  const std::optional<QString> anchor = LogLink::anchorOf(status, pagePath);
  if (!anchor) return;
  FUZZ_CHECK(pagePath + u'#' + *anchor == status);
  const std::optional<LogLink::Target> target = LogLink::parse(*anchor);
  if (!target) return;
  FUZZ_CHECK(!target->heading.contains(u'!') && target->heading + u'!' + target->searchText == *anchor);
  const QByteArray chapterPage = TextSearch::chapterMatchPage(chapterText(), target->heading, target->searchText);
  FUZZ_CHECK(chapterPage.startsWith("<html>\r\n") && chapterPage.endsWith("</body>\r\n</html>\r\n"));
  const int headingLine = chapterText().headingLine(target->heading);
  FUZZ_CHECK(headingLine == 0 || CorpusLines::headingText(chapterText().text().SourceLines[headingLine]) ==
                                     target->heading);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  startApplication();
  FuzzInput input(data, size);
  const QString heading = input.text(FuzzInput::Encoding::Windows1252);
  const QString searchText = input.anyText();
  checkResultsPageLink(heading, searchText);
  const QString pagePath = input.byte() & 1 ? kPagePath : input.anyText();
  checkStatusText(input.anyText(), pagePath);
  checkStatusText(pagePath + QStringLiteral("#") + heading + QStringLiteral("!") + searchText, pagePath);
  return 0;
}
