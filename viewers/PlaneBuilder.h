// The plane builders of the structure viewers: for one plane of a grid, the cell map of the PEC
// items and the outline corners of the strips and dielectric boxes in it, and the screen tables
// that fit the plane into a pane. Standard C++ only; the Structural View and the circuit view
// preparation each hold their own inputs and tables and run the same builders on them.
//
// PEC items come as eight corners in grid indices; each is classified by its corners as a solid
// or a strip normal to X, Y or Z and tested geometrically, so a flat item that is not an
// axis-aligned rectangle is drawn by the cells its quadrilateral covers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The title of the plane normal to `axis` at `index`: "yz-plane | i = %d", "xz-plane | j = %d"
// or "xy-plane | k = %d".
std::string PlaneTitleOf(int axis, int index);

// Coordinates of the grid lines 0..max of one axis from its cell-size segments: line 0 at 0, each
// segment adding its size from its first line + 1 to its last. Lines that no segment reaches keep
// the coordinate of the line before, so every entry is defined.
void GridLineCoordinates(float* length, int max, int count, const int* starts, const int* ends,
                         const float* sizes);

// The grid of the plane's circuit: cells per axis and the grid-line coordinates (metres) of
// x, y and z, each with max + 1 entries.
struct PlaneGrid {
    int max[3] = {0, 0, 0}; // imax, jmax, kmax
    const float* length[3] = {nullptr, nullptr, nullptr};
};

// One PEC item: grid indices i, j, k of its corners 0 to 7 (corner c is vertex c + 1).
struct PecCorners {
    int i[8] = {};
    int j[8] = {};
    int k[8] = {};
};

// An axis-aligned box from (i1, j1, k1) to (i2, j2, k2) in the corner order the builders expect:
// (i1, j1, k1), (i1, j1, k2), (i1, j2, k2), (i1, j2, k1), then the same four at i2.
PecCorners BoxCorners(int i1, int j1, int k1, int i2, int j2, int k2);
// A strip normal to `normal` (1 X, 2 Y, 3 Z) at `plane`, spanning a1..a2 and b1..b2 along the
// two other axes in ascending order, as eight corners.
PecCorners StripCorners(int normal, int plane, int a1, int a2, int b1, int b2);

// How the corners of an item make it a solid or a strip.
enum class PecShape { None, Solid, StripX, StripY, StripZ };
PecShape ClassifyPec(const PecCorners& item);

// One box dielectric: cell range and relative permittivity.
struct DielectricBox {
    int is = 0, ie = 0, js = 0, je = 0, ks = 0, ke = 0;
    float eps = 1.0f;
};

// What BuildPlaneCellMap writes. The cell map is indexed [a][b] by the first and the second
// in-plane index (j, k normal to X; i, k normal to Y; i, j normal to Z); one map of
// max(imax, jmax) + 1 rows and max(jmax, kmax) + 1 columns serves all three axes. Corner
// table [c][column] holds the first (h) and second (v) in-plane index of outline corner c.
struct PlaneCellMap {
    int rows = 0;
    int columns = 0;
    std::vector<int> cells;                   // rows * columns
    std::vector<int> pecCorH[4], pecCorV[4];  // one column per PEC item column
    std::vector<int> dielCorH[4], dielCorV[4]; // one column per box column

    // Makes every table for a grid and the item and box column counts; false (nothing kept)
    // when the memory cannot be had.
    bool Make(const PlaneGrid& grid, int pecColumns, int dielColumns);
    int& at(int a, int b) { return cells[std::size_t(a) * std::size_t(columns) + std::size_t(b)]; }
    int at(int a, int b) const { return cells[std::size_t(a) * std::size_t(columns) + std::size_t(b)]; }
};

// Builds the map of the plane normal to `axis` (1 X, 2 Y, 3 Z) at index `plane`: bit 1 for a
// cell whose centre lies in a solid, bit 2 for a cell covered by a strip lying in the plane,
// bits 4 and 8 for the traces of strips normal to the first and the second in-plane axis.
// Item n of `items` owns corner column n + firstItemColumn, box n column n + firstBoxColumn.
// The plane index and every corner and box index must lie in the grid.
void BuildPlaneCellMap(int axis, int plane, const PlaneGrid& grid, const std::vector<PecCorners>& items,
                       int firstItemColumn, const std::vector<DielectricBox>& boxes, int firstBoxColumn,
                       PlaneCellMap& map);

// The pane and its scroll state, as the screen tables see them.
struct PlaneWindow {
    int clientWidth = 0;
    int clientHeight = 0;
    int zoomFactor = 1;
    int scrollMinH = 0, scrollMaxH = 0, scrollPageH = 1, scrollPosH = 0;
    int scrollMinV = 0, scrollMaxV = 0, scrollPageV = 1, scrollPosV = 0;
};

// The screen tables of one axis: per grid line of the first in-plane axis its pixel column and
// per grid line of the second its pixel row, each per scroll position, and the first and last
// line worth drawing per position.
struct AxisScreen {
    std::vector<std::vector<int>> meshH; // [first-axis line][horizontal position]
    std::vector<std::vector<int>> meshV; // [second-axis line][vertical position]
    std::vector<int> windowStartH, windowEndH, windowStartV, windowEndV;
};

// What ScalePlaneView writes; the tables of the other axes keep what they held.
struct ScreenTables {
    float scaleH = 0.0f, scaleV = 0.0f; // pixels per metre, zoom included
    int drawLeft = 0, drawRight = 0, drawBottom = 0, drawTop = 0;
    std::vector<int> refH, refV; // picture offset per scroll position
    AxisScreen axis[3];          // normal to X, Y, Z
    int curScrollH = 0, curScrollV = 0;

    // Makes the tables of all three axes for a grid and the window's scroll ranges; false
    // (nothing kept) when the memory cannot be had or a range is empty.
    bool Make(const PlaneGrid& grid, const PlaneWindow& window);
};

// Fits the plane normal to `axis` into the window keeping its aspect ratio and fills, for every
// scroll position a page allows, the picture offset and the pixel of each grid line. A plane of
// no extent, or a window too small to hold it, leaves every filled entry 0.
void ScalePlaneView(int axis, const PlaneGrid& grid, const PlaneWindow& window, ScreenTables& screen);
