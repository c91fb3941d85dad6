#pragma once
#include <QByteArray>

#include "export/ScopedCorpusWalk.h"

// The HTML page of a chapter, a book or the whole text, shown in the view and
// saved as an HTML file: a head, the title (not for a chapter), a rule, then
// headings, verses and a rule between chapters, and two rules closing the
// whole text. Lines end with CR LF; the text's bytes go in unescaped.
class HtmlPage final : public CorpusEmitter {
 public:
  static QByteArray build(const QByteArray& corpus, ExportScope scope, const QString& heading);

  void Heading(QByteArrayView text) override;
  void EmptyLine() override;
  void TextLine(QByteArrayView text) override;

 private:
  void line(QByteArrayView text);
  void line(QByteArrayView open, QByteArrayView text, QByteArrayView close);

  QByteArray page_;
};
