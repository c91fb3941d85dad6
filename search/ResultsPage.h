#pragma once
#include <QByteArray>
#include <QString>

// The results page of a search ("SearchLog.html"): the search text, a link
// per chapter with matches, each matching verse with its number in bold and
// the first occurrence in red bold, and the count. Built in memory, one CR
// LF line per row, in Windows-1252; the search text is HTML-escaped, the
// text's own lines are written as they are.
class ResultsPage {
 public:
  explicit ResultsPage(const QString& searchText);

  void chapter(const QString& heading);
  // A verse whose source line holds the occurrence at position (from 0)
  // with the given length.
  void verse(const QString& sourceLine, qsizetype position, qsizetype length);
  // The finished page's bytes, with the number of verses written.
  QByteArray close(int verses);

 private:
  void row(QStringView text);

  QString searchText_;
  QString html_;
};
