#pragma once
#include <cstdio>
#include <cstdlib>

// A property a fuzz target holds the code to. A broken one is a finding: it
// is printed and the run aborts, so libFuzzer keeps the input that broke it
// and a replay of that input fails.
[[noreturn]] inline void fuzzFinding(const char* property, const char* file, int line) {
  std::fprintf(stderr, "Finding: %s (%s:%d)\n", property, file, line);
  std::abort();
}

#define FUZZ_CHECK(property)                                         \
  do {                                                               \
    if (!(property)) fuzzFinding(#property, __FILE__, __LINE__);     \
  } while (false)
