#include "ResultFiles.h"

#include <new>

#include "FileUtil.h"
#include "Format.h"
#include "SolverOutput.h"

namespace {

void AppendZeroRow(std::string& text, int step, int values)
{
    AppendFmt(text, "%d   ", step);
    for (int q = 0; q < values; ++q)
        AppendFmt(text, "%s   ", kZeroRowValue);
    text += " \n";
}

} // namespace

namespace {

std::string ConvertRows(const std::string& outputFile, const std::string& resultFile,
                        const ResultFileHeader& header, int nmax, int lastStep)
{
    const int values = header.observeNo + 1;
    SolverOutputReader output(outputFile, values);
    if (!output.IsOpen())
        return outputFile;

    std::string text;
    AppendFmt(text, "%d   %d   %9.5e  %9.5e  %f\n\n", header.nmaxRun, header.observeNo, double(header.dt),
              double(header.T), double(header.f0));
    SolverOutputRow row;
    // 64-bit steps, so that a last step of INT_MAX ends the loops.
    for (long long f = 0; f <= nmax; ++f) {
        if (f > lastStep) {
            AppendZeroRow(text, static_cast<int>(f), values);
            continue;
        }
        // A row the run announced but the file does not hold whole: not this run's output.
        if (!output.Next(row))
            return outputFile;
        AppendFmt(text, "%d   ", row.step);
        for (float x : row.values)
            AppendFmt(text, "%8.5e   ", double(x));
        text += " \n";
    }
    for (long long f = static_cast<long long>(nmax) + 1; f <= header.nmaxRun; ++f)
        AppendZeroRow(text, static_cast<int>(f), values);

    if (!ReplaceFileContents(resultFile, text))
        return resultFile;
    return {};
}

} // namespace

std::string WriteResultFile(const std::string& outputFile, const std::string& resultFile,
                            const ResultFileHeader& header, int nmax, int lastStep)
{
    // The rows are built in memory before the file is replaced; rows past what memory holds
    // are a result file that cannot be written.
    try {
        return ConvertRows(outputFile, resultFile, header, nmax, lastStep);
    } catch (const std::bad_alloc&) {
        return resultFile;
    }
}
