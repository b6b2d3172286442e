// The document's working copy of one circuit's layout: sizes, arrays, load and save through the
// parameter set of the circuit's file.
#include <algorithm>
#include <utility>
#include <vector>

#include "AxisTables.h"
#include "Capacities.h"
#include "Format.h"
#include "Mem_Make.h"
#include "MessageBox.h"
#include "PolygonPec.h"
#include "QuintaraDoc.h"
#include "ReadPar.h"
#include "Wnd.h"

namespace {

// The parameter set's arrays of the strips normal to one axis (row 0 x, 1 y, 2 z), by the
// rectangle field each holds: left..right along the plane's horizontal axis, bottom..top along
// its vertical one, and the strip's own plane index.
struct StripFields {
    int CReadPar::*count;
    int CReadPar::*limit;
    int* CReadPar::*plane;
    int* CReadPar::*left;
    int* CReadPar::*right;
    int* CReadPar::*bottom;
    int* CReadPar::*top;
};
constexpr StripFields kStripFields[3] = {
    {&CReadPar::pec_strip_no_x, &CReadPar::pec_strip_limit_x, &CReadPar::m_pec_strip_no_maxrmal_x_i,
     &CReadPar::m_pec_strip_no_maxrmal_x_j1, &CReadPar::m_pec_strip_no_maxrmal_x_j2,
     &CReadPar::m_pec_strip_no_maxrmal_x_k1, &CReadPar::m_pec_strip_no_maxrmal_x_k2},
    {&CReadPar::pec_strip_no_y, &CReadPar::pec_strip_limit_y, &CReadPar::m_pec_strip_no_maxrmal_y_j,
     &CReadPar::m_pec_strip_no_maxrmal_y_i1, &CReadPar::m_pec_strip_no_maxrmal_y_i2,
     &CReadPar::m_pec_strip_no_maxrmal_y_k1, &CReadPar::m_pec_strip_no_maxrmal_y_k2},
    {&CReadPar::pec_strip_no_z, &CReadPar::pec_strip_limit_z, &CReadPar::m_pec_strip_no_maxrmal_z_k,
     &CReadPar::m_pec_strip_no_maxrmal_z_i1, &CReadPar::m_pec_strip_no_maxrmal_z_i2,
     &CReadPar::m_pec_strip_no_maxrmal_z_j1, &CReadPar::m_pec_strip_no_maxrmal_z_j2},
};

// The first item of the set that the layout cannot hold, as the message that names it; empty
// when every index the document and the plane builder use lies inside the grid.
std::string LayoutFault(const CReadPar& p)
{
    const std::string& file = p.file_name;
    // The Domain page's range; larger sizes cannot index any table of the document.
    constexpr int kMaxCells = 1000000;
    if (p.imax > kMaxCells || p.jmax > kMaxCells || p.kmax > kMaxCells)
        return file + " has an invalid value in the Domain section !!";

    // Segments share their boundary lines: the first starts at line 0, each starts where the one
    // before ends, and the last ends at the last line.
    struct Axis {
        const char* name;
        int count;
        const int* start;
        const int* end;
        int max;
    };
    const Axis axes[3] = {{"Delta X", p.deltax_no, p.deltax_is, p.deltax_ie, p.imax},
                          {"Delta Y", p.deltay_no, p.deltay_js, p.deltay_je, p.jmax},
                          {"Delta Z", p.deltaz_no, p.deltaz_ks, p.deltaz_ke, p.kmax}};
    for (const Axis& a : axes) {
        if (a.count < 1)
            return Fmt("%s: %s has no segment !!", file.c_str(), a.name);
        for (int s = 0; s < a.count; ++s) {
            const int expected = s == 0 ? 0 : a.end[s - 1];
            const bool last = s == a.count - 1;
            if (a.start[s] != expected || a.end[s] < a.start[s] || a.end[s] > a.max || (last && a.end[s] != a.max))
                return Fmt("%s: %s segment %d does not continue the segments from 0 to %d !!", file.c_str(), a.name,
                           s + 1, a.max);
        }
    }

    auto inside = [](int v, int max) { return v >= 0 && v <= max; };
    for (int b = 0; b < p.normal_pec_no; ++b)
        for (int c = 0; c < 8; ++c)
            if (!inside(p.normal_pec_i[b][c], p.imax) || !inside(p.normal_pec_j[b][c], p.jmax) ||
                !inside(p.normal_pec_k[b][c], p.kmax))
                return Fmt("%s: PEC box %d lies outside the grid !!", file.c_str(), b + 1);

    const int cells[3] = {p.imax, p.jmax, p.kmax};
    for (int axis = 1; axis <= 3; ++axis) {
        const StripFields& f = kStripFields[axis - 1];
        const int planeMax = cells[axis - 1];
        const int hMax = cells[HorizontalAxisOf(axis) - 1];
        const int vMax = cells[VerticalAxisOf(axis) - 1];
        for (int s = 0; s < p.*f.count; ++s)
            if (!inside((p.*f.plane)[s], planeMax) || !inside((p.*f.left)[s], hMax) ||
                !inside((p.*f.right)[s], hMax) || !inside((p.*f.bottom)[s], vMax) || !inside((p.*f.top)[s], vMax))
                return Fmt("%s: PEC strip %d normal to %c lies outside the grid !!", file.c_str(), s + 1,
                           "xyz"[axis - 1]);
    }

    for (int d = 0; d < p.diel_normal_no; ++d)
        if (!inside(p.diel_no_normal_is[d], p.imax) || !inside(p.diel_no_normal_ie[d], p.imax) ||
            !inside(p.diel_no_normal_js[d], p.jmax) || !inside(p.diel_no_normal_je[d], p.jmax) ||
            !inside(p.diel_no_normal_ks[d], p.kmax) || !inside(p.diel_no_normal_ke[d], p.kmax))
            return Fmt("%s: box dielectric %d lies outside the grid !!", file.c_str(), d + 1);
    return {};
}

// What the layout tables of a domain may take. The plane cell map grows with the product of
// two axes and is filled for every plane shown, so a domain past this is refused at its load,
// before anything is made: a file of a few hundred bytes can ask for tens of gigabytes.
constexpr unsigned long long kLayoutTableLimit = 256ull << 20;

// The bytes of one layout array by its kind, as its make takes them.
unsigned long long TableBytes(const int*, int rows, int) { return std::max(rows, 0) * sizeof(int); }
unsigned long long TableBytes(const float*, int rows, int) { return std::max(rows, 0) * sizeof(float); }
unsigned long long TableBytes(int* const*, int rows, int columns)
{
    return std::max(rows, 0) * (sizeof(int*) + std::max(columns, 0) * static_cast<unsigned long long>(sizeof(int)));
}

std::string TooLargeMessage(const std::string& file, int imax, int jmax, int kmax, unsigned long long bytes)
{
    return Fmt("%s: a domain of %d x %d x %d cells is too large to show: its layout tables would take %llu MB, "
               "more than %llu MB !!",
               file.c_str(), imax, jmax, kmax, (bytes + (1ull << 20) - 1) >> 20, kLayoutTableLimit >> 20);
}

// The make and free of one layout array by its kind; a one-dimensional array has `rows` items.
int MakeArray(CMem_Make& m, int*& a, int rows, int, const char* name) { return m.MakeInt1D(&a, rows, name); }
int MakeArray(CMem_Make& m, float*& a, int rows, int, const char* name) { return m.MakeFloat1D(&a, rows, name); }
int MakeArray(CMem_Make& m, int**& a, int rows, int columns, const char* name)
{
    return m.MakeInt2D(&a, rows, columns, name);
}
void FreeArray(CMem_Make& m, int*& a, int) { m.FreeInt1D(&a); }
void FreeArray(CMem_Make& m, float*& a, int) { m.FreeFloat1D(&a); }
void FreeArray(CMem_Make& m, int**& a, int rows) { m.FreeInt2D(&a, rows); }

// A stopped set has shown its own message; any other refusal shows the message naming the item.
bool Refuse(const CReadPar& p)
{
    if (p.read_status == CReadPar::READ_STOPPED)
        return true;
    const std::string fault = LayoutFault(p);
    if (fault.empty())
        return false;
    AfxMessageBox(fault, MB_OK);
    return true;
}

} // namespace

void CQuintaraDoc::UseDefaultLayoutSizes()
{
    // The shape of the reader's default set: no cells, one segment per axis, one box dielectric.
    m_imax = m_jmax = m_kmax = 0;
    m_dielNormalCount = 1;
    m_normalPecCount = 0;
    m_deltaxCount = m_deltayCount = m_deltazCount = 1;
}

void CQuintaraDoc::ClearStrips()
{
    for (int axis = 1; axis <= 3; ++axis) {
        const AxisTables t = TablesOf(*this, axis);
        t.stripRects->clear();
        t.stripPlanes->clear();
    }
}

void CQuintaraDoc::FillDefaultLayout()
{
    const bool made = m_deltax_is && m_deltay_js && m_deltaz_ks && m_diel_normal_is;
    if (made && m_deltaxCount >= 1 && m_deltayCount >= 1 && m_deltazCount >= 1 && m_dielNormalCount >= 1) {
        m_deltax_is[0] = m_deltax_ie[0] = 0;
        m_deltay_js[0] = m_deltay_je[0] = 0;
        m_deltaz_ks[0] = m_deltaz_ke[0] = 0;
        m_deltax[0] = m_deltay[0] = m_deltaz[0] = 1.0f;
        m_diel_normal_is[0] = m_diel_normal_ie[0] = m_diel_normal_js[0] = 0;
        m_diel_normal_je[0] = m_diel_normal_ks[0] = m_diel_normal_ke[0] = 0;
        m_diel_normal_eps[0] = 1.0f;
    }
    ClearStrips();
    m_geometryLoaded = 0;
}

void CQuintaraDoc::ReadLayoutSizes(CString fileName)
{
    CReadPar par(fileName);
    if (Refuse(par)) {
        m_layoutRefused = 1;
        UseDefaultLayoutSizes();
        return;
    }
    m_layoutRefused = 0;
    m_imax = par.imax;
    m_jmax = par.jmax;
    m_kmax = par.kmax;
    m_dielNormalCount = par.diel_normal_no;
    m_normalPecCount = par.normal_pec_no;
    m_deltaxCount = par.deltax_no;
    m_deltayCount = par.deltay_no;
    m_deltazCount = par.deltaz_no;

    const unsigned long long bytes = LayoutTableBytes();
    if (bytes > kLayoutTableLimit) {
        AfxMessageBox(TooLargeMessage(par.file_name, m_imax, m_jmax, m_kmax, bytes), MB_OK);
        m_layoutRefused = 1;
        UseDefaultLayoutSizes();
    }
}

void CQuintaraDoc::RecordLayoutRows()
{
    rows_.pec = m_normalPecCount + 1;
    rows_.jmax = m_jmax + 1;
    rows_.kmax = m_kmax + 1;
    rows_.imax = m_imax + 1;
    rows_.draw = std::max(m_imax, m_jmax) + 1;
}

template <class F>
void CQuintaraDoc::ForEachLayoutArray(F&& f)
{
    const int H = m_scrollMaxH - m_scrollMinH + 1;
    const int V = m_scrollMaxV - m_scrollMinV + 1;
    const int draw2 = std::max(m_jmax, m_kmax) + 1;
    const int diel = m_dielNormalCount + 1;
    f(m_deltax_is, m_deltaxCount + 1, 0, "m_deltax_is");
    f(m_deltax_ie, m_deltaxCount + 1, 0, "m_deltax_ie");
    f(m_deltay_js, m_deltayCount + 1, 0, "m_deltay_js");
    f(m_deltay_je, m_deltayCount + 1, 0, "m_deltay_je");
    f(m_deltaz_ks, m_deltazCount + 1, 0, "m_deltaz_ks");
    f(m_deltaz_ke, m_deltazCount + 1, 0, "m_deltaz_ke");
    f(m_deltax, m_deltaxCount + 1, 0, "m_deltax");
    f(m_deltay, m_deltayCount + 1, 0, "m_deltay");
    f(m_deltaz, m_deltazCount + 1, 0, "m_deltaz");
    f(m_normal_pec_i, rows_.pec, 8, "m_normal_pec_i");
    f(m_normal_pec_j, rows_.pec, 8, "m_normal_pec_j");
    f(m_normal_pec_k, rows_.pec, 8, "m_normal_pec_k");
    f(m_diel_normal_is, diel, 0, "m_diel_normal_is");
    f(m_diel_normal_ie, diel, 0, "m_diel_normal_ie");
    f(m_diel_normal_js, diel, 0, "m_diel_normal_js");
    f(m_diel_normal_je, diel, 0, "m_diel_normal_je");
    f(m_diel_normal_ks, diel, 0, "m_diel_normal_ks");
    f(m_diel_normal_ke, diel, 0, "m_diel_normal_ke");
    f(m_diel_normal_eps, diel, 0, "m_diel_normal_eps");
    // Plane normal to x: horizontal j, vertical k.
    f(m_mesh_j_X, rows_.jmax, H, "m_mesh_j_X");
    f(m_mesh_k_X, rows_.kmax, V, "m_mesh_k_X");
    f(m_window_start_j_X, H, 0, "m_window_start_j_X");
    f(m_window_end_j_X, H, 0, "m_window_end_j_X");
    f(m_window_start_k_X, V, 0, "m_window_start_k_X");
    f(m_window_end_k_X, V, 0, "m_window_end_k_X");
    f(m_grid_no_x_X, H, 0, "m_grid_no_x_X");
    f(m_grid_x_X, rows_.jmax, H, "m_grid_x_X");
    f(m_grid_no_y_X, V, 0, "m_grid_no_y_X");
    f(m_grid_y_X, rows_.kmax, V, "m_grid_y_X");
    // Plane normal to y: horizontal i, vertical k.
    f(m_mesh_i_Y, rows_.imax, H, "m_mesh_i_Y");
    f(m_mesh_k_Y, rows_.kmax, V, "m_mesh_k_Y");
    f(m_window_start_i_Y, H, 0, "m_window_start_i_Y");
    f(m_window_end_i_Y, H, 0, "m_window_end_i_Y");
    f(m_window_start_k_Y, V, 0, "m_window_start_k_Y");
    f(m_window_end_k_Y, V, 0, "m_window_end_k_Y");
    f(m_grid_no_x_Y, H, 0, "m_grid_no_x_Y");
    f(m_grid_x_Y, rows_.imax, H, "m_grid_x_Y");
    f(m_grid_no_y_Y, V, 0, "m_grid_no_y_Y");
    f(m_grid_y_Y, rows_.kmax, V, "m_grid_y_Y");
    // Plane normal to z: horizontal i, vertical j.
    f(m_mesh_i_Z, rows_.imax, H, "m_mesh_i_Z");
    f(m_mesh_j_Z, rows_.jmax, V, "m_mesh_j_Z");
    f(m_window_start_i_Z, H, 0, "m_window_start_i_Z");
    f(m_window_end_i_Z, H, 0, "m_window_end_i_Z");
    f(m_window_start_j_Z, V, 0, "m_window_start_j_Z");
    f(m_window_end_j_Z, V, 0, "m_window_end_j_Z");
    f(m_grid_no_x_Z, H, 0, "m_grid_no_x_Z");
    f(m_grid_x_Z, rows_.imax, H, "m_grid_x_Z");
    f(m_grid_no_y_Z, V, 0, "m_grid_no_y_Z");
    f(m_grid_y_Z, rows_.jmax, V, "m_grid_y_Z");
    f(m_Draw_ID, rows_.draw, draw2, "m_Draw_ID");
    f(m_diel_cor_h, 4, diel, "m_diel_cor_h");
    f(m_diel_cor_v, 4, diel, "m_diel_cor_v");
    f(m_length_i, m_imax + 1, 0, "m_length_i");
    f(m_length_j, m_jmax + 1, 0, "m_length_j");
    f(m_length_k, m_kmax + 1, 0, "m_length_k");
    f(m_ref_H, H, 0, "m_ref_H");
    f(m_ref_V, V, 0, "m_ref_V");
}

unsigned long long CQuintaraDoc::LayoutTableBytes()
{
    // The rows recorded are those of the arrays made before, which their free still needs.
    const LayoutRows made = rows_;
    RecordLayoutRows();
    unsigned long long bytes = 0;
    ForEachLayoutArray(
        [&](auto& array, int rows, int columns, const char*) { bytes += TableBytes(array, rows, columns); });
    rows_ = made;
    return bytes;
}

void CQuintaraDoc::AllocateLayoutArrays()
{
    // A second allocation would lose the first one's blocks: free what exists first.
    FreeLayoutArrays();
    for (int attempt = 0; attempt < 2; ++attempt) {
        RecordLayoutRows();
        CMem_Make mem;
        // The make stops at the first array it cannot obtain.
        bool ok = true;
        ForEachLayoutArray([&](auto& array, int rows, int columns, const char* name) {
            if (ok)
                ok = MakeArray(mem, array, rows, columns, name) != 0;
        });
        if (ok)
            return;
        AfxMessageBox(kMemoryAllocationMessage, MB_OK);
        // Half a set of arrays cannot show the circuit: drop it and hold the empty default
        // layout instead, whose few small arrays leave every later use inside its bounds.
        FreeLayoutArrays();
        m_layoutRefused = 1;
        UseDefaultLayoutSizes();
    }
}

void CQuintaraDoc::ClampPlaneIndices()
{
    // The plane shown before may lie beyond the grid loaded now.
    m_planeI = std::clamp(m_planeI, 0, std::max(m_imax, 0));
    m_planeJ = std::clamp(m_planeJ, 0, std::max(m_jmax, 0));
    m_planeK = std::clamp(m_planeK, 0, std::max(m_kmax, 0));
}

void CQuintaraDoc::LoadLayout(CString fileName)
{
    const bool made = m_deltax_is && m_normal_pec_i && m_diel_normal_is;
    if (m_layoutRefused || !made) {
        m_layoutRefused = 1;
        FillDefaultLayout();
        ClampPlaneIndices();
        return;
    }
    CReadPar par(fileName);
    bool refused = Refuse(par);
    // The arrays were made for the sizes read before; a file that changed since cannot go in.
    if (!refused && (par.imax != m_imax || par.jmax != m_jmax || par.kmax != m_kmax ||
                     par.deltax_no != m_deltaxCount || par.deltay_no != m_deltayCount ||
                     par.deltaz_no != m_deltazCount || par.normal_pec_no != m_normalPecCount ||
                     par.diel_normal_no != m_dielNormalCount)) {
        AfxMessageBox(fileName + " changed while it was read !!", MB_OK);
        refused = true;
    }
    if (refused) {
        m_layoutRefused = 1;
        // The arrays made are at least as large as the default layout's.
        UseDefaultLayoutSizes();
        FillDefaultLayout();
        ClampPlaneIndices();
        return;
    }

    for (int s = 0; s < m_deltaxCount; ++s) {
        m_deltax_is[s] = par.deltax_is[s];
        m_deltax_ie[s] = par.deltax_ie[s];
        m_deltax[s] = par.deltax[s];
    }
    for (int s = 0; s < m_deltayCount; ++s) {
        m_deltay_js[s] = par.deltay_js[s];
        m_deltay_je[s] = par.deltay_je[s];
        m_deltay[s] = par.deltay[s];
    }
    for (int s = 0; s < m_deltazCount; ++s) {
        m_deltaz_ks[s] = par.deltaz_ks[s];
        m_deltaz_ke[s] = par.deltaz_ke[s];
        m_deltaz[s] = par.deltaz[s];
    }
    for (int b = 0; b < m_normalPecCount; ++b)
        for (int c = 0; c < 8; ++c) {
            m_normal_pec_i[b][c] = par.normal_pec_i[b][c];
            m_normal_pec_j[b][c] = par.normal_pec_j[b][c];
            m_normal_pec_k[b][c] = par.normal_pec_k[b][c];
        }

    ClearStrips();
    for (int axis = 1; axis <= 3; ++axis) {
        const StripFields& f = kStripFields[axis - 1];
        const AxisTables t = TablesOf(*this, axis);
        // CRect(left, top, right, bottom): the strips hold grid indices, bottom below top.
        for (int s = 0; s < par.*f.count; ++s) {
            t.stripRects->emplace_back((par.*f.left)[s], (par.*f.top)[s], (par.*f.right)[s], (par.*f.bottom)[s]);
            t.stripPlanes->push_back((par.*f.plane)[s]);
        }
    }

    for (int d = 0; d < m_dielNormalCount; ++d) {
        m_diel_normal_is[d] = par.diel_no_normal_is[d];
        m_diel_normal_ie[d] = par.diel_no_normal_ie[d];
        m_diel_normal_js[d] = par.diel_no_normal_js[d];
        m_diel_normal_je[d] = par.diel_no_normal_je[d];
        m_diel_normal_ks[d] = par.diel_no_normal_ks[d];
        m_diel_normal_ke[d] = par.diel_no_normal_ke[d];
        m_diel_normal_eps[d] = par.diel_no_normal_eps_E[d];
    }
    ClampPlaneIndices();
    m_geometryLoaded = par.file_opened;
}

void CQuintaraDoc::FreeLayoutArrays()
{
    CMem_Make mem;
    // Two-dimensional arrays free the rows recorded at their make.
    ForEachLayoutArray([&](auto& array, int rows, int, const char*) { FreeArray(mem, array, rows); });
}

PolygonPec CQuintaraDoc::DrawnPolygonItem(size_t n) const
{
    const size_t g = 5 * n;
    if (g + 4 >= m_polygonPoints.size() || n >= m_polygonAxes.size())
        return {};
    int h[4], v[4];
    for (int c = 0; c < 4; ++c) {
        h[c] = m_polygonPoints[g + 1 + size_t(c)].x;
        v[c] = m_polygonPoints[g + 1 + size_t(c)].y;
    }
    return PolygonPecOf(m_polygonAxes[n], m_polygonPoints[g].x, h, v);
}

size_t CQuintaraDoc::DrawnPolygonStrips(int axis) const
{
    size_t strips = 0;
    for (size_t n = 0; n < m_polygonAxes.size(); ++n) {
        const PolygonPec held = DrawnPolygonItem(n);
        strips += held.ok && held.strip && m_polygonAxes[n] == axis;
    }
    return strips;
}

bool CQuintaraDoc::PolygonFits(const PolygonPec& item, int axis)
{
    // What the polygons drawn and not yet saved add to the box list.
    int boxes = 0;
    for (size_t n = 0; n < m_polygonAxes.size(); ++n) {
        const PolygonPec held = DrawnPolygonItem(n);
        boxes += held.ok && !held.strip;
    }
    if (item.strip) {
        const AxisTables t = TablesOf(*this, axis);
        if (!t.stripRects || t.stripRects->size() + DrawnPolygonStrips(axis) >= size_t(kPecStripCapacity)) {
            AfxMessageBox(PecStripCapacityMessage(axis), MB_OK);
            return false;
        }
        return true;
    }
    if (std::max(m_normalPecCount, 0) + boxes >= kPecBoxCapacity) {
        AfxMessageBox(PecBoxCapacityMessage(), MB_OK);
        return false;
    }
    return true;
}

bool CQuintaraDoc::AdoptPolygons()
{
    std::vector<PolygonPec> boxes;
    std::vector<std::pair<int, PolygonPec>> strips;
    for (size_t n = 0; n < m_polygonAxes.size(); ++n) {
        const PolygonPec item = DrawnPolygonItem(n);
        if (item.ok && item.strip)
            strips.emplace_back(m_polygonAxes[n], item);
        else if (item.ok)
            boxes.push_back(item);
    }
    const int held = m_normal_pec_i ? std::min(m_normalPecCount, rows_.pec - 1) : 0;
    if (held + boxes.size() > size_t(kPecBoxCapacity)) {
        AfxMessageBox(PecBoxCapacityMessage(), MB_OK);
        return false;
    }
    for (int axis = 1; axis <= 3; ++axis) {
        if (TablesOf(*this, axis).stripRects->size() + DrawnPolygonStrips(axis) > size_t(kPecStripCapacity)) {
            AfxMessageBox(PecStripCapacityMessage(axis), MB_OK);
            return false;
        }
    }

    if (!boxes.empty()) {
        // The box arrays grow by the polygons' rows; the old ones go only once the new are made.
        const int rows = held + int(boxes.size()) + 1;
        int** made[3] = {nullptr, nullptr, nullptr};
        const char* names[3] = {"m_normal_pec_i", "m_normal_pec_j", "m_normal_pec_k"};
        CMem_Make mem;
        for (int a = 0; a < 3; ++a)
            if (!mem.MakeInt2D(&made[a], rows, 8, names[a])) {
                for (int b = 0; b < a; ++b)
                    mem.FreeInt2D(&made[b], rows);
                AfxMessageBox(kMemoryAllocationMessage, MB_OK);
                return false;
            }
        int** old[3] = {m_normal_pec_i, m_normal_pec_j, m_normal_pec_k};
        for (int b = 0; b < held; ++b)
            for (int a = 0; a < 3; ++a)
                std::copy(old[a][b], old[a][b] + 8, made[a][b]);
        for (size_t n = 0; n < boxes.size(); ++n) {
            std::copy(boxes[n].i, boxes[n].i + 8, made[0][held + int(n)]);
            std::copy(boxes[n].j, boxes[n].j + 8, made[1][held + int(n)]);
            std::copy(boxes[n].k, boxes[n].k + 8, made[2][held + int(n)]);
        }
        if (m_normal_pec_i) {
            mem.FreeInt2D(&m_normal_pec_i, rows_.pec);
            mem.FreeInt2D(&m_normal_pec_j, rows_.pec);
            mem.FreeInt2D(&m_normal_pec_k, rows_.pec);
        }
        m_normal_pec_i = made[0];
        m_normal_pec_j = made[1];
        m_normal_pec_k = made[2];
        rows_.pec = rows;
        m_normalPecCount = held + int(boxes.size());
    }
    for (const auto& [axis, item] : strips) {
        const AxisTables t = TablesOf(*this, axis);
        t.stripRects->emplace_back(item.left, item.top, item.right, item.bottom);
        t.stripPlanes->push_back(axis == 1 ? item.i[0] : axis == 2 ? item.j[0] : item.k[0]);
    }
    if (m_polygonPoints.empty())
        return true;
    // Held as boxes and strips now: the outlines go, the cells of the items show.
    m_polygonPoints.clear();
    m_polygonAxes.clear();
    BuildPlaneCellMap(m_planeAxis);
    if (m_hViewWnd)
        SendMessage(m_hViewWnd, WM_REDRAW_VIEW, 0, 0);
    return true;
}

BOOL CQuintaraDoc::SaveLayout(CString fileName)
{
    // The document holds nothing of a file it refused; writing would replace its items.
    if (m_layoutRefused)
        return TRUE;
    CReadPar par(fileName);
    if (par.read_status == CReadPar::READ_STOPPED)
        return FALSE;
    // A drawn polygon goes into the file as the PEC item it is, and is held as one from now on.
    if (!AdoptPolygons())
        return FALSE;

    if (size_t(std::max(m_normalPecCount, 0)) > size_t(par.normal_pec_limit)) {
        AfxMessageBox(PecBoxCapacityMessage(par.normal_pec_limit), MB_OK);
        return FALSE;
    }
    for (int axis = 1; axis <= 3; ++axis) {
        const int limit = par.*kStripFields[axis - 1].limit;
        if (TablesOf(*this, axis).stripRects->size() > size_t(limit)) {
            AfxMessageBox(PecStripCapacityMessage(axis, limit), MB_OK);
            return FALSE;
        }
    }
    // Box corners can only come from arrays that exist.
    const int boxes = m_normal_pec_i ? std::min(m_normalPecCount, rows_.pec - 1) : 0;

    par.normal_pec_no = boxes;
    for (int b = 0; b < boxes; ++b)
        for (int c = 0; c < 8; ++c) {
            par.normal_pec_i[b][c] = m_normal_pec_i[b][c];
            par.normal_pec_j[b][c] = m_normal_pec_j[b][c];
            par.normal_pec_k[b][c] = m_normal_pec_k[b][c];
        }

    for (int axis = 1; axis <= 3; ++axis) {
        const StripFields& f = kStripFields[axis - 1];
        const AxisTables t = TablesOf(*this, axis);
        const std::vector<CRect>& rects = *t.stripRects;
        const std::vector<int>& planes = *t.stripPlanes;
        par.*f.count = int(rects.size());
        for (size_t q = 0; q < rects.size(); ++q) {
            (par.*f.left)[q] = rects[q].left;
            (par.*f.right)[q] = rects[q].right;
            (par.*f.bottom)[q] = rects[q].bottom;
            (par.*f.top)[q] = rects[q].top;
            (par.*f.plane)[q] = q < planes.size() ? planes[q] : 0;
        }
    }
    return par.Write() ? TRUE : FALSE;
}
