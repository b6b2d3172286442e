// The common controls: the list view with its image list, and the notifications they send (the
// trackbar, CSliderCtrl, is in ScrollControls.h). A click in a list view reaches the parent as WM_NOTIFY with NM_CLICK, after the
// selection moved (a click beside every item leaves none selected).
#pragma once

#include <memory>
#include <vector>

#include "Dialog.h"
#include "Gdi.h"
#include "ScrollControls.h"

// ---- notifications ----
struct NMHDR {
    HWND hwndFrom = 0;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};
inline constexpr int NM_CLICK = -2;

// void fn(NMHDR* header, LRESULT* result)
#define ON_NOTIFY(code, id, memberFxn)                                                             \
    {WM_NOTIFY, UINT(code), UINT(id), UINT(id),                                                    \
     AFX_THUNK(LRESULT result = 0; self->memberFxn(reinterpret_cast<NMHDR*>(lParam), &result);     \
               return result;)},

// ---- image list ----
inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR4 = 0x0004;

// Pictures of one size; a masked list makes the pixels of the mask colour transparent.
class CImageList {
public:
    CImageList();
    ~CImageList();
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // Answers the index of the picture, or -1 (also when a list that does not grow is full).
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int GetImageCount() const { return int(m_images.size()); }
    CSize GetImageSize() const { return CSize(m_cx, m_cy); }
    // The picture as added, with its mask applied (transparent pixels carry no alpha).
    const QImage* Image(int index) const;

private:
    int m_cx = 0, m_cy = 0;
    UINT m_flags = 0;
    int m_capacity = 0;
    int m_grow = 0;
    std::vector<std::unique_ptr<QImage>> m_images;
};

// ---- list view ----
inline constexpr DWORD LVS_SMALLICON = 0x0002;
inline constexpr DWORD LVS_SINGLESEL = 0x0004;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
inline constexpr int LVSIL_SMALL = 1;
inline constexpr UINT LVNI_ALL = 0x0000;
inline constexpr UINT LVNI_SELECTED = 0x0002;
inline constexpr UINT LVIS_SELECTED = 0x0002;

struct LVITEM {
    int iItem = 0;
    const char* pszText = nullptr;
    int iImage = -1;
    UINT state = 0;
};

inline constexpr UINT LVM_GETITEMCOUNT = 0x1004;
inline constexpr UINT LVM_SETIMAGELIST = 0x1003; // wParam: LVSIL_SMALL, lParam: CImageList*
inline constexpr UINT LVM_INSERTITEM = 0x1007;   // lParam: LVITEM*; answers the index
inline constexpr UINT LVM_GETNEXTITEM = 0x100C;  // wParam: start (-1: from the top), lParam: LVNI_
inline constexpr UINT LVM_SETITEMSTATE = 0x102B; // wParam: item (-1: all), lParam: LVITEM* (state)
inline constexpr UINT LVM_GETITEMTEXT = 0x102D;  // wParam: item, lParam: CString*
inline constexpr UINT LVM_GETITEMIMAGE = 0x10FF; // wParam: item; answers the picture or -1

class CListCtrl : public CWnd {
public:
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    int InsertItem(int nItem, const char* lpszItem, int nImage);
    int GetItemCount() const;
    CString GetItemText(int nItem, int nSubItem = 0) const;
    int GetItemImage(int nItem) const;
    // The next item after nItem (-1: from the top) with the flags; -1 when there is none.
    int GetNextItem(int nItem, int nFlags) const;
    // LVIS_SELECTED in nState selects the item (the others lose the selection); sends nothing.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
};
