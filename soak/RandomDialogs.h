#pragma once
#include <QMap>
#include <QString>

#include "platform/Dialogs.h"
#include "soak/SoakRandom.h"

class EventJournal;

// Answers every message box with one of its own buttons, and every input
// box with its offered text, nothing, a cancel or a name a user might type
// (hostile ones included), all at random from a sequence of its own, so
// that the events drawn do not depend on how many boxes came up. A share of
// the message boxes are shown for real and answered with the user's events.
class RandomDialogs : public Dialogs {
 public:
  RandomDialogs(std::uint64_t seed, EventJournal& journal);
  ~RandomDialogs() override;

  MsgAnswer messageBox(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon icon) override;
  std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& text) override;

  // How often each box came up, by its first line.
  const QMap<QString, int>& shown() const { return shown_; }
  int boxesShown() const { return boxesShown_; }
  int realBoxesShown() const { return realBoxes_; }
  // The last message box's prompt and answer.
  QString lastPrompt;
  MsgAnswer lastAnswer = MsgAnswer::OK;

 private:
  QString typedName(const QString& offered);

  SoakRandom random_;
  EventJournal& journal_;
  QMap<QString, int> shown_;
  int boxesShown_ = 0;
  int realBoxes_ = 0;
  Dialogs* previous_;
};
