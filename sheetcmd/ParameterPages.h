// The pages of the parameter sheet, one row per page in the order of their numbers: each row
// makes its page filled from a parameter set and the pending errors, and copies the page back
// into the set after OK. A row whose page is not built yet makes nothing: the set keeps its
// values for that page's lists, and the other pages keep their numbers.
#pragma once

#include <memory>
#include <vector>

#include "PageNumbers.h"
#include "Parameter.h"
#include "ParameterErrors.h"

class CReadPar;

struct ParameterPageRow {
    int number;
    const char* caption; // the page's tab
    // The page for the set, the pending errors and the circuit code (1 Main, 2 Reference); null
    // while the page is not built.
    std::unique_ptr<CPropertyPage> (*make)(const CReadPar& set, const CParameterErrors& errors, int circuitCode);
    // The page's values back into the set, item n to element n - 1.
    void (*copyBack)(const CPropertyPage& page, CReadPar& set);
};

// The twelve rows, page 1 first.
const std::vector<ParameterPageRow>& ParameterPageRows();

// One showing of the sheet: the sheet and the pages of the first `pageCount` rows, filled from
// the set and the errors, with the mirror filled too. The pages go in reverse order, then the
// sheet.
class ParameterSheetPass {
public:
    // `startPage` is the page number to open at (0: page 1).
    ParameterSheetPass(const char* caption, const CReadPar& set, const CParameterErrors& errors, int circuitCode,
                       int pageCount, int startPage);
    ~ParameterSheetPass();
    ParameterSheetPass(const ParameterSheetPass&) = delete;
    ParameterSheetPass& operator=(const ParameterSheetPass&) = delete;

    CParameter& Sheet() { return *sheet_; }
    // The page of the number, null while that page is not built.
    CPropertyPage* Page(int number) const;
    // Every built page back into the set, and the dielectric kinds in the set's order.
    void CopyBack(CReadPar& set) const;

private:
    std::unique_ptr<CParameter> sheet_;
    std::vector<std::unique_ptr<CPropertyPage>> pages_; // by row; null for pages not built
};

// The mirror: every block from the set, as the pages receive it (lists 1-based).
void FillMirror(CParameter& sheet, const CReadPar& set);

// The dielectric kinds after an edit of the lists: the set's order of its items kept, the items
// a list grew by after the existing ones (boxes, then cylinders normal to X, Y and Z); the count
// follows.
void KeepDielectricOrder(CReadPar& set);
