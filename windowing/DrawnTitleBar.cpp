/*
 * Replaces the title bar on Wayland only. install makes the window frameless and adds a child bar
 * that paints the title and holds a close button wired to the window's close. A left press on the
 * bar starts a system move. The bar filters the window's events, repainting on a title change and
 * matching the window's width on a resize.
 */
#include "windowing/DrawnTitleBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

#include "windowing/Compositor.h"

namespace {
// This height is also the side of the close button's square and the width of the title's margin on
// each side.
constexpr int kHeight = 24;      // pixels
constexpr int kCrossSize = 8;    // pixels across the close button's cross
constexpr int kTitlePixels = 13;

QIcon crossIcon(const QColor& colour) {
  // A one-pixel border around the cross keeps the ends of the 2-pixel pen inside the pixmap.
  QPixmap cross(kCrossSize + 2, kCrossSize + 2);
  cross.fill(Qt::transparent);
  QPainter painter(&cross);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 2));
  painter.drawLine(1, 1, kCrossSize + 1, kCrossSize + 1);
  painter.drawLine(1, kCrossSize + 1, kCrossSize + 1, 1);
  return QIcon(cross);
}
}  // namespace

void DrawnTitleBar::install(QWidget& window) {
  // Elsewhere the window keeps the window manager's bar and no bar is made.
  if (!Compositor::placesWindows()) return;
  window.setWindowFlag(Qt::FramelessWindowHint);
  // The bar is created as a child of the window, which owns and deletes it.
  new DrawnTitleBar(window);
}

DrawnTitleBar::DrawnTitleBar(QWidget& window) : QWidget(&window), close_(new QToolButton(this)) {
  setAutoFillBackground(true);
  close_->setAutoRaise(true);
  close_->setFocusPolicy(Qt::NoFocus);
  close_->setIcon(crossIcon(palette().color(QPalette::WindowText)));
  close_->setAccessibleName(QStringLiteral("Close"));
  connect(close_, &QToolButton::clicked, &window, &QWidget::close);
  window.installEventFilter(this);
  fitWidth();
  // Raising it keeps it above the controls that were made before it.
  raise();
  show();
}

void DrawnTitleBar::fitWidth() {
  setGeometry(0, 0, parentWidget()->width(), kHeight);
  // The close button is a kHeight square at the right end; in a 400-pixel-wide window it spans x
  // 376 to 399.
  close_->setGeometry(width() - kHeight, 0, kHeight, kHeight);
}

void DrawnTitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Mid)));
  // A separator line along the bottom edge.
  painter.drawLine(0, height() - 1, width(), height() - 1);
  QFont title = font();
  title.setPixelSize(kTitlePixels);
  painter.setFont(title);
  painter.setPen(palette().color(QPalette::WindowText));
  // The title is centred between two kHeight margins, so it never runs under the close button; a
  // 400-pixel bar leaves it 352 pixels.
  painter.drawText(QRect(kHeight, 0, width() - 2 * kHeight, height()), Qt::AlignCenter,
                   parentWidget()->windowTitle());
}

// Dragging the bar moves the window, as the compositor's own move does.
void DrawnTitleBar::mousePressEvent(QMouseEvent* event) {
  // The window handle exists only once the native window does, so a press before then does
  // nothing.
  if (event->button() == Qt::LeftButton && window()->windowHandle()) window()->windowHandle()->startSystemMove();
}

bool DrawnTitleBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::WindowTitleChange) update();
  if (watched == parentWidget() && event->type() == QEvent::Resize) fitWidth();
  // Returning false lets the window still handle every event itself.
  return false;
}
