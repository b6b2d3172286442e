/*
 * Reads a parameter file once and turns it into grid coordinates, a cell map and screen tables for
 * one plane. PrepareCircuitView works in stages and returns at the first failure; m_prepared rises
 * only when all the tables exist, and the plane builders fill them last. The grid passed to the
 * builders points into the m_length vectors, so these must not be resized while it is in use.
 */
#include "CircuitViewPrep.h"

#include <new>

#include "ReadPar.h"

namespace {

// A grid of max cells has max + 1 lines, hence the extra entry: 10 cells need 11 coordinates.
// False means that memory ran out and the coordinates were not computed.
bool Coordinates(std::vector<float>& length, int max, int count, const int* starts, const int* ends,
                 const float* sizes)
{
    try {
        length.assign(size_t(max) + 1, 0.0f);
    } catch (const std::bad_alloc&) {
        return false;
    }
    GridLineCoordinates(length.data(), max, count, starts, ends, sizes);
    return true;
}

} // namespace

void CCircuitViewPrep::PrepareCircuitView()
{
    // The tables of an earlier preparation go first, so nothing stale outlives a failure.
    m_prepared = false;
    m_cellMap = PlaneCellMap();
    m_screen = ScreenTables();

    // One read serves the tables and the builders, so their sizes always agree.
    const CReadPar par(m_parameterFileName);
    if (par.read_status == CReadPar::READ_STOPPED)
        return;
    // Set before the later stages, so the sizes stay filled even if one of those fails.
    m_imax = par.imax;
    m_jmax = par.jmax;
    m_kmax = par.kmax;

    PlaneWindow window;
    window.clientWidth = m_clientWidth;
    window.clientHeight = m_clientHeight;
    window.zoomFactor = m_zoomFactor;
    window.scrollMinH = m_scrollMinH;
    window.scrollMaxH = m_scrollMaxH;
    window.scrollPageH = m_scrollPageH;
    window.scrollPosH = m_scrollPosH;
    window.scrollMinV = m_scrollMinV;
    window.scrollMaxV = m_scrollMaxV;
    window.scrollPageV = m_scrollPageV;
    window.scrollPosV = m_scrollPosV;

    if (!Coordinates(m_length_i, m_imax, par.deltax_no, par.deltax_is, par.deltax_ie, par.deltax) ||
        !Coordinates(m_length_j, m_jmax, par.deltay_no, par.deltay_js, par.deltay_je, par.deltay) ||
        !Coordinates(m_length_k, m_kmax, par.deltaz_no, par.deltaz_ks, par.deltaz_ke, par.deltaz))
        return;
    PlaneGrid grid;
    grid.max[0] = m_imax;
    grid.max[1] = m_jmax;
    grid.max[2] = m_kmax;
    grid.length[0] = m_length_i.data();
    grid.length[1] = m_length_j.data();
    grid.length[2] = m_length_k.data();

    // Only the set's PEC boxes: the strips it holds in its own lists never reach the map.
    std::vector<PecCorners> items;
    std::vector<DielectricBox> boxes;
    try {
        // The reader's arrays and these lists both count from 0, so the entries are copied without
        // a shift.
        items.resize(size_t(par.normal_pec_no));
        for (int n = 0; n < par.normal_pec_no; ++n)
            for (int c = 0; c < 8; ++c) {
                items[size_t(n)].i[c] = par.normal_pec_i[n][c];
                items[size_t(n)].j[c] = par.normal_pec_j[n][c];
                items[size_t(n)].k[c] = par.normal_pec_k[n][c];
            }
        boxes.resize(size_t(par.diel_normal_no));
        for (int n = 0; n < par.diel_normal_no; ++n)
            boxes[size_t(n)] = {par.diel_no_normal_is[n], par.diel_no_normal_ie[n], par.diel_no_normal_js[n],
                                par.diel_no_normal_je[n], par.diel_no_normal_ks[n], par.diel_no_normal_ke[n],
                                par.diel_no_normal_eps_E[n]};
    } catch (const std::bad_alloc&) {
        return;
    }
    if (!m_cellMap.Make(grid, par.normal_pec_no + 1, par.diel_normal_no + 1) || !m_screen.Make(grid, window))
        return;
    // Means that the tables exist, not that they are filled: with an axis outside 1 to 3 the
    // object counts as prepared, though no plane was built.
    m_prepared = true;

    if (m_planeAxis < 1 || m_planeAxis > 3)
        return;
    // The axis picks its own index: axis 2 uses m_planeJ. The zeros passed to the builder below
    // start the corner columns at 0, whereas CDrawBigView reads them from 1.
    const int plane = m_planeAxis == 1 ? m_planeI : m_planeAxis == 2 ? m_planeJ : m_planeK;
    BuildPlaneCellMap(m_planeAxis, plane, grid, items, 0, boxes, 0, m_cellMap);
    ScalePlaneView(m_planeAxis, grid, window, m_screen);
}
