#pragma once
#include <QByteArray>

#include "export/ScopedCorpusWalk.h"

// The plain-text file of a chapter, a book or the whole text: a blank line,
// the title indented (not for a chapter), an empty line, then headings and
// verses with a separator line between chapters, and two separators closing
// the whole text. Windows-1252, CR LF.
class TextExport final : public CorpusEmitter {
 public:
  static inline const QByteArray kSeparator = QByteArray(46, '_');

  static QByteArray build(const QByteArray& corpus, ExportScope scope, const QString& heading);

  void Heading(QByteArrayView text) override;
  void EmptyLine() override;
  void TextLine(QByteArrayView text) override;

 private:
  void line(QByteArrayView text);

  QByteArray text_;
};
