// The random-event soak of the program's windows:
//   lumivar_soak [EVENTS] [SEED] [--limit-ms MS] [--long-limit-ms MS]
// plays EVENTS user events (100,000 unless given) drawn from SEED (1 unless
// given) on the real windows, offscreen, with every box answered at random
// and nothing handed to the desktop. A step of an event that takes longer
// than --limit-ms (1000 unless given) is a hang; a step that starts one of
// the program's long commands (a Search, a page shown in a web view) has
// --long-limit-ms (10000 unless given). Exits with 0 when all held; a
// finding prints the seed, the event and the events before it. With
// SOAK_TRACE set to a file name, every event is written there. Every other
// close of the main window, and the last, is followed by the user's next
// start in a new process (lumivar_soak --next-start FOLDER FILE SEED) on the
// same folder.
#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "soak/NextStart.h"
#include "soak/SoakRun.h"

namespace {

struct Options {
  int events = 100'000;
  std::uint64_t seed = 1;
  int limitMs = 1000;
  int longLimitMs = 10'000;
};

bool parse(const QStringList& arguments, Options& options) {
  bool ok = true;
  int positional = 0;
  for (qsizetype i = 1; i < arguments.size() && ok; ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--limit-ms") && i + 1 < arguments.size())
      options.limitMs = arguments[++i].toInt(&ok);
    else if (argument == QLatin1String("--long-limit-ms") && i + 1 < arguments.size())
      options.longLimitMs = arguments[++i].toInt(&ok);
    else if (positional == 0 && ++positional)
      options.events = argument.toInt(&ok);
    else if (positional == 1 && ++positional)
      options.seed = argument.toULongLong(&ok);
    else
      ok = false;
  }
  return ok && options.events > 0 && options.limitMs > 0 && options.longLimitMs > 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() == 5 && arguments[1] == QLatin1String("--next-start"))
    return NextStart::play(arguments[2], arguments[3], arguments[4].toULongLong());
  Options options;
  if (!parse(QApplication::arguments(), options)) {
    std::fprintf(stderr, "usage: lumivar_soak [EVENTS] [SEED] [--limit-ms MS] [--long-limit-ms MS]\n");
    return 2;
  }
  SoakRun soak(options.seed, options.events, options.limitMs, options.longLimitMs);
  if (const QString trace = qEnvironmentVariable("SOAK_TRACE"); !trace.isEmpty()) soak.traceTo(trace);
  return soak.run();
}
