/*
 * Times the user-interface thread's nested steps in milliseconds, by the processor clock of the
 * thread that built the object and by a steady wall clock. enterStep and leaveStep come in pairs,
 * and both call progress first. That credits the time used so far to the innermost running step,
 * counted as quick or long by its flag in long_, before the nesting changes.
 */
#include "soak/StepTimes.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>

StepTimes::StepTimes() {
  pthread_getcpuclockid(pthread_self(), &cpuClock_);
  wallSince_ = nextStepDue_ = wallNow();
  cpuSince_ = cpuNow();
}

std::int64_t StepTimes::wallNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Readable from any thread: the clock is the user-interface thread's.
std::int64_t StepTimes::cpuNow() const {
  timespec time{};
  clock_gettime(cpuClock_, &time);
  // Example: 2 s and 345678901 ns give 2000 + 345 = 2345 ms.
  return static_cast<std::int64_t>(time.tv_sec) * 1000 + time.tv_nsec / 1'000'000;
}

// What the innermost step used since it last made progress counts towards
// the longest; from here it counts afresh.
void StepTimes::progress() {
  const std::int64_t cpu = cpuNow();
  if (!long_.empty()) {
    std::int64_t& longest = long_.back() ? longestLong_ : longestQuick_;
    longest = std::max(longest, cpu - cpuSince_);
  }
  cpuSince_ = cpu;
  wallSince_ = wallNow();
}

void StepTimes::enterStep() {
  if (depth_ == 0) outermostSince_ = wallNow();
  progress();
  long_.push_back(false);
  innermostLong_ = false;
  ++depth_;
}

void StepTimes::leaveStep() {
  progress();
  long_.pop_back();
  innermostLong_ = !long_.empty() && long_.back();
  --depth_;
  // Between steps, waitedFor counts from the end of this step unless expectNextStepIn moves the
  // due time later.
  nextStepDue_ = wallSince_.load();
}

void StepTimes::inputHandled() { progress(); }

void StepTimes::allowLong() {
  if (long_.empty()) return;
  long_.back() = true;
  innermostLong_ = true;
}

void StepTimes::expectNextStepIn(int milliseconds) { nextStepDue_ = wallNow() + milliseconds; }

std::int64_t StepTimes::busyFor() const { return cpuNow() - cpuSince_; }

std::int64_t StepTimes::waitedFor() const {
  const std::int64_t now = wallNow();
  // Until the next step is due, the wait between steps reads 0.
  return depth_ > 0 ? now - wallSince_ : std::max<std::int64_t>(0, now - nextStepDue_);
}

std::int64_t StepTimes::outermostFor() const { return depth_ > 0 ? wallNow() - outermostSince_ : 0; }
