// Starts the program and prints its process id and the milliseconds from the
// process's start, as the system recorded it, until its first page of text is
// on the screen. Needs an X display (the measurement script gives it a
// virtual screen).
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <ctime>
#include <unistd.h>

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

double millisecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// When the process started, in milliseconds since boot (field 22 of its stat
// line, counted in clock ticks; the name before it may hold blanks).
double processStart(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray line = stat.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  return fields.size() > 19 ? fields[19].toDouble() * 1000.0 / sysconf(_SC_CLK_TCK) : 0;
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
  const double started = processStart(pid);
  while (clock.elapsed() < kGiveUpMs) {
    const QImage shot =
        screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage().convertToFormat(
            QImage::Format_RGB32);
    if (pageShown(shot)) {
      std::printf("%lld %.0f\n", pid, millisecondsSinceBoot() - started);
      return 0;
    }
    QThread::msleep(kPollMs);
  }
  std::printf("%lld timeout\n", pid);
  return 1;
}
