/*
 * Reports whether the Qt platform name begins with "wayland".
 */
#include "windowing/Compositor.h"

#include <QGuiApplication>

namespace Compositor {

bool placesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace Compositor
