#pragma once
#include <QString>

class EventJournal;

// Ends the soak at a finding: prints what went wrong, the seed, the event and
// the events before it, and exits with a failure.
namespace SoakFailure {
void setJournal(EventJournal* journal);
[[noreturn]] void fail(const QString& finding);
}  // namespace SoakFailure
