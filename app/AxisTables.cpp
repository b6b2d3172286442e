/*
 * Gathers the document's layout data for one axis into a single struct, so that callers can loop
 * over axes instead of naming arrays. Both TablesOf overloads share one template, whose Doc
 * parameter decides whether the lists come out const. The struct owns nothing: it copies the raw
 * array pointers but points at the lists and plane index inside the document.
 */
#include "AxisTables.h"

#include "QuintaraDoc.h"

namespace {

// Any axis but 1 or 2 gets the z count, so the caller must have checked the axis first.
int CellsAlong(const CQuintaraDoc& d, int axis)
{
    return axis == 1 ? d.m_imax : axis == 2 ? d.m_jmax : d.m_kmax;
}

template <class Doc>
AxisTablesOf<Doc> Choose(Doc& d, int axis)
{
    AxisTablesOf<Doc> t;
    switch (axis) {
    case 1:
        t.planeIndex = &d.m_planeI;
        t.length = d.m_length_i;
        t.dielStart = d.m_diel_normal_is;
        t.dielEnd = d.m_diel_normal_ie;
        t.stripRects = &d.m_stripRectsX;
        t.stripPlanes = &d.m_stripPlanesX;
        t.planeStrips = &d.m_planeStripsX;
        t.planeStripPlanes = &d.m_planeStripPlanesX;
        // H and V must follow HorizontalAxisOf and VerticalAxisOf, because hmax and vmax bound the
        // loops over these tables.
        t.meshH = d.m_mesh_j_X;
        t.meshV = d.m_mesh_k_X;
        t.windowStartH = d.m_window_start_j_X;
        t.windowEndH = d.m_window_end_j_X;
        t.windowStartV = d.m_window_start_k_X;
        t.windowEndV = d.m_window_end_k_X;
        t.dotCountH = d.m_grid_no_x_X;
        t.dotH = d.m_grid_x_X;
        t.dotCountV = d.m_grid_no_y_X;
        t.dotV = d.m_grid_y_X;
        break;
    case 2:
        t.planeIndex = &d.m_planeJ;
        t.length = d.m_length_j;
        t.dielStart = d.m_diel_normal_js;
        t.dielEnd = d.m_diel_normal_je;
        t.stripRects = &d.m_stripRectsY;
        t.stripPlanes = &d.m_stripPlanesY;
        t.planeStrips = &d.m_planeStripsY;
        t.planeStripPlanes = &d.m_planeStripPlanesY;
        t.meshH = d.m_mesh_i_Y;
        t.meshV = d.m_mesh_k_Y;
        t.windowStartH = d.m_window_start_i_Y;
        t.windowEndH = d.m_window_end_i_Y;
        t.windowStartV = d.m_window_start_k_Y;
        t.windowEndV = d.m_window_end_k_Y;
        t.dotCountH = d.m_grid_no_x_Y;
        t.dotH = d.m_grid_x_Y;
        t.dotCountV = d.m_grid_no_y_Y;
        t.dotV = d.m_grid_y_Y;
        break;
    case 3:
        t.planeIndex = &d.m_planeK;
        t.length = d.m_length_k;
        t.dielStart = d.m_diel_normal_ks;
        t.dielEnd = d.m_diel_normal_ke;
        t.stripRects = &d.m_stripRectsZ;
        t.stripPlanes = &d.m_stripPlanesZ;
        t.planeStrips = &d.m_planeStripsZ;
        t.planeStripPlanes = &d.m_planeStripPlanesZ;
        t.meshH = d.m_mesh_i_Z;
        t.meshV = d.m_mesh_j_Z;
        t.windowStartH = d.m_window_start_i_Z;
        t.windowEndH = d.m_window_end_i_Z;
        t.windowStartV = d.m_window_start_j_Z;
        t.windowEndV = d.m_window_end_j_Z;
        t.dotCountH = d.m_grid_no_x_Z;
        t.dotH = d.m_grid_x_Z;
        t.dotCountV = d.m_grid_no_y_Z;
        t.dotV = d.m_grid_y_Z;
        break;
    default:
        // Returns before the counts are set: for axis 0 the helpers would still name axes 1 and 3,
        // giving cell counts beside null tables.
        return t;
    }
    t.axis = axis;
    t.hAxis = HorizontalAxisOf(axis);
    t.vAxis = VerticalAxisOf(axis);
    t.cellCount = CellsAlong(d, axis);
    // For axis 2, hAxis is 1 and vAxis is 3, so hmax is m_imax and vmax is m_kmax.
    t.hmax = CellsAlong(d, t.hAxis);
    t.vmax = CellsAlong(d, t.vAxis);
    return t;
}

} // namespace

AxisTables TablesOf(CQuintaraDoc& doc, int axis)
{
    return Choose(doc, axis);
}

ConstAxisTables TablesOf(const CQuintaraDoc& doc, int axis)
{
    return Choose(doc, axis);
}
