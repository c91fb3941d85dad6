#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Single-byte Windows-1252 text, the encoding of every file the program reads
// or writes. Bytes that 1252 leaves undefined map to the C1 code points of the
// same value, so any byte string decodes and encodes back unchanged.
namespace Windows1252 {
QString decode(const char* data, qsizetype size);
QString decode(const QByteArray& bytes);
// Characters that 1252 cannot hold become "?".
QByteArray encode(const QString& text);
// The characters of the text that 1252 cannot hold, each once, in order of
// first appearance; a character outside the 16-bit range stays whole.
QStringList unencodable(const QString& text);
}  // namespace Windows1252
