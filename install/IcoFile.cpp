/*
 * Builds an ICO file in memory: a 6-byte header, then one 16-byte directory entry per picture,
 * then each picture's PNG bytes in the same order, with all integers little-endian. Each entry's
 * offset points at its PNG within the trailing data.
 */
#include "install/IcoFile.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace {

void put16(QByteArray& out, quint16 value) {
  const quint16 little = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&little), 2);
}

void put32(QByteArray& out, quint32 value) {
  const quint32 little = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&little), 4);
}

QByteArray png(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
  return bytes;
}

}  // namespace

namespace IcoFile {

QByteArray encode(const QList<QImage>& pictures) {
  constexpr int kHeader = 6;
  constexpr int kEntry = 16;
  QByteArray out;
  put16(out, 0);  // reserved
  put16(out, 1);  // an icon, not a cursor
  put16(out, quint16(pictures.size()));
  QByteArray data;
  // The pictures' data starts after the header and all the entries: for three pictures, 6 + 16 * 3
  // = 54.
  const quint32 firstOffset = kHeader + kEntry * pictures.size();
  for (const QImage& picture : pictures) {
    const QByteArray encoded = png(picture);
    // A side of 256 is written as 0.
    out.append(char(picture.width() & 0xff));
    out.append(char(picture.height() & 0xff));
    out.append(char(0));  // no palette
    out.append(char(0));  // reserved
    put16(out, 1);        // colour planes
    put16(out, 32);       // bits per pixel
    put32(out, quint32(encoded.size()));
    // The offset counts the PNG bytes already queued, so the entries and the data stay in the same
    // order.
    put32(out, firstOffset + quint32(data.size()));
    data += encoded;
  }
  return out + data;
}

}  // namespace IcoFile
