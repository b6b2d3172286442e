// The numbers of the parameter sheet's pages.
#pragma once

// Page numbers (1-based, the order of the sheet's pages).
enum ParameterPage {
    PAGE_DOMAIN = 1,
    PAGE_DELTA,
    PAGE_SOURCE,
    PAGE_NORMAL_DIELECTRIC,
    PAGE_CYLINDRICAL_DIELECTRIC,
    PAGE_NORMAL_PEC,
    PAGE_PEC_STRIP,
    PAGE_CYLINDRICAL_PEC,
    PAGE_DEVICE,
    PAGE_OBSERVATION,
    PAGE_RADIATION_PATTERN,
    PAGE_FIELD_PLOT,
};
inline constexpr int kMainSheetPages = 12;
inline constexpr int kReferenceSheetPages = 10;
