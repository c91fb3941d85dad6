#pragma once
#include <functional>

// Ends the process at once, as the program's fatal answers require: nothing
// after the call runs, no window's close handling, no file written; only the
// program folder's lock is given up. Tests
// install a handler that records the call instead; callers return right
// after calling it.
void endProgram();
std::function<void()> setEndProgramHandler(std::function<void()> handler);
