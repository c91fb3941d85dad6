#pragma once

class EventJournal;

// Makes a crash, a sanitizer's report or an abort print the soak's seed and
// events before the process ends, and lets the watchdog ask the
// user-interface thread where it is.
namespace CrashContext {
// Call on the user-interface thread.
void install(EventJournal& journal);
// From another thread: the user-interface thread prints its stack and the
// process ends with a failure.
void interruptUserInterfaceThread();
}  // namespace CrashContext
