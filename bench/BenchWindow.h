#pragma once
#include <Qt>

class Form1;

// The main window over the whole text, loaded and laid out at 1920 x 1080,
// shared by the benchmarks that draw or select on the page.
Form1& loadedWindow();

// Seconds from a key pressed at the control with the keyboard (through the
// window's key routing) until its handling is done.
double keySeconds(Form1& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
