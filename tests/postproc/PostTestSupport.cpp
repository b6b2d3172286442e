#include "PostTestSupport.h"

#include <chrono>
#include <cmath>
#include <sys/stat.h>
#include <thread>

#include "FileUtil.h"
#include "Format.h"

std::string ResultFileText(const ResultFileHeader& h, const std::vector<std::vector<float>>& rows)
{
    std::string text = Fmt("%d   %d   %9.5e  %9.5e  %f\n\n", h.nmaxRun, h.observeNo, double(h.dt), double(h.T),
                           double(h.f0));
    for (size_t n = 0; n < rows.size(); ++n) {
        AppendFmt(text, "%d   %8.5e   ", int(n), 0.0);
        for (float v : rows[n])
            AppendFmt(text, "%8.5e   ", double(v));
        text += " \n";
    }
    return text;
}

bool PlaceStandIn(const std::string& folder)
{
    const std::string target = AddTrailingSeparator(folder) + "PostProcessor";
    return CopyFile(QUINTARA_STANDIN, target, false) && ::chmod(target.c_str(), 0755) == 0;
}

bool WaitForRecord(const std::string& folder, std::string& record)
{
    const std::string path = AddTrailingSeparator(folder) + "launch-record.txt";
    for (int i = 0; i < 600; ++i) {
        if (ReadWholeFile(path, record))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

float Pulse(int n, double delay, double width)
{
    const double u = (n - delay) / width;
    return float(std::exp(-u * u));
}
