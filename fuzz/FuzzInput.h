#pragma once
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/Windows1252.h"

// The fuzzer's bytes taken apart into what a target needs: small numbers,
// texts, and the rest as file bytes. Any input gives well-defined pieces
// (missing bytes read as 0), so a finding replays from its file alone.
class FuzzInput {
 public:
  enum class Encoding { Windows1252, Utf16 };

  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  // A text of up to 255 characters, its length in the byte before it: as
  // the program's files decode it, or as any 16-bit units (lone surrogates
  // included), which text boxes and the clipboard can hold.
  QString text(Encoding encoding) {
    const size_t length = byte();
    if (encoding == Encoding::Windows1252) return Windows1252::decode(take(length));
    const QByteArray units = take(2 * length);
    return QString(reinterpret_cast<const QChar*>(units.constData()), units.size() / 2);
  }

  // Windows-1252 or UTF-16, as the next byte's lowest bit says.
  QString anyText() { return text(byte() & 1 ? Encoding::Utf16 : Encoding::Windows1252); }

  QByteArray rest() { return take(size_ - pos_); }

 private:
  QByteArray take(size_t count) {
    count = std::min(count, size_ - pos_);
    QByteArray bytes(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(count));
    pos_ += count;
    return bytes;
  }

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};
