// Data exchange of numbers and radio groups between a dialog's members and its controls.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Dialog.h"
#include "Format.h"
#include "LayerImpl.h"
#include "MessageBox.h"
#include "controls/ControlKind.h"

namespace {

// Only spaces and tabs count as blanks, so a line break inside the text makes the parse fail.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Blanks around one decimal integer that fits an int, nothing else.
bool ParseInt(const CString& text, int& value)
{
    const char* p = text.c_str();
    while (IsBlank(*p))
        ++p;
    const char* start = p;
    if (*p == '+' || *p == '-')
        ++p;
    // A digit must follow the optional sign, so an empty text, a lone "-" and "+ 5" are refused
    // here, before strtol could skip blanks of its own.
    if (*p < '0' || *p > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(start, &end, 10);
    // Where long is 32 bits, overflow shows as ERANGE; where it is 64 bits, the comparisons catch
    // it. 2147483648 is refused either way.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    while (IsBlank(*end))
        ++end;
    if (*end != '\0')
        return false;
    value = int(v);
    return true;
}

// Blanks around one finite number that fits a float.
bool ParseFloat(const CString& text, float& value)
{
    const char* p = text.c_str();
    while (IsBlank(*p))
        ++p;
    if (*p == '\0')
        return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    // strtod also reads "inf" and "nan", which isfinite turns away. 1e39 fits a double but not a
    // float, so the last test refuses it.
    if (end == p || errno == ERANGE || !std::isfinite(v) || std::fabs(v) > 3.402823466e38)
        return false;
    while (IsBlank(*end))
        ++end;
    if (*end != '\0')
        return false;
    value = float(v);
    return true;
}

// Both marks are two characters long, hence the 2 in the replace. With 1 and 10 the text ends in
// "between 1 and 10."
std::string RangeMessage(int minVal, int maxVal)
{
    std::string text = kIntRangeMessage;
    auto put = [&](const char* mark, int v) {
        const size_t at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, 2, Fmt("%d", v));
    };
    put("%1", minVal);
    put("%2", maxVal);
    return text;
}

// The kind is told by the address of its unit, so a window without state or with another unit
// answers false.
bool IsRadioButton(const CWnd* c)
{
    const layer::WndState* s = layer::State(c);
    return s && s->unit == &layer::RadioButtonKind();
}

} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->Failed())
        return;
    CWnd* c = pDX->PrepareEditCtrl(nIDC);
    if (!c)
        return;
    if (!pDX->m_bSaveAndValidate) {
        c->SetWindowText(Fmt("%d", value));
        return;
    }
    int read = 0;
    if (!ParseInt(c->GetWindowText(), read)) {
        AfxMessageBox(kParseIntMessage, MB_OK);
        pDX->Fail();
        return;
    }
    // Reached only after a good parse, so a refused text leaves the member as it was.
    value = read;
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    if (pDX->Failed())
        return;
    CWnd* c = pDX->PrepareEditCtrl(nIDC);
    if (!c)
        return;
    // Loading formats the value and cannot fail on it; only reading parses.
    if (!pDX->m_bSaveAndValidate) {
        // Enough digits that the text reads back as the same float.
        c->SetWindowText(Fmt("%.9g", double(value)));
        return;
    }
    float read = 0.0f;
    if (!ParseFloat(c->GetWindowText(), read)) {
        AfxMessageBox(kParseRealMessage, MB_OK);
        pDX->Fail();
        return;
    }
    value = read;
}

// Both bounds are allowed values. The check prepares no control itself: Fail focuses the one
// prepared last, so this call must directly follow the DDX_Text of the same edit.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (pDX->Failed() || !pDX->m_bSaveAndValidate)
        return;
    if (value >= minVal && value <= maxVal)
        return;
    AfxMessageBox(RangeMessage(minVal, maxVal), MB_OK);
    pDX->Fail();
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->Failed())
        return;
    CWnd* first = pDX->PrepareCtrl(nIDC);
    if (!first)
        return;
    // The group: from the first button up to the next control that starts a group.
    const std::vector<CWnd*>& siblings = layer::State(pDX->m_pDlgWnd)->children;
    // Indexes count radio buttons only. A group of radio, static, radio has the indexes 0 and 1,
    // because the static is passed over without ending the group.
    std::vector<CWnd*> group;
    bool in = false;
    for (CWnd* c : siblings) {
        if (c == first)
            in = true;
        else if (in && (layer::State(c)->style & WS_GROUP))
            break;
        if (in && IsRadioButton(c))
            group.push_back(c);
    }
    LRESULT check = 0;
    if (pDX->m_bSaveAndValidate) {
        // Stays -1 when no button is checked; otherwise the first checked one gives the index.
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (layer::ControlProc(*group[i], BM_GETCHECK, 0, 0, check) && check == BST_CHECKED) {
                value = int(i);
                break;
            }
        return;
    }
    // Each button is set, not just the chosen one, so a value of -1 or one past the group clears
    // them all.
    for (size_t i = 0; i < group.size(); ++i)
        layer::ControlProc(*group[i], BM_SETCHECK, int(i) == value ? BST_CHECKED : BST_UNCHECKED, 0, check);
}
