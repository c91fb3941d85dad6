#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The search-history file: one double-quoted field followed by CR LF. The
// field cannot hold a double quote itself.
namespace QuotedField {
QByteArray encode(const QString& text);
// The characters between the first double quote and the next one. Nothing
// when the bytes hold no double quote at all: they are no history, and an
// empty history in their place would lose them. No bytes are an empty history.
std::optional<QString> decode(const QByteArray& bytes);
}  // namespace QuotedField
