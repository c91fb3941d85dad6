// Starts the program and prints its process id and the milliseconds from its
// start until its first page of text is on the screen. Needs an X display
// (the measurement script runs it under xvfb-run).
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdio>

namespace {

constexpr qint64 kGiveUpMs = 20000;
constexpr int kPollMs = 10;
// Pixels of the page text's own colour that only a printed page shows.
constexpr int kPagePixels = 1500;
const QRgb kPageText = qRgb(0x3C, 0x27, 0x27);

// The upper left part of the page, where the first lines print, clear of the
// page edge on the left and of the centred splash window.
QRect pageArea(const QSize& screen) {
  return {screen.width() / 40, screen.height() / 12, screen.width() / 3, screen.height() / 4};
}

bool pageShown(const QImage& shot) {
  int count = 0;
  for (int y = 0; y < shot.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = 0; x < shot.width(); ++x) count += (line[x] & 0xFFFFFF) == (kPageText & 0xFFFFFF);
  }
  return count >= kPagePixels;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
    return 2;
  }
  const QString program = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = pageArea(screen->size());
  QElapsedTimer clock;
  qint64 pid = 0;
  clock.start();
  if (!QProcess::startDetached(program, {}, QFileInfo(program).absolutePath(), &pid)) {
    std::fprintf(stderr, "cannot start %s\n", argv[1]);
    return 1;
  }
  while (clock.elapsed() < kGiveUpMs) {
    const QImage shot =
        screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage().convertToFormat(
            QImage::Format_RGB32);
    if (pageShown(shot)) {
      std::printf("%lld %lld\n", pid, clock.elapsed());
      return 0;
    }
    QThread::msleep(kPollMs);
  }
  std::printf("%lld timeout\n", pid);
  return 1;
}
