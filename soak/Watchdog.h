#pragma once
#include <atomic>
#include <thread>

class EventJournal;
class StepTimes;

// Watches the user-interface thread from a thread of its own: when a step of
// an event has kept it busy past the limit without returning or handling
// an input (a longer limit for the program's long commands), has waited
// far past it, or an event keeps running much longer, it names the event,
// shows where the user-interface thread is, and ends the soak with a
// failure.
class Watchdog {
 public:
  Watchdog(EventJournal& journal, const StepTimes& times, int limitMs, int longLimitMs);
  ~Watchdog();

  // Only events are timed: start-up and the checks between lives are not.
  void arm() { armed_ = true; }
  void disarm() { armed_ = false; }

 private:
  void watch();
  [[noreturn]] void report(const char* what, long long milliseconds, int limitMs);

  EventJournal& journal_;
  const StepTimes& times_;
  const int limitMs_;
  const int longLimitMs_;
  std::atomic<bool> armed_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
