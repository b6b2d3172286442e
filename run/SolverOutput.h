// Reading the files a solver run leaves in the project folder: "output.dat", a line of blanks
// and then one row per step (the step, the source value, one value per observation point), and
// the checkpoint "output_no.dat", the last step whose row is complete. Standard C++ only, so the
// progress dialog, the result-file conversion and post-processing share one reader.
#pragma once

#include <string>
#include <vector>

#include "FileUtil.h"
#include "ResultFiles.h"

struct SolverOutputRow {
    int step = 0;
    std::vector<float> values;
};

// The rows of an "output.dat" in order. Lines of blanks hold no row; CR LF lines are read as LF.
class SolverOutputReader {
public:
    enum class Status {
        Reading,    // no problem so far
        End,        // every row was read
        Unreadable, // the file is missing, is no regular file or cannot be read
        ShortRow,   // a row with fewer values than expected
        LongRow,    // a row with more values than expected
        NotANumber, // a token that is not wholly a number (the step an integer)
    };

    // Each row holds its step and `values` numbers.
    SolverOutputReader(const std::string& path, int values);

    bool IsOpen() const { return status_ != Status::Unreadable; }
    // The header line of a result file ("output_m.dat", "output_r.dat"): the first line that
    // is not blank, exactly N, nobs, dt, T and f0. Read before the rows; false, with the status
    // set, when it is missing or does not parse.
    bool ReadResultHeader(ResultFileHeader& header);
    // How many values each later row holds (after a header that says it).
    void SetRowValues(int values) { values_ = values > 0 ? values : 0; }
    // The next row; false at the end of the file or at the first row that does not parse, which
    // ends the reading: status() and line() then say why and where.
    bool Next(SolverOutputRow& row);

    Status status() const { return status_; }
    int line() const { return line_; } // 1-based line of the row last read or refused

private:
    LineFile in_;
    int values_;
    int line_ = 0;
    Status status_ = Status::Reading;
};

// The whitespace-separated tokens of a line, and the checked conversions the readers use: the
// whole token must be the number (an int within range; a float, subnormal, inf and nan included).
std::vector<std::string> SplitTokens(const std::string& line);
bool ParseIntToken(const std::string& token, int& value);
bool ParseFloatToken(const std::string& token, float& value);

// "-1" with no newline: no step of the coming run is complete yet. False when not written, and
// for a file that is not regular.
bool ResetLastStep(const std::string& file);
// The last complete step a run left in the file; false when it cannot be opened or does not
// hold just one integer.
bool ReadLastStep(const std::string& file, int& step);
