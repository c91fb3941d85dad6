#pragma once
#include <QString>

// Hands a file to the program the system opens it with (a page to the
// default browser), never through a shell; says so when there is none.
void openWithDefaultProgram(const QString& path);
