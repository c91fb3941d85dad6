#pragma once

// The entry routine: records the program folder, shows the splash window and
// starts its loading timer; everything else happens in events.
void Main();
