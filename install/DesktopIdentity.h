#pragma once

// Who the program is to the desktop: the icon its windows carry and the name
// of the menu entry that starts it, so that a task bar shows the entry's icon
// and groups the windows under it.
namespace DesktopIdentity {
void apply();
}  // namespace DesktopIdentity
