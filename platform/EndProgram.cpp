#include "platform/EndProgram.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/InstanceLock.h"

namespace {
std::function<void()>& handler() {
  static std::function<void()> current;
  return current;
}
}  // namespace

void endProgram() {
  if (handler()) {
    handler()();
    return;
  }
  InstanceLock::release();
  // Only the program's own streams: flushing every stream (fflush(nullptr))
  // waits for each one's lock, and a library's reader thread can hold its
  // stream's lock for ever while it waits on a service (the speech
  // service's connection does), which would keep the program from ending.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(0);
}

std::function<void()> setEndProgramHandler(std::function<void()> replacement) {
  return std::exchange(handler(), std::move(replacement));
}
