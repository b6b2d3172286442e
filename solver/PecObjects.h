// PEC objects in the E coefficient sets: solids, plates, lines and cylinders give the nodes they
// touch derived sets with the conductor's tangential components zeroed.
#pragma once

// 1 when the centre of cell (i, j, k) lies inside PEC item `item` (six face-plane tests; a point
// on a plane counts as inside), else 0.
int InsidePecSolid(int item, int i, int j, int k, int** PEC_i_temp, int** PEC_j_temp,
                   int** PEC_k_temp);

// 1 when the centre (u + 1/2, v + 1/2) lies inside the quadrilateral P0 P1 P2 P3, each corner
// given as {u, v}, else 0.
int InsideQuadrilateral(int u, int v, const int P0[2], const int P1[2], const int P2[2],
                        const int P3[2]);

// 1 when the edge from (u, v) along u lies nearer the line through A and B (or as near), 2 when
// the edge along v lies nearer.
int NearerNode(int u, int v, int Au, int Bu, int Av, int Bv);
