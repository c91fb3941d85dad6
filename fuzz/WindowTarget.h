#pragma once
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

#include "fuzz/FuzzCheck.h"

// What the targets that go through a window of the program share: the
// offscreen application they run in, and the user's file each input
// writes before the window reads it and reads back after it saved.

// Makes the offscreen application once, at the first input.
inline void offscreenApplication() {
  static int argc = 1;
  static char name[] = "fuzz_window";
  static char* argv[] = {name, nullptr};
  static const bool made = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    return true;
  }();
  (void)made;
}

// The file's bytes; nothing when there is no file.
inline std::optional<QByteArray> fileIfAny(const QString& path) {
  QFile file(path);
  if (!file.exists()) return std::nullopt;
  FUZZ_CHECK(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

inline void putFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}
