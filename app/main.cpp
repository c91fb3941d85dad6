#include <QApplication>

#include "app/Main.h"
#include "platform/TerminationRequests.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  TerminationRequests termination;
  QObject::connect(&termination, &TerminationRequests::requested, &app, &EndOnRequest);
  Main();
  return QApplication::exec();
}
