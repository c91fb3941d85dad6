#pragma once
#include <QByteArray>
#include <QString>

// What an export holds: the current chapter, its book, or the whole text.
enum class ExportScope { Chapter, Book, WholeText };

// Builds one export file, as bytes, from the text and the current chapter's
// heading (without its "~").
using ExportWriter = QByteArray (*)(const QByteArray& corpus, ExportScope scope, const QString& heading);

// The title an export carries: the heading itself for a chapter, its book
// name (trailing blank kept) for a book, the collection title for the whole
// text.
QString ExportTitle(ExportScope scope, const QString& heading);
