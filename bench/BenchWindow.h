#pragma once

class Form1;

// The main window over the whole text, loaded and laid out at 1920 x 1080,
// shared by the benchmarks that draw or select on the page.
Form1& loadedWindow();
