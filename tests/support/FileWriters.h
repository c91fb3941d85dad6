#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "platform/TextFiles.h"

// The program's three ways of writing a file: the user's files, the saved
// outputs and the scratch files.
struct Writer {
  const char* name;
  std::function<FileResult(const QString&, const QByteArray&)> write;
};

inline const std::vector<Writer>& writers() {
  static const std::vector<Writer> all = {
      {"user file", [](const QString& path, const QByteArray& bytes) { return TextFiles::writeBytes(path, bytes); }},
      {"saved output",
       [](const QString& path, const QByteArray& bytes) {
         return TextFiles::writeOwnBytes(path, bytes, TextFiles::Durability::Synced);
       }},
      {"scratch file",
       [](const QString& path, const QByteArray& bytes) {
         return TextFiles::writeOwnBytes(path, bytes, TextFiles::Durability::Scratch);
       }},
  };
  return all;
}
