#pragma once
#include <QString>

// What writing or deleting a file came to: nothing when it worked, else the
// reason it failed, worded for the user.
struct [[nodiscard]] FileResult {
  QString error;

  bool ok() const { return error.isEmpty(); }
  static FileResult failure(const QString& reason) { return {reason.isEmpty() ? QStringLiteral("unknown error") : reason}; }
};
