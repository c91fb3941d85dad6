#pragma once

class QWidget;

// Escape closes the window, as it closes a dialog: the documents and the
// search logs viewer, which a keyboard user would otherwise leave only with
// the window manager's keys.
void closeOnEscape(QWidget& window);
