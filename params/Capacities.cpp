/*
 * Formats the texts shown when a PEC list is full.
 */
#include "Capacities.h"

#include "Format.h"

std::string PecItemCapacityMessage(int capacity)
{
    return Fmt("Number of PEC exceeds maximun %d !", capacity);
}

std::string PecBoxCapacityMessage(int capacity)
{
    return Fmt("Number of PEC boxes exceeds maximun %d !", capacity);
}

std::string PecStripCapacityMessage(int axis, int capacity)
{
    // Any code but 1 and 2 reads as z, so callers pass 1 to 3.
    const char name = axis == 1 ? 'x' : axis == 2 ? 'y' : 'z';
    return Fmt("Number of PEC strips normal to %c-direction exceeds maximun %d !", name, capacity);
}
