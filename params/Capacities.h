// How many items each list of one parameter set can hold, the grid's bounds, and the messages
// shown when a PEC list grows past its capacity or memory runs out. The reader refuses a file past
// them and the layout editor refuses the strip or save that would pass them, both with the same
// text. The parameter sheet's pages and its mirror hold the same lists (item n at index n, so
// their arrays have one entry more).
#pragma once

#include <string>

// The grid: at most this many cells along each axis (cell indices 0 .. kMaxCells - 1) and this
// many time steps; the solver's arrays for more than kMaxGridNodes nodes exceed its 20 MB. The
// solver needs kMinCells cells on each axis.
inline constexpr int kMinCells = 2;
inline constexpr int kMaxCells = 1000;
inline constexpr int kMaxTimeSteps = 1000000;
inline constexpr long long kMaxGridNodes = 666666;
inline constexpr int kMaxPmlLayers = 12;

// Cell-size segments of one axis.
inline constexpr int kDeltaCapacity = 100;
// Sources the file holds; a circuit has at most kSourceLimit of them.
inline constexpr int kSourceCapacity = 50;
inline constexpr int kSourceLimit = 20;
inline constexpr int kDielectricBoxCapacity = 200;
// Dielectric cylinders of one axis: those normal to x, to y or to z each.
inline constexpr int kDielectricCylinderCapacity = 30;
// All dielectric items, boxes and cylinders, in their painting order.
inline constexpr int kDielectricCapacity = kDielectricBoxCapacity + 3 * kDielectricCylinderCapacity;
// PEC cylinders of one axis.
inline constexpr int kPecCylinderCapacity = 30;
// Resistors; capacitors as many.
inline constexpr int kLumpedCapacity = 30;
inline constexpr int kObservationCapacity = 50;
inline constexpr int kPatternFrequencyCapacity = 10;
inline constexpr int kPatternCutCapacity = 10;
inline constexpr int kFieldPlotCapacity = 20;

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
