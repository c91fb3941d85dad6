#pragma once
#include <QString>
#include <QStringList>

#include "app/Form1.h"

// What the user's files must hold once the main window has closed: what the
// windows had at that moment, as each file's format keeps it (its code page,
// the history's quotes, the shortest history kept). The files are read back
// with the program's own readers, and the next start-up, which loads them,
// must show the same again.
class LifeCheck {
 public:
  // Just before the main window closes.
  void capture(Form1& form);
  // After it closed: settings, bookmarks and history read back; no working
  // file left behind.
  void checkFiles() const;
  // After the next start-up: the window shows what it had.
  void checkReloaded(Form1& form) const;

 private:
  void checkSettings() const;
  void checkBookmarks() const;
  void checkHistory() const;
  void checkNoScratchFiles() const;
  // The history box as the file gives it back.
  QString historyReadBack() const;

  QStringList bookmarks_;
  QString history_;
  Form1::WindowStates state_ = Form1::WindowStates::Normal;
  double width_ = 0;
  double height_ = 0;
  int pageFontSize_ = 12;
};
