// What giving the windows their icon and desktop name adds to start-up.
#include <benchmark/benchmark.h>

#include "install/DesktopIdentity.h"
#include "install/ProgramIcon.h"

namespace {

void DrawWindowIcon(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ProgramIcon::icon());
}
BENCHMARK(DrawWindowIcon)->Unit(benchmark::kMicrosecond);

void ApplyDesktopIdentity(benchmark::State& state) {
  for (auto _ : state) DesktopIdentity::apply();
}
BENCHMARK(ApplyDesktopIdentity)->Unit(benchmark::kMicrosecond);

}  // namespace
