/*
 * Sets signal handlers so a crash prints the journal's seed and recent events, then a stack trace,
 * before the signal's default action ends the process; under AddressSanitizer only aborts get a
 * crash handler and the sanitizer's death callback prints the journal. A second signal lets the
 * watchdog make the recorded user-interface thread print its stack and exit with status 2.
 */
#include "soak/CrashContext.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "soak/EventJournal.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define SOAK_SANITIZED 1
#else
#include <execinfo.h>
#define SOAK_SANITIZED 0
#endif

namespace CrashContext {

namespace {

EventJournal* journal = nullptr;
pthread_t userInterfaceThread;
constexpr int kStackSignal = SIGUSR2;

void printStack() {
#if SOAK_SANITIZED
  __sanitizer_print_stack_trace();
#else
  void* frames[64];
  // At most 64 frames; backtrace_symbols_fd writes to the descriptor directly, without stdio
  // buffering.
  backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
#endif
}

void printJournal() {
  if (journal) journal->printContext(stderr, true);
}

// Crashes: the events first, then the signal's own ending (a core, or the
// sanitizer's report).
void onCrash(int signal) {
  std::fprintf(stderr, "soak: CRASHED with signal %d\n", signal);
  printJournal();
  printStack();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void onStackRequest(int) {
  std::fprintf(stderr, "soak: the user-interface thread is here:\n");
  printStack();
  // _Exit skips atexit handlers and static destructors, and stdio flushing is not guaranteed, so
  // everything is flushed first.
  std::fflush(nullptr);
  std::_Exit(2);
}

void install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void install(EventJournal& each) {
  journal = &each;
  userInterfaceThread = pthread_self();
  install(kStackSignal, onStackRequest);
  install(SIGABRT, onCrash);
#if SOAK_SANITIZED
  // The sanitizers catch the rest and report it; the events follow.
  __sanitizer_set_death_callback(printJournal);
#else
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) install(signal, onCrash);
#endif
}

void interruptUserInterfaceThread() { pthread_kill(userInterfaceThread, kStackSignal); }

}  // namespace CrashContext
