/*
 * Compares two parameter sets in a fixed order: grid dimensions, the segment lists of the three
 * axes, boundary settings, excitation sources, then observations. CircuitMismatch passes both sets
 * to Mismatch, which returns at the first difference and uses SegmentMismatch for each axis. Each
 * count is compared before the entries it covers, so one loop bound serves both sets. Results
 * travel as pointers to string literals, with null for agreement, and become a std::string only at
 * the end.
 */
#include "CircuitMatch.h"

#include "ReadPar.h"

namespace {

// Filled by position with three texts of the same type, so a swapped pair would still compile and
// report the wrong item.
struct SegmentMessages {
    const char* begin;
    const char* end;
    const char* size;
};

// The segments of one axis in list order: begin, end and size of each.
const char* SegmentMismatch(int count, const int* mBegin, const int* mEnd, const float* mSize, const int* rBegin,
                            const int* rEnd, const float* rSize, const SegmentMessages& text)
{
    // One segment is checked completely before the next: if segment 0 differs in size and segment
    // 1 in begin, the size text is returned. A count of 0 skips the loop and passes as agreement.
    for (int s = 0; s < count; ++s) {
        if (mBegin[s] != rBegin[s])
            return text.begin;
        if (mEnd[s] != rEnd[s])
            return text.end;
        if (mSize[s] != rSize[s])
            return text.size;
    }
    return nullptr;
}

const char* Mismatch(const CReadPar& m, const CReadPar& r)
{
    if (m.imax != r.imax)
        return "imax don't match for Main and Reference circuits !!";
    if (m.jmax != r.jmax)
        return "jmax don't match for Main and Reference circuits !!";
    if (m.kmax != r.kmax)
        return "kmax don't match for Main and Reference circuits !!";

    if (m.deltax_no != r.deltax_no)
        return "Number of deltax don't match for Main and Reference circuits !!";
    // The braced messages are a temporary, but the returned pointer refers to a string literal and
    // so outlives it.
    if (const char* s = SegmentMismatch(m.deltax_no, m.deltax_is, m.deltax_ie, m.deltax, r.deltax_is, r.deltax_ie,
                                        r.deltax,
                                        {"deltax begin don't match for Main and Reference circuits !!",
                                         "deltax end don't match for Main and Reference circuits !!",
                                         "deltax size don't match for Main and Reference circuits !!"}))
        return s;
    if (m.deltay_no != r.deltay_no)
        return "Number of deltay don't match for Main and Reference circuits !!";
    if (const char* s = SegmentMismatch(m.deltay_no, m.deltay_js, m.deltay_je, m.deltay, r.deltay_js, r.deltay_je,
                                        r.deltay,
                                        {"deltay begin don't match for Main and Reference circuits !!",
                                         "deltay end don't match for Main and Reference circuits !!",
                                         "deltay size don't match for Main and Reference circuits !!"}))
        return s;
    if (m.deltaz_no != r.deltaz_no)
        return "Number of deltaz don't match for Main and Reference circuits !!";
    if (const char* s = SegmentMismatch(m.deltaz_no, m.deltaz_ks, m.deltaz_ke, m.deltaz, r.deltaz_ks, r.deltaz_ke,
                                        r.deltaz,
                                        {"deltaz begin don't match for Main and Reference circuits !!",
                                         "deltaz end don't match for Main and Reference circuits !!",
                                         "deltaz size don't match for Main and Reference circuits !!"}))
        return s;

    if (m.abc_type != r.abc_type)
        return "ABC type don't match for Main and Reference circuits !!";
    if (m.pml_layers != r.pml_layers)
        return "Number of PML layers don't match for Main and Reference circuits !!";

    if (m.source_no != r.source_no)
        return "Number of excitation sources don't match for Main and Reference circuits !!";
    // All columns of one source, waveform included, are checked before the next source, so a
    // waveform difference in source 0 is reported ahead of a type difference in source 1.
    for (int n = 0; n < m.source_no; ++n) {
        // The type column's message names no item: it begins with its blank.
        if (m.source_prop[n][0] != r.source_prop[n][0])
            return " don't match for Main and Reference circuits !!";
        for (int c = 1; c < 10; ++c)
            if (m.source_prop[n][c] != r.source_prop[n][c])
                return "source property don't match for Main and Reference circuits !!";
        for (int c = 0; c < 3; ++c)
            if (m.waveform_prop[n][c] != r.waveform_prop[n][c])
                return "waveform property don't match for Main and Reference circuits !!";
    }

    if (m.observe_no != r.observe_no)
        return "Number of observations don't match for Main and Reference circuits !!";
    for (int n = 0; n < m.observe_no; ++n)
        for (int c = 0; c < 7; ++c)
            if (m.observe_prop[n][c] != r.observe_prop[n][c])
                return "observation property don't match for Main and Reference circuits !!";
    return nullptr;
}

} // namespace

std::string CircuitMismatch(const CReadPar& main, const CReadPar& reference)
{
    const char* message = Mismatch(main, reference);
    // A null pointer must not reach the std::string constructor, so agreement takes the other
    // branch and yields an empty string.
    return message ? message : std::string();
}
