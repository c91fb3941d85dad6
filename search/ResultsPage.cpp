/*
 * Accumulates a results page as a QString, one CR LF row per call to row, and encodes it to
 * Windows-1252 only in close. The constructor writes the head and the escaped search text; chapter
 * and verse rows follow in the order the caller gives them, and close adds the verse count and
 * closing tags.
 */
#include "search/ResultsPage.h"

#include "corpus/CorpusLines.h"
#include "platform/Windows1252.h"
#include "search/HtmlText.h"
#include "search/LogLink.h"

namespace {

const QString kParagraphStyle = QStringLiteral("style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"");
// An empty tight-margin paragraph written after each verse as its separator.
const QString kVerseEnd = QStringLiteral("<p ") + kParagraphStyle + QStringLiteral("></p>");

}  // namespace

ResultsPage::ResultsPage(const QString& searchText) : searchText_(searchText) {
  html_.reserve(8 * 1024);
  row(u"<html>");
  row(u"<head>");
  row(u"<title>Search Holy Bible</title>");
  row(u"</head>");
  row(u"<body bgcolor=\"#F4EAEA\">");
  row(QStringLiteral("<p align=\"center\" ") + kParagraphStyle +
      QStringLiteral("><font color=\"#000000\"><b><font size=\"4\">"));
  row(QStringLiteral("Search Text: <font color=\"#FF0000\">") + htmlEscaped(searchText_) + QStringLiteral("</font>"));
  row(u"</font></b></p>");
  row(u"<p></p>");
}

void ResultsPage::row(QStringView text) {
  html_ += text;
  html_ += QLatin1String("\r\n");
}

void ResultsPage::chapter(const QString& heading) {
  // The href is built whole and then escaped, so a quote or "&" in the search text cannot end the
  // attribute.
  row(QStringLiteral("<p ") + kParagraphStyle + QStringLiteral("><b><font color=\"#000000\"><a href=\"") +
      htmlEscaped(LogLink::href(heading, searchText_)) + QStringLiteral("\">"));
  row(heading);
  row(u"</a></font></b></p>");
}

void ResultsPage::verse(const QString& sourceLine, qsizetype position, qsizetype length) {
  // An occurrence that starts inside the verse number cuts the bold number
  // short, so the occurrence is marked where it starts like anywhere else.
  const qsizetype numberEnd = std::min(position, CorpusLines::kVerseNumberLength);
  // For example, position 2 gives numberEnd 2 when the verse number is longer: two bold
  // characters, an empty middle part, then the red occurrence.
  const QStringView line(sourceLine);
  html_ += QLatin1String("<b>");
  html_ += line.left(numberEnd);
  html_ += QLatin1String("</b>");
  html_ += line.mid(numberEnd, position - numberEnd);
  html_ += QLatin1String("<font color=\"#FF0000\"><b>");
  html_ += line.mid(position, length);
  html_ += QLatin1String("</font></b>");
  // Only the tail goes through row, so the whole verse, from "<b>" on, is a single CR LF row.
  row(line.mid(position + length));
  row(kVerseEnd);
}

QByteArray ResultsPage::close(int verses) {
  row(u"<hr color=\"#000000\">");
  row(QStringLiteral("<p><b>Search Text Found in %1 Verses</b></p>").arg(verses));
  row(u"</body>");
  row(u"</html>");
  return Windows1252::encode(html_);
}
