#pragma once
#include <QRect>

class QWidget;

// Keeps a window, its frame included (the window manager's, or on Wayland
// the title bar Qt draws), inside what the desktop leaves free. The frame
// is known on some platforms only once the window shows: a second fit
// follows the showing, before the first frame is drawn where it can. A compositor tells no program what
// its panels take (the screen's available part is the whole output), so
// there a window whose frame needs the whole screen is maximized instead,
// and the compositor fits it into the free part.
namespace FrameFit {
// Call before the window first shows.
void afterShowing(QWidget& window);
// Where the window is to lie, moved and if need be shrunk so that its frame,
// as far as it is known yet, lies wholly in the area.
QRect fitted(const QWidget& window, const QRect& geometry, const QRect& area);
}
