/*
 * Sets up the application, routes termination requests to EndOnRequest and runs Main before
 * entering the event loop.
 */
#include <QApplication>

#include "app/Main.h"
#include "install/DesktopIdentity.h"
#include "platform/TerminationRequests.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  DesktopIdentity::apply();
  // Closing the splash or another last window does not quit. The program ends only through
  // endProgram or the main window's own close.
  QApplication::setQuitOnLastWindowClosed(false);
  TerminationRequests termination;
  QObject::connect(&termination, &TerminationRequests::requested, &app, &EndOnRequest);
  Main();
  return QApplication::exec();
}
