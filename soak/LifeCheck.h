#pragma once
#include <QString>
#include <QStringList>

#include <optional>

#include "app/Form1.h"

class RandomDialogs;

// What the user's files must hold once the main window has closed: what the
// windows had at that moment, as each file's format keeps it (its code page,
// the history's quotes, the shortest history kept). The files are read back
// with the program's own readers, and the next start-up, which loads them,
// must show the same again. A history the user chose not to save at the
// warning about lost characters leaves its file as it was.
class LifeCheck {
 public:
  explicit LifeCheck(const RandomDialogs& dialogs) : dialogs_(dialogs) {}

  // Just before the main window closes.
  void capture(Form1& form);
  // After it closed: settings, bookmarks and history read back; no working
  // file left behind.
  void checkFiles();
  // After the next start-up: the window shows what it had.
  void checkReloaded(Form1& form) const;
  // What the next start must show, handed to and from a start in a process
  // of its own; the soak fails when the file cannot be written or read.
  void saveExpected(const QString& path) const;
  void loadExpected(const QString& path);

 private:
  void checkSettings() const;
  void checkBookmarks() const;
  void checkHistory();
  void checkNoScratchFiles() const;
  // The history box as the file gives it back.
  QString historyReadBack() const;
  bool historySaveCancelled() const;

  const RandomDialogs& dialogs_;
  QStringList bookmarks_;
  QString history_;
  std::optional<QByteArray> historyFileBefore_;
  int boxesBefore_ = 0;
  // What the next start shows in the history box.
  QString historyReloaded_;
  Form1::WindowStates state_ = Form1::WindowStates::Normal;
  double width_ = 0;
  double height_ = 0;
  int pageFontSize_ = 12;
};
