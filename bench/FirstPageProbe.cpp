// Starts the program and prints its process id, the milliseconds from the
// process's start, as the system recorded it, until its first page of text is
// on the screen, and the processor time it had taken by then (all its
// threads, user and system, in milliseconds). Needs an X display (the
// measurement script gives it a virtual screen).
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

// The fields of the process's stat line after its name (which may hold
// blanks): the first is the state, field 3 of the line.
QList<QByteArray> statFields(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return {};
  const QByteArray line = stat.readAll();
  return line.mid(line.lastIndexOf(')') + 2).split(' ');
}

double ticksToMilliseconds(const QByteArray& ticks) { return ticks.toDouble() * 1000.0 / sysconf(_SC_CLK_TCK); }

// When the process started, in milliseconds since boot (field 22, in clock
// ticks).
double processStart(qint64 pid) {
  const QList<QByteArray> fields = statFields(pid);
  return fields.size() > 19 ? ticksToMilliseconds(fields[19]) : 0;
}

// The processor time the process has taken, user (field 14) and system
// (field 15), in milliseconds.
double processorTime(qint64 pid) {
  const QList<QByteArray> fields = statFields(pid);
  return fields.size() > 12 ? ticksToMilliseconds(fields[11]) + ticksToMilliseconds(fields[12]) : 0;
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
      std::printf("%lld %.0f %.0f\n", pid, millisecondsSinceBoot() - started, processorTime(pid));
      return 0;
    }
    QThread::msleep(kPollMs);
  }
  std::printf("%lld timeout 0\n", pid);
  return 1;
}
