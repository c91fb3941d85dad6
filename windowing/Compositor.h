#pragma once

// What differs where a compositor, not the program, places the windows
// (Wayland): a move is ignored there, the screen's available part is the
// whole output (no panel counted) and Qt draws the title bars itself.
namespace Compositor {
bool placesWindows();
}
