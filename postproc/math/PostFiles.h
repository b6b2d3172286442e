// What the post-processing conversions share: the names of their files, the messages of their
// failures, the flag file that names the kind of the last data written, and the level in dB of
// a ratio of magnitudes. Standard C++ only.
#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

inline constexpr const char* kFlagFile = "PPflag.log";
inline constexpr const char* kMainResultFile = "output_m.dat";
inline constexpr const char* kReferenceResultFile = "output_r.dat";
inline constexpr const char* kPatternFile = "pattern.dat";
inline constexpr const char* kCurrentFile = "current.dat";
inline constexpr const char* kTimeFile = "time.dat";
inline constexpr const char* kSparFile = "Spar.dat";
inline constexpr const char* kRadpatFile = "radpat.dat";
inline constexpr const char* kFieldcurFile = "fieldcur.dat";

// The kind lines of the flag file.
inline constexpr const char* kTimeKind = "TimeDomainWaveforms";
inline constexpr const char* kSparKind = "SParameters";
inline constexpr const char* kRadpatKind = "RadiationPattern";
inline constexpr const char* kCurrentKind = "Current";

inline constexpr const char* kCorruptedMessage = "Data output files corrupted";
// "Programmetic error ! No <file> file": an input that cannot be opened.
std::string MissingInputMessage(const std::string& file);
// A file that could not be written whole.
std::string NotWrittenMessage(const std::string& file);
// An array that memory cannot hold.
std::string NoMemoryMessage(const std::string& array, std::size_t values);

// 20 log10(numerator / denominator). A zero numerator is -400 dB and a zero denominator alone
// +400 dB, so that no file carries inf or nan.
double LevelDb(double numerator, double denominator);
inline constexpr double kFloorDb = -400.0;
inline constexpr double kCeilingDb = 400.0;

// Replaces the data file `file` with `text` and then "PPflag.log" with the kind line that names
// it. Both are written whole beside their targets before either takes its place, so a failure
// (a full disk) leaves both as they were, and the flag never names a data file that is not
// whole. Answers "" or the message naming the file that failed.
std::string WriteDataAndFlag(const std::string& file, const std::string& text, const std::string& kind);
// Replaces `file` with `text` whole; answers "" or the message naming the file.
std::string WriteDataFile(const std::string& file, const std::string& text);

// Sizes `v` to `n` values of 0; answers "" or the message naming the array.
template <typename T>
std::string Allocate(std::vector<T>& v, std::size_t n, const char* array)
{
    try {
        v.assign(n, T());
    } catch (const std::bad_alloc&) {
        return NoMemoryMessage(array, n);
    } catch (const std::length_error&) {
        return NoMemoryMessage(array, n);
    }
    return {};
}
