#pragma once
#include <QByteArray>
#include <QString>

// Data that travels inside the program: custom items by number (101 the
// text, 102 and 103 the documents) and string 101, the collection's title.
namespace EmbeddedResources {
constexpr int kCorpusText = 101;
constexpr int kOverviewDocument = 102;
constexpr int kMessagesDocument = 103;

// The item's bytes, unchanged; empty when there is no such item.
QByteArray customData(int number);
QString string101();
}  // namespace EmbeddedResources
