#include "ResultFiles.h"

#include "FileUtil.h"
#include "Format.h"
#include "SolverOutput.h"

namespace {

void AppendZeroRow(std::string& text, int step, int values)
{
    AppendFmt(text, "%d   ", step);
    for (int q = 0; q < values; ++q)
        AppendFmt(text, "%f   ", 0.0);
    text += " \n";
}

} // namespace

std::string WriteResultFile(const std::string& outputFile, const std::string& resultFile,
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
    for (int f = 0; f <= nmax; ++f) {
        if (f > lastStep) {
            AppendZeroRow(text, f, values);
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
    for (int f = nmax + 1; f <= header.nmaxRun; ++f)
        AppendZeroRow(text, f, values);

    if (!ReplaceFileContents(resultFile, text))
        return resultFile;
    return {};
}
