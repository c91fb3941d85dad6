#pragma once
#include <Qt>

class PictureBox;

// A run of one-twip lines on a persistent surface. A counter starts at
// vStart and grows by step before each line; each line takes Shade(v, 0.65).
struct Gradient {
  Qt::Orientation lines = Qt::Horizontal;  // horizontal lines step along y
  double from = 0;                         // first line's position, twips
  double to = 0;                           // last line's position, twips
  double spanFrom = 0;                     // where each line starts and ends
  double spanTo = 0;
  double vStart = 0;
  double step = 0;
};

// Draws the gradient and returns the counter after its last line.
double paintGradient(PictureBox& surface, const Gradient& gradient);
