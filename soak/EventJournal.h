#pragma once
#include <QString>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>

// What the soak is doing, for whoever has to report a failure: the seed, the
// number and description of the event being handled and the events just
// before it. The watchdog thread and the crash handlers read it while the
// user-interface thread writes it.
class EventJournal {
 public:
  EventJournal(std::uint64_t seed, int events);
  ~EventJournal();

  std::uint64_t seed() const { return seed_; }
  int plannedEvents() const { return planned_; }
  int eventNumber() const { return number_.load(); }

  // A new event, numbered from 1.
  void beginEvent(const QString& description);
  // A detail of the current event (where a press went, what a box answered).
  void note(const QString& detail);

  // Every event, with its details, written to a file as it ends (for a
  // replay that needs more than the last few).
  void traceTo(const QString& path);

  // The seed, the event and the events before it, and how to replay them.
  // Safe to call from another thread; from a crash handler it does not wait
  // for the lock.
  void printContext(std::FILE* out, bool fromSignal = false) const;

 private:
  const std::uint64_t seed_;
  const int planned_;
  std::atomic<int> number_{0};

  mutable std::mutex mutex_;
  struct Entry {
    int number;
    QByteArray text;
  };
  std::deque<Entry> recent_;  // the current event last
  std::FILE* trace_ = nullptr;
};
