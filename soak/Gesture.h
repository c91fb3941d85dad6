#pragma once
#include <QString>
#include <functional>
#include <vector>

// One user event: what the user does, as the steps the window system sees
// (a drag is a press, moves and a release). Each step finds its control when
// it runs, since the steps before may have changed the windows.
struct Gesture {
  struct Step {
    int waitMs = 0;  // the user's pause (or hold) before this step
    std::function<void()> run;
  };

  QString name;
  std::vector<Step> steps;
  bool endsLife = false;  // the user closes the main window

  Gesture& then(std::function<void()> run, int waitMs = 0) {
    steps.push_back({waitMs, std::move(run)});
    return *this;
  }
};
