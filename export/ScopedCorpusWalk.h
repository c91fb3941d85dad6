#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "export/ExportScope.h"

// Receives the lines a walk picks, as the text's own bytes (Windows-1252),
// unchanged and unescaped.
class CorpusEmitter {
 public:
  virtual ~CorpusEmitter() = default;
  // A heading line without its "~".
  virtual void Heading(QByteArrayView text) = 0;
  // An empty line: the break before and after a chapter's verses.
  virtual void EmptyLine() = 0;
  virtual void TextLine(QByteArrayView text) = 0;
};

// Walks the text (lines split at CR LF, ending at its first NUL) and hands the
// emitter the lines of the scope: from the heading equal to `heading`, or from
// each heading of its book, up to the next heading that is not; or every line.
// Of a run of empty lines only the first is handed on (the first two at the
// very start). The end marker is an ordinary line: it follows the last
// chapter and the last book.
void ScopedCorpusWalk(const QByteArray& corpus, ExportScope scope, const QString& heading, CorpusEmitter& emitter);
