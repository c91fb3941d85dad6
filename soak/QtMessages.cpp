/*
 * Once collect() installs the handler, Qt's warning, critical and fatal messages are counted by
 * their first 200 characters in one map shared by the whole process, and print() lists each text
 * with its count. A fatal message is also written to standard error and aborts.
 */
#include "soak/QtMessages.h"

#include <QMap>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace QtMessages {

namespace {

QMap<QString, int>& counted() {
  static QMap<QString, int> messages;
  return messages;
}

void handler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  constexpr qsizetype kLongest = 200;
  ++counted()[message.left(kLongest)];
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "soak: Qt fatal: %s\n", qPrintable(message));
    std::abort();
  }
}

}  // namespace

void collect() { qInstallMessageHandler(handler); }

void print() {
  for (auto it = counted().cbegin(); it != counted().cend(); ++it)
    std::printf("soak: Qt said %5d x \"%s\"\n", it.value(), qPrintable(it.key()));
}

}  // namespace QtMessages
