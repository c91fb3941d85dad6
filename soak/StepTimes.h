#pragma once
#include <atomic>
#include <cstdint>
#include <ctime>
#include <vector>

// How long the user-interface thread has been busy with the innermost step
// of an event: the thread's own processor time, so that a machine shared
// with other work does not make a quick step look hung, and the time on the
// clock, so that a step blocked without working is seen too. A step makes
// progress whenever one of its inputs has been handled or a step nested in
// it (while its handler lets events run) returns. The watchdog thread reads
// what the user-interface thread writes.
class StepTimes {
 public:
  // On the user-interface thread.
  StepTimes();

  void enterStep();
  void leaveStep();
  void inputHandled();
  // The running step has started one of the program's long commands (a
  // search of the whole text, a page of it shown): it has the longer limit.
  void allowLong();
  // Between steps: the next one is due in this many milliseconds.
  void expectNextStepIn(int milliseconds);

  // Processor and clock milliseconds since the innermost step started or
  // last made progress; between steps, since the last one ended (clock
  // time only once the next is due).
  std::int64_t busyFor() const;
  std::int64_t waitedFor() const;
  // Clock milliseconds the outermost running step has run in all.
  std::int64_t outermostFor() const;
  bool innermostIsLong() const { return innermostLong_; }

  // The most processor time a quick step or a long command took at once.
  std::int64_t longestQuick() const { return longestQuick_; }
  std::int64_t longestLong() const { return longestLong_; }

 private:
  static std::int64_t wallNow();
  std::int64_t cpuNow() const;
  void progress();

  clockid_t cpuClock_{};
  std::atomic<int> depth_{0};
  std::atomic<std::int64_t> wallSince_{0};
  std::atomic<std::int64_t> cpuSince_{0};
  std::atomic<std::int64_t> outermostSince_{0};
  std::atomic<std::int64_t> nextStepDue_{0};
  std::atomic<bool> innermostLong_{false};
  std::vector<bool> long_;  // per running step, the innermost last (user-interface thread only)
  std::int64_t longestQuick_ = 0;
  std::int64_t longestLong_ = 0;
};
