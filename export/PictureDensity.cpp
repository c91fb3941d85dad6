/*
 * Stores a picture's device pixel ratio in its resolution, as 96 dots per inch times that ratio,
 * and reads the ratio back from it.
 */
#include "export/PictureDensity.h"

#include <QImage>
#include <cmath>

namespace PictureDensity {

namespace {

constexpr double kStandardDotsPerMeter = 96 / 0.0254;

}  // namespace

void declare(QImage& picture) {
  const int dotsPerMeter = static_cast<int>(std::lround(kStandardDotsPerMeter * picture.devicePixelRatio()));
  picture.setDotsPerMeterX(dotsPerMeter);
  picture.setDotsPerMeterY(dotsPerMeter);
}

double ratioOf(const QImage& picture) {
  const double ratio = picture.dotsPerMeterX() / kStandardDotsPerMeter;
  const double whole = std::round(ratio);
  // A ratio of 2 is stored as a rounded 7559 dots per meter, which reads back as 1.9999; the
  // tolerance returns it as 2.
  return whole >= 2 && std::abs(ratio - whole) < 0.01 ? whole : 1;
}

}  // namespace PictureDensity
