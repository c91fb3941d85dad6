#pragma once
#include <QString>

// The entry routine: records the program folder, shows the splash window and
// starts its loading timer; everything else happens in events.
void Main();
// The same start on the files of another folder (the soak's next start).
void StartIn(const QString& folder);

// A request from outside to end the program: a shown main window closes the
// normal way (settings and the user's files are written); before that the
// program ends at once, leaving no unpacked text behind.
void EndOnRequest();
