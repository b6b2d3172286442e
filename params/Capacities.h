// How many PEC items one parameter set can hold, and the messages shown when a list grows past
// its capacity or memory runs out. The reader refuses a file past them and the layout editor
// refuses the strip or save that would pass them, both with the same text.
#pragma once

#include <string>

inline constexpr int kPecBoxCapacity = 200;
// Strips of one axis: those normal to x, to y or to z each.
inline constexpr int kPecStripCapacity = 1000;
// All PEC items of a file before they are sorted into boxes and strips.
inline constexpr int kPecItemCapacity = kPecBoxCapacity + 3 * kPecStripCapacity;

// Shown when memory cannot hold the arrays of a set or a layout.
inline constexpr const char* kMemoryAllocationMessage = "Memory Allocation Error";

// The messages of the lists past their capacity; they are matched byte for byte, spelling included.
std::string PecItemCapacityMessage(int capacity = kPecItemCapacity);
std::string PecBoxCapacityMessage(int capacity = kPecBoxCapacity);
// The strips normal to the axis (1 x, 2 y, 3 z).
std::string PecStripCapacityMessage(int axis, int capacity = kPecStripCapacity);
