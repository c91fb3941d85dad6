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
  std::fflush(nullptr);
  std::_Exit(0);
}

std::function<void()> setEndProgramHandler(std::function<void()> replacement) {
  return std::exchange(handler(), std::move(replacement));
}
