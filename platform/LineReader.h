#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Splits Windows-1252 text into lines at CR LF. A final CR LF ends the last
// line rather than starting an empty one.
class LineReader {
 public:
  // The embedded text ends at its first NUL byte; user files are read whole.
  enum class Nul { EndsText, IsText };

  explicit LineReader(QByteArray bytes, Nul nul = Nul::EndsText);

  bool atEnd() const { return pos_ >= end_; }
  QString readLine();
  // The next line's bytes as they stand, valid while the reader lives.
  QByteArrayView readLineBytes();

  // Every line of the bytes.
  static QStringList allLines(QByteArray bytes, Nul nul);

 private:
  QByteArray bytes_;
  qsizetype pos_ = 0;
  qsizetype end_ = 0;
};
