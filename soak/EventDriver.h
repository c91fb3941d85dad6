#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <deque>
#include <functional>

#include "soak/Gesture.h"

class EventJournal;
class StepTimes;
class QEventLoop;

// Plays the user's events one step at a time from the event loop. When a
// handler lets events run inside it (a held arrow, a modal box, a long
// command that yields), the user goes on acting from there, as a real user
// would, and the handler returns once it has what it waits for.
class EventDriver : public QObject {
  Q_OBJECT

 public:
  // next(nested) makes the next event; nested, it is never the end of a life.
  // endLife() closes the main window, checks what it left and starts it again.
  EventDriver(EventJournal& journal, StepTimes& times, std::function<Gesture(bool nested)> next,
              std::function<void()> endLife);

  // Plays events until this many have been made; returns when they have run.
  void play(int events);

 private:
  void tick();
  void nestedTick();
  // True when the event ends the life.
  bool takeGesture(bool nested);
  void runStep();
  int msUntilReady() const;

  EventJournal& journal_;
  StepTimes& times_;
  std::function<Gesture(bool)> next_;
  std::function<void()> endLife_;
  std::deque<Gesture::Step> steps_;
  QEventLoop* loop_ = nullptr;
  int made_ = 0;
  int planned_ = 0;
  QElapsedTimer clock_;
  qint64 readyAt_ = 0;
};
