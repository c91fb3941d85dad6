/*
 * Walks the bytes once and cuts lines only at a CR LF pair, so a lone CR or LF stays inside its
 * line; readLine decodes each line's bytes as Windows-1252.
 */
#include "platform/LineReader.h"

#include "platform/Windows1252.h"

LineReader::LineReader(QByteArray bytes, Nul nul) : bytes_(std::move(bytes)) {
  end_ = bytes_.size();
  if (nul == Nul::EndsText) {
    const qsizetype firstNul = bytes_.indexOf('\0');
    if (firstNul >= 0) end_ = firstNul;
  }
}

QString LineReader::readLine() {
  const QByteArrayView line = readLineBytes();
  return Windows1252::decode(line.data(), line.size());
}

QByteArrayView LineReader::readLineBytes() {
  const char* data = bytes_.constData();
  qsizetype lineEnd = pos_;
  while (lineEnd < end_ && !(data[lineEnd] == '\r' && lineEnd + 1 < end_ && data[lineEnd + 1] == '\n'))
    ++lineEnd;
  const QByteArrayView line(data + pos_, lineEnd - pos_);
  // After a last line ending in CR LF, pos_ lands on end_, so "a\r\nb\r\n" gives two lines and
  // empty bytes give none.
  pos_ = lineEnd < end_ ? lineEnd + 2 : end_;
  return line;
}

QStringList LineReader::allLines(QByteArray bytes, Nul nul) {
  LineReader reader(std::move(bytes), nul);
  QStringList lines;
  while (!reader.atEnd()) lines.append(reader.readLine());
  return lines;
}
