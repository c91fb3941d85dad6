#include "platform/InstanceLock.h"

#include <QLockFile>
#include <memory>

namespace {
std::unique_ptr<QLockFile>& lock() {
  static std::unique_ptr<QLockFile> held;
  return held;
}
}  // namespace

namespace InstanceLock {

Outcome acquire(const QString& folder) {
  auto candidate = std::make_unique<QLockFile>(folder + QStringLiteral("/Lumivar.lock"));
  // A lock is stale only when its program is gone, however long it has run.
  candidate->setStaleLockTime(0);
  if (candidate->tryLock(0)) {
    lock() = std::move(candidate);
    return Outcome::Acquired;
  }
  return candidate->error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::Unavailable;
}

void release() { lock().reset(); }

}  // namespace InstanceLock
