#pragma once
#include <QString>

// Text from outside (the search text) made safe to write into a page, as
// element text or inside a double-quoted attribute: markup characters become
// entities, and so do characters the page's Windows-1252 bytes cannot hold
// and control characters, so that a browser reads back exactly the text.
QString htmlEscaped(const QString& text);
