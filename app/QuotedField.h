#pragma once
#include <QByteArray>
#include <QString>

// The search-history file: one double-quoted field followed by CR LF.
namespace QuotedField {
QByteArray encode(const QString& text);
// The characters between the first double quote and the next one; empty
// when the bytes hold no opening quote.
QString decode(const QByteArray& bytes);
}  // namespace QuotedField
