#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

// The soak's source of chance: one seeded sequence, the same on every run
// for the same seed (the mapping to ranges is our own, not the standard
// library's distributions, which may differ between library versions).
class SoakRandom {
 public:
  explicit SoakRandom(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t next() { return engine_(); }
  // 0 to n - 1; 0 when n is 0.
  int below(int n);
  // lowest to highest, both included.
  int between(int lowest, int highest);
  // A fraction in [0, 1).
  double fraction();
  bool chance(double probability) { return fraction() < probability; }
  // An index chosen with the given weights.
  int weighted(const std::vector<double>& weights);

  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(below(static_cast<int>(items.size())))];
  }
  QString pick(std::initializer_list<const char*> items);

 private:
  std::mt19937_64 engine_;
};
