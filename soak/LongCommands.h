#pragma once

class QWidget;

// The program's commands that may take far longer than a second with the
// whole text: a Search (its results page can list every verse) and showing
// a page in a web view (a search log or a view of the whole text, up to two
// megabytes of HTML). A press or a key going to one of these controls may
// start one; the soak's watchdog allows it its longer limit.
namespace LongCommands {
// receiver: the control under the pointer at a press, or the one with the
// keyboard for a key (0 for a press).
bool mayStart(const QWidget* receiver, int key);
}  // namespace LongCommands
