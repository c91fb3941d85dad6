/*
 * Installs itself as the dialog provider on construction and reinstalls the previous one on
 * destruction. Every box is recorded, then answered from the front of its queue.
 */
#include "tests/support/ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs() : previous_(Dialogs::install(this)) {}

ScriptedDialogs::~ScriptedDialogs() { Dialogs::install(previous_); }

MsgAnswer ScriptedDialogs::messageBox(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon icon) {
  shown.push_back({prompt, buttons, title, icon});
  if (!answers.empty()) {
    const MsgAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // With no scripted answer, Yes/No and Yes/No/Cancel boxes get Yes and every other box gets OK.
  return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::OK;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString&, const QString& offered) {
  inputPrompts.push_back(prompt);
  inputDefaults.push_back(offered);
  if (inputs.empty()) return std::nullopt;
  // A queued empty optional scripts a cancel, and it is used up like any other answer.
  const bool cancelled = !inputs.front().has_value();
  const QString text = inputs.front().value_or(QString());
  inputs.pop_front();
  if (cancelled) return std::nullopt;
  return text;
}
