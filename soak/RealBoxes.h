#pragma once
#include <QString>

#include "platform/Dialogs.h"

class EventJournal;
class SoakRandom;

// A real message box, shown modal as the program shows it, answered the way
// a user does: a press on one of its buttons, Escape or Enter. The user's
// other events go on meanwhile, and the box blocks them as it blocks the
// user. Returns the button the box gave back; a box that keeps the screen
// for a minute fails the soak.
namespace RealBoxes {
MsgAnswer answer(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon icon, SoakRandom& random,
                 EventJournal& journal);
}  // namespace RealBoxes
