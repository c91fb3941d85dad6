/*
 * fail() prints the finding, then the context of the journal given to setJournal() if there is
 * one. It flushes every stream and exits with status 1 through _Exit, which skips destructors.
 */
#include "soak/SoakFailure.h"

#include <cstdio>
#include <cstdlib>

#include "soak/EventJournal.h"

namespace SoakFailure {

namespace {
EventJournal* journal = nullptr;
}  // namespace

void setJournal(EventJournal* each) { journal = each; }

void fail(const QString& finding) {
  std::fprintf(stderr, "soak: FAILED: %s\n", finding.toLocal8Bit().constData());
  if (journal) journal->printContext(stderr);
  std::fflush(nullptr);
  std::_Exit(1);
}

}  // namespace SoakFailure
