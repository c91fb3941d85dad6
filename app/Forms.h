#pragma once

class Form1;
class Form4;

// The program's windows by name. The first use of the main window creates it
// hidden and runs its load handler; the splash / about window is created
// afresh after each close.
namespace Forms {
Form1& form1();
// The main window has been loaded and shown.
bool form1Shown();
Form4& form4();
bool form4Loaded();
}  // namespace Forms
