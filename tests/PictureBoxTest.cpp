#include <gtest/gtest.h>

#include <QLabel>

#include "platform/PictureBox.h"
#include "platform/TerminationRequests.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <csignal>

TEST(Twips, ValuesReadBackAsSetAndNegativeSizesAreRefused) {
  QLabel label;
  ASSERT_TRUE(Twips::place(&label, 9, 280, 192, 204));
  EXPECT_EQ(Twips::Top(&label), 280);
  EXPECT_EQ(Twips::Left(&label), 9);
  EXPECT_EQ(label.y(), Twips::toPixels(280));
  EXPECT_FALSE(Twips::setHeight(&label, -1));
  EXPECT_FALSE(Twips::setWidth(&label, 1e30));
  EXPECT_EQ(Twips::Height(&label), 204);
  label.move(10, 10);  // moved by other means: read from the pixels
  EXPECT_EQ(Twips::Left(&label), Twips::fromPixels(10));
}

TEST(PictureBox, PrintMovesThePrintPosition) {
  PictureBox box;
  box.resize(400, 200);
  box.setFontName("Times New Roman");
  box.setFontSize(12);
  box.Cls();
  box.CurrentX = 100;
  box.Print("12", PictureBox::LineEnd::Stay);
  EXPECT_DOUBLE_EQ(box.CurrentX, 100 + box.TextWidth("12"));
  box.Print("rest");
  EXPECT_EQ(box.CurrentX, 0);
  EXPECT_DOUBLE_EQ(box.CurrentY, box.TextHeight());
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
  QImage printings[3];
  for (QImage& printing : printings) {
    box.Cls();
    box.CurrentX = 150;
    box.Print(line);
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
  box.setBackColor(Qt::blue);
  EXPECT_EQ(box.Point(300, 150), QColor(Qt::blue));
}

TEST(TerminationRequests, ASignalBecomesARequestOnTheEventLoop) {
  TerminationRequests requests;
  int seen = 0;
  QObject::connect(&requests, &TerminationRequests::requested, [&] { ++seen; });
  std::raise(SIGTERM);
  for (int i = 0; i < 50 && seen == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(seen, 1);
}

TEST(PictureBox, AHiddenBoxDrawsOverItsWholeNewSize) {
  PictureBox box;  // never shown: it gets no resize events
  box.resize(20, 20);
  box.setBackColor(Qt::white);
  box.resize(20, 900);
  box.Line(0, 12000, 300, 12000, Qt::red);
  EXPECT_GE(box.surface().height(), 900);
  EXPECT_EQ(box.Point(150, 12000), QColor(Qt::red));
  EXPECT_EQ(box.Point(150, 10000), QColor(Qt::white));
}
