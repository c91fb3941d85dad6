/*
 * Encodes the image as BMP into a QBuffer wrapped round a byte array, and returns that array.
 */
#include "platform/BitmapFile.h"

#include <QBuffer>
#include <QImage>

QByteArray bitmapBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}
