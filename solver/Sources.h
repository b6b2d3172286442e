// The sources of a run: each source's waveform of step n, times its profile over its box, added
// to the chosen E component.
#pragma once

#include "SolverRun.h"

// Columns of a source record.
enum SourceColumn { kSourceType = 0, kSourceDirection, kSourceSign, kSourceIs, kSourceIe,
                    kSourceJs, kSourceJe, kSourceKs, kSourceKe };

// Adds every source's waveform value of step n, times its profile, to its box; answers the
// signed waveform value of the source handled last (0 when there is none).
float AddSources(SolverRun& run, int n);

// Whether a source adds to component `component` (0 x, 1 y, 2 z) on its box where the box's index
// range along `axis` (0 i, 1 j, 2 k) meets [lo, hi]; judged by the boxes as the records give them.
bool SourceBoxMeets(const SolverRun& run, int component, int axis, int lo, int hi);
