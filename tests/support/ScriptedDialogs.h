#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "platform/Dialogs.h"

// Answers message and input boxes from a script and records every box shown.
// Without a scripted answer a box takes its first button (OK or Yes) and an
// input box is cancelled.
class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    QString prompt;
    MsgButtons buttons;
    QString title;
    MsgIcon icon;
  };

  ScriptedDialogs();
  ~ScriptedDialogs() override;

  MsgAnswer messageBox(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon icon) override;
  std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& text) override;

  std::deque<MsgAnswer> answers;
  std::deque<std::optional<QString>> inputs;
  std::vector<Shown> shown;
  std::vector<QString> inputPrompts;
  QStringList inputDefaults;  // the text each input box offered

 private:
  Dialogs* previous_;
};
