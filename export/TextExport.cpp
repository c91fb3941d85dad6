/*
 * Builds the plain-text file by being the walk's own emitter: build writes the opening lines,
 * hands itself to ScopedCorpusWalk to append the scope's lines, and then closes the whole text.
 */
#include "export/TextExport.h"

#include "platform/Windows1252.h"

namespace {
constexpr QByteArrayView kCrLf = "\r\n";
constexpr QByteArrayView kTitleIndent = "               ";  // fifteen blanks
}  // namespace

QByteArray TextExport::build(const QByteArray& corpus, ExportScope scope, const QString& heading) {
  TextExport file;
  file.text_.reserve(corpus.size() + 1024);
  file.line(" ");
  if (scope != ExportScope::Chapter) file.line(kTitleIndent.toByteArray() + Windows1252::encode(ExportTitle(scope, heading)));
  file.line({});
  ScopedCorpusWalk(corpus, scope, heading, file);
  if (scope == ExportScope::WholeText) {
    file.line(kSeparator);
    file.line(kSeparator);
  }
  return std::move(file.text_);
}

void TextExport::Heading(QByteArrayView text) { line(text); }

// Each empty line the walk passes on becomes a separator line.
void TextExport::EmptyLine() { line(kSeparator); }

void TextExport::TextLine(QByteArrayView text) { line(text); }

// Every line, the last one included, ends in CR LF.
void TextExport::line(QByteArrayView text) {
  text_.append(text);
  text_.append(kCrLf);
}
