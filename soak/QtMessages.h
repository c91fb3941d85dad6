#pragma once

// Qt's warnings during the soak, counted by text and listed at the end: they
// are no failure by themselves, but they tell where to look.
namespace QtMessages {
void collect();
void print();
}  // namespace QtMessages
