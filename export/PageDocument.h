#pragma once
#include <QColor>
#include <QString>

#include "export/PageContent.h"

class QTextCursor;
class QTextDocument;

// Lays a page's blocks into a text document as a browser shows them: the
// body's margin and colour, paragraphs with their margins and alignment,
// rules drawn across the page, runs in their weight, colour and size, links
// underlined and pictures at the size their resolution gives.
namespace PageDocument {

// Empties the document for a page of that colour.
void begin(QTextDocument& document, const QColor& background);
// Adds a block at the cursor, at the end of the document; the first block of
// a page goes into the empty block the document starts with, and a block
// a fraction of a pixel below the last one goes on as a new line of it.
// Pictures are read from the page's folder.
void append(QTextCursor& end, const PageBlock& block, bool first, const QString& folder);

}  // namespace PageDocument
