#pragma once

class Form1;

// Lets events run until the splash window's loader has loaded the text and
// shown the main window; a start that takes over a minute fails the soak.
Form1& waitForMainWindow();
