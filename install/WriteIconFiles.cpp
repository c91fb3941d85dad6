// Writes the program's icon as the menu entry's two pictures, a scalable SVG
// and a 256-pixel PNG, and as the Windows program's icon file.
//   lumivar_icon_files OUT.svg OUT.png OUT.ico
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "install/IcoFile.h"
#include "install/ProgramIcon.h"

namespace {
constexpr int kSize = 256;

bool writeSvg(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kSize, kSize));
  svg.setViewBox(QRect(0, 0, kSize, kSize));
  svg.setTitle(QStringLiteral("Lumivar"));
  svg.setDescription(QStringLiteral("La Sainte Bible: a cross above an open book"));
  {
    QPainter p(&svg);
    if (!p.isActive()) return false;
    ProgramIcon::paint(p, kSize);
  }
  return QFileInfo(path).size() > 0;
}

// The sizes Windows shows a program's icon at: lists, the task bar, large
// icons, and the largest views.
bool writeIco(const QString& path) {
  QList<QImage> pictures;
  for (int size : {16, 24, 32, 48, 64, 256}) pictures.append(ProgramIcon::image(size));
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(IcoFile::encode(pictures)) > 0 && file.flush();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OUT.svg OUT.png OUT.ico\n", argv[0]);
    return 2;
  }
  const QString svgPath = QString::fromLocal8Bit(argv[1]);
  const QString pngPath = QString::fromLocal8Bit(argv[2]);
  const QString icoPath = QString::fromLocal8Bit(argv[3]);
  if (!writeSvg(svgPath) || !ProgramIcon::image(kSize).save(pngPath, "PNG") || !writeIco(icoPath)) {
    std::fprintf(stderr, "%s: cannot write the icon files\n", argv[0]);
    return 1;
  }
  return 0;
}
