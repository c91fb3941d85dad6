#pragma once

class QWidget;

// The splash, the about box, the notes, the documents and the viewer show
// over the main window. Where the program places its windows they are
// centred on the screen, as they always were; where the compositor places
// them, a move is ignored, so each is made the main window's transient
// child, which the compositor shows over it.
namespace OwnedWindow {
// Call before each showing; the main window is the owner once it shows.
void place(QWidget& window);
}
