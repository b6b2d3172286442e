#include "ResultFiles.h"

#include <cstdio>

#include "FileUtil.h"
#include "Format.h"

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
    FILE* output = std::fopen(outputFile.c_str(), "r");
    if (!output)
        return outputFile;

    const int values = header.observeNo + 1;
    std::string text;
    AppendFmt(text, "%d   %d   %9.5e  %9.5e  %f\n\n", header.nmaxRun, header.observeNo, double(header.dt),
              double(header.T), double(header.f0));
    bool rowsRead = true;
    for (int f = 0; f <= nmax; ++f) {
        if (f > lastStep) {
            AppendZeroRow(text, f, values);
            continue;
        }
        // Formatted reading skips the leading line of blanks.
        int step = 0;
        if (std::fscanf(output, "%d", &step) != 1) {
            rowsRead = false;
            break;
        }
        AppendFmt(text, "%d   ", step);
        for (int q = 0; q < values && rowsRead; ++q) {
            float x = 0.0f;
            if (std::fscanf(output, "%f", &x) != 1)
                rowsRead = false;
            else
                AppendFmt(text, "%8.5e   ", double(x));
        }
        if (!rowsRead)
            break;
        text += " \n";
    }
    std::fclose(output);
    // A row the run announced but the file does not hold: the file is not this run's output.
    if (!rowsRead)
        return outputFile;
    for (int f = nmax + 1; f <= header.nmaxRun; ++f)
        AppendZeroRow(text, f, values);

    if (!ReplaceFileContents(resultFile, text))
        return resultFile;
    return {};
}

bool ResetLastStep(const std::string& file)
{
    FILE* f = std::fopen(file.c_str(), "w");
    if (!f)
        return false;
    const bool written = std::fputs("-1", f) >= 0;
    return std::fclose(f) == 0 && written;
}

bool ReadLastStep(const std::string& file, int& step)
{
    FILE* f = std::fopen(file.c_str(), "r");
    if (!f)
        return false;
    int value = 0;
    const bool read = std::fscanf(f, "%d", &value) == 1;
    std::fclose(f);
    if (read)
        step = value;
    return read;
}
