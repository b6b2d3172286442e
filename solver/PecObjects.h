// PEC objects in the E coefficient sets: solids, plates, lines and cylinders give the nodes they
// touch derived sets with the conductor's tangential components zeroed.
#pragma once

// The shape class of a PEC item from the indices of its corners 0 to 7: 0 solid; 1, 2, 3 a plate
// normal to x, y, z; 4, 5, 6 a line in a plane normal to x, y, z.
int PecShapeClass(const int I[8], const int J[8], const int K[8]);

// The quadrilateral of a plate of class 1 to 3 as P0 .. P3, each {u, v} in the plate's in-plane
// axes: (j, k) normal to x, (i, k) normal to y, (i, j) normal to z.
void PlateQuadrilateral(int cls, const int I[8], const int J[8], const int K[8], int P[4][2]);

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
