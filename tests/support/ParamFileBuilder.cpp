/*
 * Collects the items of a parameter file in public lists and turns them into text on demand. The
 * Add methods append without checking, so a test can also describe an invalid file, and they
 * return the builder so that calls can be chained. Text writes the sections in a fixed order, each
 * list behind its count, and Write stores the result. Defaults that depend on the grid are worked
 * out in Text, so Grid may be called before or after the other methods.
 */
#include "ParamFileBuilder.h"

#include <cstdio>

#include "Format.h"

ParamFileBuilder& ParamFileBuilder::Grid(int i, int j, int k)
{
    imax = i;
    jmax = j;
    kmax = k;
    return *this;
}

ParamFileBuilder& ParamFileBuilder::Steps(int n)
{
    nmax = n;
    return *this;
}

ParamFileBuilder& ParamFileBuilder::AddBox(int is, int ie, int js, int je, int ks, int ke, float eps, float loss,
                                           float mu, float lossH)
{
    Dielectric d;
    d.kind = 0;
    d.is = is, d.ie = ie, d.js = js, d.je = je, d.ks = ks, d.ke = ke;
    d.eps = eps, d.loss = loss, d.mu = mu, d.lossH = lossH;
    dielectrics.push_back(d);
    return *this;
}

ParamFileBuilder& ParamFileBuilder::AddCylinder(int axis, float c1, float c2, float radius, int first, int last,
                                                float eps, float loss, float mu, float lossH)
{
    Dielectric d;
    // The axis doubles as the kind code; 0 would make Text write the item as a box from its unset
    // bounds.
    d.kind = axis;
    d.c1 = c1, d.c2 = c2, d.radius = radius, d.first = first, d.last = last;
    d.eps = eps, d.loss = loss, d.mu = mu, d.lossH = lossH;
    dielectrics.push_back(d);
    return *this;
}

ParamFileBuilder& ParamFileBuilder::AddPecBox(int is, int ie, int js, int je, int ks, int ke)
{
    PecItem p;
    // Corners 0 to 3 lie on the lower i face and 4 to 7 on the upper. On each face j and k run
    // (js, ks), (js, ke), (je, ke), (je, ks), a walk around the rectangle.
    for (int c = 0; c < 8; ++c) {
        p.i[c] = c < 4 ? is : ie;
        p.j[c] = (c == 0 || c == 1 || c == 4 || c == 5) ? js : je;
        p.k[c] = (c == 0 || c == 3 || c == 4 || c == 7) ? ks : ke;
    }
    pec.push_back(p);
    return *this;
}

ParamFileBuilder& ParamFileBuilder::AddResistor(int direction, int ohms, int is, int ie, int js, int je, int ks, int ke)
{
    // Filled by position, so the order must match the members of Device; as all are ints, the
    // compiler would not notice a swap.
    resistors.push_back({direction, ohms, is, ie, js, je, ks, ke});
    return *this;
}

ParamFileBuilder& ParamFileBuilder::AddCapacitor(int direction, int farads, int is, int ie, int js, int je, int ks,
                                                 int ke)
{
    capacitors.push_back({direction, farads, is, ie, js, je, ks, ke});
    return *this;
}

ParamFileBuilder& ParamFileBuilder::AddObservation(int direction, int is, int ie, int js, int je, int ks, int ke)
{
    observations.push_back({direction, is, ie, js, je, ks, ke});
    return *this;
}

ParamFileBuilder& ParamFileBuilder::AddSource(int direction, int is, int ie, int js, int je, int ks, int ke)
{
    Source s;
    s.direction = direction;
    s.is = is, s.ie = ie, s.js = js, s.je = je, s.ks = ks, s.ke = ke;
    sources.push_back(s);
    return *this;
}

namespace {

void AppendSegments(std::string& t, const std::vector<ParamFileBuilder::Segment>& list, int max, float size)
{
    // Works on a copy, so the builder's list stays empty and a later Grid call still changes the
    // default segment.
    std::vector<ParamFileBuilder::Segment> segs = list;
    // With max 4 and size 1e-3 an empty list becomes a count of 1 and the segment 0, 4, 1.000e-03.
    if (segs.empty())
        segs.push_back({0, max, size});
    AppendFmt(t, "%d\n", static_cast<int>(segs.size()));
    for (const auto& s : segs)
        AppendFmt(t, "   %d  %d  %6.3e  \n", s.first, s.last, s.size);
}

} // namespace

std::string ParamFileBuilder::Text() const
{
    std::string t;
    // The reader refuses a file that begins with another number, which the validation tests use.
    AppendFmt(t, "%d\n\n", 1856);
    AppendFmt(t, "%d\n\n", debugFlag);
    AppendFmt(t, "%d  %d  %d  %d  \n\n", imax, jmax, kmax, nmax);
    AppendSegments(t, dx, imax, cellSize);
    AppendSegments(t, dy, jmax, cellSize);
    AppendSegments(t, dz, kmax, cellSize);
    t += "\n";

    AppendFmt(t, "%d\n", static_cast<int>(sources.size()));
    for (const auto& s : sources) {
        // A source takes two lines, first its place and direction, then its waveform.
        AppendFmt(t, "%d  %d  %d  %d  %d  %d  %d  %d  %d  \n", s.type, s.direction, s.sign, s.is, s.ie, s.js, s.je,
                  s.ks, s.ke);
        AppendFmt(t, "%d  %6.3e  %6.3e  %6.3e  \n", s.waveform, s.T, s.t0, s.f0);
    }
    t += "\n";
    AppendFmt(t, "%d\n%d\n\n", abcType, pmlLayers);

    std::vector<Dielectric> items;
    // The box is built here from the current grid and goes first, so it is item 1 and the first
    // added dielectric is item 2. It is not stored, so repeated calls do not pile up boxes.
    if (vacuumBox) {
        Dielectric v;
        v.ie = imax, v.je = jmax, v.ke = kmax;
        items.push_back(v);
    }
    items.insert(items.end(), dielectrics.begin(), dielectrics.end());
    // Counts the merged list, so the vacuum box is included.
    AppendFmt(t, "%d\n", static_cast<int>(items.size()));
    for (const auto& d : items) {
        AppendFmt(t, "%d  ", d.kind);
        // A box and a cylinder have different fields after the code. Another kind gets neither
        // fields nor a line end, so what follows continues on the same line.
        if (d.kind == 0)
            AppendFmt(t, "%d %d %d %d %d %d  %f %f  %f %f\n", d.is, d.ie, d.js, d.je, d.ks, d.ke, d.eps, d.loss, d.mu,
                      d.lossH);
        else if (d.kind >= 1 && d.kind <= 3)
            AppendFmt(t, "%f %f %f  %d %d  %f %f  %f %f\n", d.c1, d.c2, d.radius, d.first, d.last, d.eps, d.loss,
                      d.mu, d.lossH);
    }
    t += "\n";

    AppendFmt(t, "%d\n", static_cast<int>(pec.size()));
    for (const auto& p : pec) {
        // Writes all eight i, then all j, then all k. A box with i from 1 to 2 starts with the row
        // 1 1 1 1 2 2 2 2.
        for (const int* line : {p.i, p.j, p.k}) {
            for (int c = 0; c < 8; ++c)
                AppendFmt(t, "%d  ", line[c]);
            t += "\n";
        }
    }
    t += "\n\n\n\n";

    // All three axes are written even when empty, as a count of 0, so the later sections keep
    // their place.
    for (const auto& list : pecCylinders) {
        AppendFmt(t, "%d\n", static_cast<int>(list.size()));
        for (const auto& c : list)
            AppendFmt(t, "%f  %f  %f  %d  %d  \n", c.c1, c.c2, c.radius, c.first, c.last);
        t += "\n";
    }
    // Both lists share one layout, so only their order, resistors first, tells them apart in the
    // file.
    for (const auto* list : {&resistors, &capacitors}) {
        AppendFmt(t, "%d\n", static_cast<int>(list->size()));
        for (const auto& d : *list)
            AppendFmt(t, "%d  %d  %d  %d  %d  %d  %d  %d  \n", d.direction, d.value, d.is, d.ie, d.js, d.je, d.ks,
                      d.ke);
        t += "\n";
    }
    AppendFmt(t, "%d\n", static_cast<int>(observations.size()));
    for (const auto& o : observations)
        AppendFmt(t, "%d  %d  %d  %d  %d  %d  %d  \n", o.direction, o.is, o.ie, o.js, o.je, o.ks, o.ke);
    t += "\n";
    AppendFmt(t, "%d  %d\n\n", progress1, progress2);

    // The virtual box and the two lists are written whatever the flag says, so a test can leave
    // unused items in the file.
    AppendFmt(t, "%d  \n\n", patternFlag);
    AppendFmt(t, "%d  %d  %d  %d  %d  %d  \n", vbox[0], vbox[1], vbox[2], vbox[3], vbox[4], vbox[5]);
    AppendFmt(t, "%d  \n", static_cast<int>(patternFreqs.size()));
    for (float f : patternFreqs)
        AppendFmt(t, "%f\n", f);
    t += "\n";
    AppendFmt(t, "%d  \n", static_cast<int>(patternCuts.size()));
    for (int c : patternCuts)
        AppendFmt(t, "%d\n", c);
    t += "\n";

    AppendFmt(t, "%d  \n\n", fieldPlotFlag);
    AppendFmt(t, "%d  \n", static_cast<int>(fieldPlots.size()));
    for (const auto& f : fieldPlots)
        AppendFmt(t, "%d  %d  %f  \n", f.axis, f.index, f.freq);
    t += "\n";
    AppendFmt(t, "%d\n", 6581);
    return t;
}

bool ParamFileBuilder::Write(const std::string& path) const
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    const std::string text = Text();
    const bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts because buffered text may reach the disk only then.
    return std::fclose(file) == 0 && ok;
}
