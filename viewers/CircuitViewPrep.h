// Drawing data of one plane of a circuit taken straight from its parameter file: grid-line
// coordinates, the cell map with its outline corners and the screen tables of the plane chosen by
// m_planeAxis, built by the structure viewers' plane builders. Nothing in the program uses it;
// an owner sets the inputs marked "owner", calls PrepareCircuitView and reads the tables.
#pragma once

#include <vector>

#include "PlaneBuilder.h"
#include "Types.h"

class CCircuitViewPrep {
public:
    CCircuitViewPrep() = default;
    virtual ~CCircuitViewPrep() = default;

    // Reads the file, makes every table and fills those of m_planeAxis (none for another value).
    // A set the reader stopped on, or tables that cannot be made, leave the object unprepared.
    void PrepareCircuitView();
    bool IsPrepared() const { return m_prepared; }

    // Owner inputs.
    CString m_parameterFileName;
    int m_clientWidth = 0, m_clientHeight = 0;
    int m_scrollMinH = 0, m_scrollMaxH = 0, m_scrollMinV = 0, m_scrollMaxV = 0;
    int m_scrollPageH = 1, m_scrollPageV = 1;
    int m_scrollPosH = 0, m_scrollPosV = 0;
    int m_planeI = 0, m_planeJ = 0, m_planeK = 0;
    int m_planeAxis = 0;
    int m_zoomFactor = 1;

    // Outputs. The cell map's corner columns belong to the set's PEC boxes and box dielectrics
    // from entry 0; the tables' sizes are those of the set read by the last preparation.
    int m_imax = 0, m_jmax = 0, m_kmax = 0;
    std::vector<float> m_length_i, m_length_j, m_length_k;
    PlaneCellMap m_cellMap;
    ScreenTables m_screen; // scale, drawing rectangle, m_ref_H / m_ref_V and the three axes' tables

private:
    bool m_prepared = false;
};
