#include "soak/Watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "soak/CrashContext.h"
#include "soak/EventJournal.h"
#include "soak/StepTimes.h"

namespace {
constexpr auto kPoll = std::chrono::milliseconds(50);
// An event whose steps keep letting others run (a modal box, a held button)
// still has to end within this.
constexpr int kLongestEventMs = 60'000;
// A step that waits without working (blocked, or starved of the processor
// by other work on the machine) is a hang only well past the limit.
constexpr int kWaitFactor = 10;
}  // namespace

Watchdog::Watchdog(EventJournal& journal, const StepTimes& times, int limitMs, int longLimitMs)
    : journal_(journal), times_(times), limitMs_(limitMs), longLimitMs_(longLimitMs), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
  stop_ = true;
  thread_.join();
}

void Watchdog::watch() {
  while (!stop_) {
    std::this_thread::sleep_for(kPoll);
    if (!armed_) continue;
    const int limit = times_.innermostIsLong() ? longLimitMs_ : limitMs_;
    if (const long long busy = times_.busyFor(); busy > limit) report("has kept the program busy", busy, limit);
    if (const long long waited = times_.waitedFor(); waited > kWaitFactor * limit)
      report("has not been handled", waited, kWaitFactor * limit);
    if (const long long running = times_.outermostFor(); running > kLongestEventMs)
      report("has kept running", running, kLongestEventMs);
  }
}

void Watchdog::report(const char* what, long long milliseconds, int limitMs) {
  std::fprintf(stderr, "soak: HANG: event %d %s after %lld ms (limit %d ms)\n", journal_.eventNumber(), what,
               milliseconds, limitMs);
  journal_.printContext(stderr);
  CrashContext::interruptUserInterfaceThread();
  // The user-interface thread ends the process once it has shown its stack.
  std::this_thread::sleep_for(std::chrono::seconds(5));
  std::_Exit(2);
}
