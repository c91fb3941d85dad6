/*
 * Maps the seeded engine's raw 64-bit draws onto ranges, fractions, weighted indexes and picks
 * from lists.
 */
#include "soak/SoakRandom.h"

#include <numeric>

int SoakRandom::below(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

int SoakRandom::between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }

// The top 53 bits, scaled by 2^-53, give an exact double in [0, 1).
double SoakRandom::fraction() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

int SoakRandom::weighted(const std::vector<double>& weights) {
  // With weights 8, 1, 1 the total is 10; a fraction of 0.85 leaves 8.5, passes index 0 and stops
  // at index 1 with 0.5 left.
  double left = fraction() * std::accumulate(weights.begin(), weights.end(), 0.0);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (left < weights[i]) return static_cast<int>(i);
    left -= weights[i];
  }
  return static_cast<int>(weights.size()) - 1;
}

QString SoakRandom::pick(std::initializer_list<const char*> items) {
  return QString::fromUtf8(items.begin()[below(static_cast<int>(items.size()))]);
}
