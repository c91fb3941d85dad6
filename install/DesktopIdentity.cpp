/*
 * Gives the application its desktop entry name, from the LUMIVAR_APP_ID macro, and ProgramIcon's
 * icon.
 */
#include "install/DesktopIdentity.h"

#include <QGuiApplication>

#include "install/ProgramIcon.h"

namespace DesktopIdentity {

void apply() {
  QGuiApplication::setDesktopFileName(QStringLiteral(LUMIVAR_APP_ID));
  QGuiApplication::setWindowIcon(ProgramIcon::icon());
}

}  // namespace DesktopIdentity
