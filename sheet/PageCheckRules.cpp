/*
 * Reports only the first failing condition of a list or box, so the order of the tests decides the
 * code.
 */
#include "PageCheckRules.h"

#include "Format.h"

bool CheckList(int count, int capacity, int& code, CString& no, const std::function<int(int n)>& codeOf)
{
    if (count < 0 || count > capacity) {
        code = 1;
        no = "";
        return false;
    }
    for (int n = 1; n <= count; ++n) {
        const int c = codeOf(n);
        if (c != 0) {
            code = c;
            no = Fmt("%d", n);
            return false;
        }
    }
    // Success leaves code and no untouched; values from an earlier failure stay.
    return true;
}

int PlacedBoxCode(const BoxRanges& b, int imax, int jmax, int kmax)
{
    if (const int zero = BoxZeroCode(b))
        return zero;
    // Precedes the domain test: a single cell beyond imax gives 5, not 6.
    if (SingleCell(b))
        return 5;
    if (!BoxInDomain(b, imax, jmax, kmax))
        return 6;
    return 0;
}
