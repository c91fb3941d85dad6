#pragma once
#include <QString>
#include <optional>

#include "platform/Clipboard.h"

// A clipboard of the test's own while it lives; it can be made to fail as
// one held by another program does.
class TestClipboard : public Clipboard {
 public:
  TestClipboard() : previous_(Clipboard::install(this)) {}
  ~TestClipboard() override { Clipboard::install(previous_); }
  bool setText(const QString& text) override {
    if (failing) return false;
    held = text;
    return true;
  }
  std::optional<QString> text() override {
    if (failing) return std::nullopt;
    return held;
  }
  QString held;
  bool failing = false;

 private:
  Clipboard* previous_;
};
