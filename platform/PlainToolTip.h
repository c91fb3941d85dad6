#pragma once
#include <QString>

class QWidget;

// A tooltip that shows its text as it is: Qt reads a tooltip that looks
// like markup as rich text, so a name such as "<b>Gras<b>.html" would show
// in bold and lose its tags.
void setPlainToolTip(QWidget& widget, const QString& text);
