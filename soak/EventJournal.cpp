#include "soak/EventJournal.h"

namespace {
constexpr size_t kRecentEvents = 12;
constexpr qsizetype kLongestNotes = 2000;  // per event, so a runaway event cannot fill memory
}  // namespace

EventJournal::EventJournal(std::uint64_t seed, int events) : seed_(seed), planned_(events) {}

EventJournal::~EventJournal() {
  if (trace_) std::fclose(trace_);
}

void EventJournal::traceTo(const QString& path) { trace_ = std::fopen(path.toLocal8Bit().constData(), "w"); }

void EventJournal::beginEvent(const QString& description) {
  std::lock_guard lock(mutex_);
  if (trace_ && !recent_.empty())
    std::fprintf(trace_, "%d: %s\n", recent_.back().number, recent_.back().text.constData());
  if (trace_) std::fflush(trace_);
  const int number = ++number_;
  recent_.push_back({number, description.toUtf8()});
  while (recent_.size() > kRecentEvents) recent_.pop_front();
}

void EventJournal::note(const QString& detail) {
  // One line an event: breaks and tabs typed or pasted are shown as escapes.
  QString line = detail;
  line.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
  std::lock_guard lock(mutex_);
  if (recent_.empty() || recent_.back().text.size() > kLongestNotes) return;
  recent_.back().text += "; " + line.toUtf8();
}

void EventJournal::printContext(std::FILE* out, bool fromSignal) const {
  const auto seed = static_cast<unsigned long long>(seed_);
  std::fprintf(out, "soak: seed %llu, event %d of %d\n", seed, number_.load(), planned_);
  std::unique_lock lock(mutex_, std::defer_lock);
  // A crash may have come while the lock was held: then the events go unnamed.
  if (fromSignal ? lock.try_lock() : (lock.lock(), true)) {
    for (const Entry& entry : recent_)
      std::fprintf(out, "  %s %d: %s\n", entry.number == number_ ? "event" : "before", entry.number,
                   entry.text.constData());
  }
  std::fprintf(out, "soak: replay with: bash scripts/soak.sh %d %llu\n", planned_, seed);
  std::fflush(out);
}
