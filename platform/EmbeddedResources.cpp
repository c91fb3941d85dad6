/*
 * Reads numbered items from Qt's resources under :/CUSTOM/, so item 101 comes from :/CUSTOM/101;
 * an item that cannot be opened comes back empty.
 */
#include "platform/EmbeddedResources.h"

#include <QFile>

namespace EmbeddedResources {

QByteArray customData(int number) {
  QFile item(QStringLiteral(":/CUSTOM/%1").arg(number));
  if (!item.open(QIODevice::ReadOnly)) return {};
  return item.readAll();
}

QString string101() { return QStringLiteral("La Sainte Bible - Lumivar"); }

}  // namespace EmbeddedResources
