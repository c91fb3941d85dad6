#pragma once

class QImage;

// How many of a picture's pixels make one pixel of the screen's standard
// size travels with the picture as its resolution: 96 dots per inch times
// that ratio. A picture taken from a screen at a scale of 2 thus says so,
// and is shown at its size on that screen with every pixel kept.
namespace PictureDensity {

// Writes the picture's device pixel ratio into its resolution.
void declare(QImage& picture);
// The ratio a picture's resolution declares: a whole ratio of 2 or more;
// 1 for any other resolution.
double ratioOf(const QImage& picture);

}  // namespace PictureDensity
