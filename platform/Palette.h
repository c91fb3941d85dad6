#pragma once

class QColor;
class QWidget;

// Colours of the program's controls, set through their palettes: style
// sheets would cost memory and start-up time.
// A window's or a label's own background, filled.
void setBackground(QWidget& widget, const QColor& colour);
// A text box's or a list's background and text.
void setBoxColours(QWidget& box, const QColor& back, const QColor& text);
// A caption's text.
void setTextColour(QWidget& widget, const QColor& colour);
