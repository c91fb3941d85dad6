#pragma once
#include <QString>

// Puts text on the clipboard; a clipboard another program holds is said so.
void copyToClipboard(const QString& text);
