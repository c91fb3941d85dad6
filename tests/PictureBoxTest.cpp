/*
 * Checks the twip helpers, PictureBox's drawing surface, the MaskShape highlight and
 * TerminationRequests. Positions are given in twips and converted with Twips::perPixel. Point
 * reads a colour back at twip coordinates, while surface() gives the image drawn on in pixels. The
 * cases cover the print position, repeated printing, clearing on a new back colour, growing while
 * hidden, a covering child, thousands of strokes, and a SIGTERM turned into a queued signal.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>

#include "platform/MaskShape.h"
#include "platform/PictureBox.h"
#include "platform/TerminationRequests.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <csignal>

TEST(Twips, ValuesReadBackAsSetAndNegativeSizesAreRefused) {
  QLabel label;
  // The arguments are left, top, width and height in twips, and place returns true when it accepts
  // them.
  ASSERT_TRUE(Twips::place(&label, 9, 280, 192, 204));
  EXPECT_EQ(Twips::Top(&label), 280);
  EXPECT_EQ(Twips::Left(&label), 9);
  EXPECT_EQ(label.y(), Twips::toPixels(280));
  // Each refused size returns false and leaves the earlier height of 204 as it was.
  EXPECT_FALSE(Twips::setHeight(&label, -1));
  EXPECT_FALSE(Twips::setWidth(&label, 1e30));
  EXPECT_EQ(Twips::Height(&label), 204);
  label.move(10, 10);  // moved by other means: read from the pixels
  // Once the pixel position changes behind the helper's back, Left reads it from the pixels, not
  // from the twips last set.
  EXPECT_EQ(Twips::Left(&label), Twips::fromPixels(10));
}

TEST(PictureBox, PrintMovesThePrintPosition) {
  PictureBox box;
  box.resize(400, 200);
  box.setFontName("Times New Roman");
  box.setFontSize(12);
  box.Cls();
  box.CurrentX = 100;
  // Stay keeps the position on the line, so CurrentX moves from 100 to 100 plus the width of "12".
  box.Print("12", PictureBox::LineEnd::Stay);
  EXPECT_DOUBLE_EQ(box.CurrentX, 100 + box.TextWidth("12"));
  // The default line end returns CurrentX to 0 and moves CurrentY down one text height, to
  // TextHeight() from the top.
  box.Print("rest");
  EXPECT_EQ(box.CurrentX, 0);
  EXPECT_DOUBLE_EQ(box.CurrentY, box.TextHeight());
  // Line leaves the print position at its end point (900,50). Its colour is read back midway at
  // (500,50).
  box.Line(100, 50, 900, 50, Qt::red);
  EXPECT_EQ(box.CurrentX, 900);
  EXPECT_EQ(box.CurrentY, 50);
  EXPECT_EQ(box.Point(500, 50), QColor(Qt::red));
}

TEST(PictureBox, TextPrintedAgainLooksAsPrintedTheFirstTime) {
  PictureBox box;
  box.resize(600, 60);
  box.setBackColor(QColor(244, 234, 234));
  box.setFontName("Times New Roman");
  box.setFontSize(12);
  box.ForeColor = QColor(60, 39, 39);
  const QString line = QStringLiteral("Au commencement était la Parole, et la Parole était avec Dieu.");
  // The line is printed three times, each after Cls. Each later image is compared pixel by pixel
  // with the first, and no channel may differ by more than 2.
  QImage printings[3];
  for (QImage& printing : printings) {
    box.Cls();
    box.CurrentX = 150;
    box.Print(line);
    // A fixed 600 by 60 region is copied so the three images have the same size whatever the
    // surface's own size.
    printing = box.surface().copy(0, 0, 600, 60);
  }
  for (int i = 1; i < 3; ++i) {
    int largest = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 600; ++x) {
        const QColor a = printings[0].pixelColor(x, y);
        const QColor b = printings[i].pixelColor(x, y);
        largest = std::max({largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                            std::abs(a.blue() - b.blue())});
      }
    EXPECT_LE(largest, 2) << "printing " << i;
  }
}

TEST(PictureBox, ANewBackColourClearsTheDrawing) {
  PictureBox box;
  box.resize(50, 50);
  box.Line(0, 150, 750, 150, Qt::black);
  // Setting the back colour wipes the red line, so a point on it reads blue.
  box.setBackColor(Qt::blue);
  EXPECT_EQ(box.Point(300, 150), QColor(Qt::blue));
}

TEST(TerminationRequests, ASignalBecomesARequestOnTheEventLoop) {
  TerminationRequests requests;
  int seen = 0;
  QObject::connect(&requests, &TerminationRequests::requested, [&] { ++seen; });
  std::raise(SIGTERM);
  // The signal arrives through the event loop, so events are processed up to 50 times for 10 ms
  // each until it is seen. It must be seen exactly once.
  for (int i = 0; i < 50 && seen == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(seen, 1);
}

TEST(PictureBox, AHiddenBoxDrawsOverItsWholeNewSize) {
  PictureBox box;  // never shown: it gets no resize events
  box.resize(20, 20);
  box.setBackColor(Qt::white);
  // A box that is never shown gets no resize events. The surface must still grow to at least 900
  // pixels, keep a line drawn in the new part, and fill the rest of the new part with the white
  // back colour.
  box.resize(20, 900);
  box.Line(0, 12000, 300, 12000, Qt::red);
  EXPECT_GE(box.surface().height(), 900);
  EXPECT_EQ(box.Point(150, 12000), QColor(Qt::red));
  EXPECT_EQ(box.Point(150, 10000), QColor(Qt::white));
}

TEST(PictureBox, KeepsNothingUnderACoveringChildAndAllAroundIt) {
  PictureBox box;
  box.resize(200, 100);
  box.setBackColor(Qt::white);
  // The label covers pixels 50..150 across and 20..80 down.
  auto* cover = new QLabel(&box);
  cover->setGeometry(50, 20, 100, 60);
  box.setCoveringChild(cover);
  const double t = Twips::perPixel();
  // The red band covers the whole box. Points around and beside the child read red, but (100,50)
  // under the child stays white, both through Point and in the surface image.
  box.DrawWidth = 200;  // a band that fills the whole box
  box.Line(0, 50 * t, 200 * t, 50 * t, Qt::red);
  struct Case {
    int x, y;
    QColor colour;
  };
  for (const Case& c : {Case{10, 10, Qt::red}, Case{190, 90, Qt::red}, Case{10, 50, Qt::red}, Case{175, 50, Qt::red},
                        Case{100, 50, Qt::white}}) {
    EXPECT_EQ(box.Point(c.x * t, c.y * t), c.colour) << c.x << "," << c.y;
    EXPECT_EQ(box.surface().pixelColor(c.x, c.y), c.colour) << c.x << "," << c.y;
  }
  // Once the child has gone, the box draws there again.
  cover->hide();
  // Once the child is hidden, the same line reaches the point it covered.
  box.Line(0, 50 * t, 200 * t, 50 * t, Qt::blue);
  EXPECT_EQ(box.Point(100 * t, 50 * t), QColor(Qt::blue));
}

TEST(PictureBox, ADrawingOfThousandsOfStrokesWithoutClsKeepsEveryOne) {
  PictureBox box;
  box.resize(100, 100);
  box.setBackColor(Qt::white);
  const double t = Twips::perPixel();
  // The green column at x = 70 pixels lies outside the 0..50 strokes.
  box.Line(70 * t, 0, 70 * t, 100 * t, Qt::green);  // never drawn over
  // The 3000 strokes cycle through rows 0..99. The last 100, i from 2900 to 2999, are red and
  // touch each row once, so rows 0, 50 and 99 end red at x = 10.
  for (int i = 0; i < 3000; ++i) box.Line(0, (i % 100) * t, 50 * t, (i % 100) * t, i < 2900 ? Qt::blue : Qt::red);
  for (int y : {0, 50, 99}) {
    EXPECT_EQ(box.Point(10 * t, y * t), QColor(Qt::red)) << y;
    EXPECT_EQ(box.Point(70 * t, y * t), QColor(Qt::green)) << y;
    EXPECT_EQ(box.Point(90 * t, y * t), QColor(Qt::white)) << y;
    EXPECT_EQ(box.surface().pixelColor(70, y), QColor(Qt::green)) << y;
  }
  // Drawings of many calls each (gradients) are made into images sooner, as surely.
  for (int i = 0; i < 20; ++i) {
    const QColor color = i < 19 ? Qt::blue : Qt::yellow;
    // Each of the 20 fills is passed with 1000 as the second argument. The last one, yellow, must
    // be what Point reads, and the green column must survive.
    box.drawOnSurface([color](QPainter& painter) { painter.fillRect(QRect(0, 0, 50, 100), color); }, 1000);
  }
  EXPECT_EQ(box.Point(10 * t, 50 * t), QColor(Qt::yellow));
  EXPECT_EQ(box.Point(70 * t, 50 * t), QColor(Qt::green));
}

TEST(PictureBox, TheHighlightMasksTheDrawingUnderItsBorderAsInside) {
  PictureBox box;
  box.resize(60, 40);
  box.setBackColor(Qt::white);
  // A black stroke, as of a letter, across where the band's left edge lies.
  box.drawOnSurface([](QPainter& painter) { painter.fillRect(QRect(5, 10, 11, 11), Qt::black); });
  const QColor fill(0xE7, 0xCB, 0xCB);
  const QColor border(0xDC, 0xBE, 0xBE);
  auto* band = new MaskShape(&box, fill, border);
  const double pixel = Twips::perPixel();
  // The band spans pixels 10..40 across and 5..25 down.
  band->setGeometry(10 * pixel, 5 * pixel, 30 * pixel, 20 * pixel);
  band->setVisible(true);
  // The box is grabbed as a widget so the band child is drawn into the image.
  const QImage shown = box.grab().toImage();
  // On the left border and just inside it, the black stroke shows through. Over white, the border
  // colour and the fill colour show as given.
  EXPECT_EQ(shown.pixelColor(10, 15), QColor(Qt::black));  // under the border
  EXPECT_EQ(shown.pixelColor(12, 15), QColor(Qt::black));  // inside
  EXPECT_EQ(shown.pixelColor(25, 5), border);              // the border over white
  EXPECT_EQ(shown.pixelColor(25, 15), fill);               // the fill over white
  EXPECT_EQ(shown.pixelColor(45, 15), QColor(Qt::white));  // beyond the band
}
