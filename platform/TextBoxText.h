#pragma once
#include <QString>

class QPlainTextEdit;

// The text of a multi-line box with its lines joined by "\n". Unlike
// toPlainText() it keeps no-break spaces, which the program's files can hold.
QString textBoxText(const QPlainTextEdit& box);
