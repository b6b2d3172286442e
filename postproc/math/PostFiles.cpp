/*
 * Holds the shared failure messages, a dB conversion that always yields a finite level for finite
 * input, and the writers that report a failed replacement as a message instead of throwing it.
 */
#include "PostFiles.h"

#include <cmath>

#include "FileUtil.h"
#include "Format.h"

std::string MissingInputMessage(const std::string& file)
{
    return "Programmetic error ! No " + file + " file";
}

std::string NotWrittenMessage(const std::string& file)
{
    return file + " could not be written !!";
}

std::string NoMemoryMessage(const std::string& array, std::size_t values)
{
    return Fmt("Memory Allocation Error: %s of %zu values", array.c_str(), values);
}

double LevelDb(double numerator, double denominator)
{
    // Tested first, so 0 / 0 gives the floor. The negated comparison also sends nan here, where a
    // plain <= 0 would let it through.
    if (!(numerator > 0.0))
        return kFloorDb;
    if (!(denominator > 0.0))
        return kCeilingDb;
    const double level = 20.0 * std::log10(numerator / denominator);
    // Only a ratio beyond the range of a double gets here unbounded.
    if (std::isinf(level))
        return level > 0 ? kCeilingDb : kFloorDb;
    return level;
}

std::string WriteDataAndFlag(const std::string& file, const std::string& text, const std::string& kind)
{
    PendingFile data(file, text);
    if (!data.Written())
        return NotWrittenMessage(file);
    PendingFile flag(kFlagFile, kind + "\n");
    if (!flag.Written())
        return NotWrittenMessage(kFlagFile);
    // Data goes first: were the flag committed before it, a failure here would leave the new kind
    // beside the old data.
    if (!data.Commit())
        return NotWrittenMessage(file);
    if (!flag.Commit())
        return NotWrittenMessage(kFlagFile);
    return {};
}

std::string WriteDataFile(const std::string& file, const std::string& text)
{
    if (!ReplaceFileContents(file, text))
        return NotWrittenMessage(file);
    return {};
}
