#include "soak/EventDriver.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "soak/EventJournal.h"
#include "soak/StepTimes.h"

namespace {
// How soon the user acts again while a handler waits for events.
constexpr int kNestedStepMs = 25;
}  // namespace

EventDriver::EventDriver(EventJournal& journal, StepTimes& times, std::function<Gesture(bool)> next,
                         std::function<void()> endLife)
    : journal_(journal), times_(times), next_(std::move(next)), endLife_(std::move(endLife)) {
  clock_.start();
}

void EventDriver::play(int events) {
  planned_ = events;
  QEventLoop loop;
  loop_ = &loop;
  QTimer::singleShot(0, this, &EventDriver::tick);
  loop.exec();
  loop_ = nullptr;
}

int EventDriver::msUntilReady() const { return static_cast<int>(std::max<qint64>(0, readyAt_ - clock_.elapsed())); }

bool EventDriver::takeGesture(bool nested) {
  Gesture gesture = next_(nested);
  ++made_;
  journal_.beginEvent(gesture.name);
  steps_.assign(gesture.steps.begin(), gesture.steps.end());
  readyAt_ = clock_.elapsed() + (steps_.empty() ? 0 : steps_.front().waitMs);
  return gesture.endsLife;
}

// The top level: one step, then the next after the user's pause. A life
// ends here only, outside every handler.
void EventDriver::tick() {
  if (steps_.empty()) {
    if (made_ >= planned_) {
      loop_->quit();
      return;
    }
    if (takeGesture(false)) endLife_();
  }
  if (!steps_.empty() && msUntilReady() == 0) runStep();
  const int wait = msUntilReady();
  times_.expectNextStepIn(wait);
  QTimer::singleShot(wait, this, &EventDriver::tick);
}

// Inside a handler that lets events run: the user goes on from there.
void EventDriver::nestedTick() {
  if (steps_.empty()) takeGesture(true);
  if (!steps_.empty() && msUntilReady() == 0) runStep();
}

void EventDriver::runStep() {
  const Gesture::Step step = steps_.front();
  steps_.pop_front();
  QTimer nested;
  nested.setInterval(kNestedStepMs);
  connect(&nested, &QTimer::timeout, this, &EventDriver::nestedTick);
  nested.start();
  times_.enterStep();
  step.run();
  times_.leaveStep();
  readyAt_ = clock_.elapsed() + (steps_.empty() ? 0 : steps_.front().waitMs);
}
