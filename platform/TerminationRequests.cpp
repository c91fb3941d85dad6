/*
 * Catches SIGTERM, SIGINT and SIGHUP with a handler that writes one byte into a non-blocking pipe.
 * A socket notifier on the pipe's read end wakes the event loop, which drains the pipe and emits
 * requested(). If the pipe cannot be made, no handler is installed and nothing is emitted.
 */
#include "platform/TerminationRequests.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace {

int wakePipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Only async-signal-safe work here: one byte into the pipe.
void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
}

}  // namespace

TerminationRequests::TerminationRequests(QObject* parent) : QObject(parent) {
  if (::pipe(wakePipe) != 0) return;
  // Non-blocking, so a full pipe cannot stall the handler, and the drain loop stops once the pipe
  // is empty.
  for (int end : wakePipe) ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
  notifier_ = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationRequests::readRequest);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

TerminationRequests::~TerminationRequests() {
  for (int signal : kSignals) ::signal(signal, SIG_DFL);
  delete notifier_;
  for (int& end : wakePipe) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

void TerminationRequests::readRequest() {
  char bytes[16];
  while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {
  }
  emit requested();
}
