/*
 * Implements the image list and the list view's calls. The image list keeps its own converted
 * copies of the pictures. The list view stores no items here: its methods pack their arguments
 * into LVM_ messages, send them through layer::ToControl and cast the answer back.
 */
#include "CommonCtrl.h"

#include <QImage>

#include "LayerImpl.h"
#include "controls/ControlKind.h"

CImageList::CImageList() = default;
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    // Refused arguments leave the existing list untouched.
    if (cx <= 0 || cy <= 0 || nInitial < 0)
        return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_flags = nFlags;
    m_capacity = nInitial;
    m_grow = nGrow;
    m_images.clear();
    return TRUE;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    if (m_cx <= 0 || !pbmImage || !pbmImage->Image() || pbmImage->Image()->isNull())
        return -1;
    // With nInitial 4 and nGrow 2, the fifth picture raises the limit to 6 and the seventh to 8;
    // with nGrow 0 the fifth is refused.
    if (int(m_images.size()) >= m_capacity) {
        if (m_grow <= 0)
            return -1;
        m_capacity += m_grow;
    }
    // Takes just the top-left cell, whatever the bitmap's size. ARGB32 supplies the alpha channel
    // that masking writes.
    QImage picture = pbmImage->Image()->copy(0, 0, m_cx, m_cy).convertToFormat(QImage::Format_ARGB32);
    if (m_flags & ILC_MASK) {
        const QRgb mask = qRgb(GetRValue(crMask), GetGValue(crMask), GetBValue(crMask));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if ((picture.pixel(x, y) & 0xFFFFFF) == (mask & 0xFFFFFF))
                    picture.setPixel(x, y, 0);
    }
    // Each picture has its own allocation, so pointers from Image survive later additions, until
    // Create empties the list.
    m_images.push_back(std::make_unique<QImage>(std::move(picture)));
    return int(m_images.size()) - 1;
}

const QImage* CImageList::Image(int index) const
{
    if (index < 0 || index >= int(m_images.size()))
        return nullptr;
    return m_images[size_t(index)].get();
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    return reinterpret_cast<CImageList*>(
        layer::ToControl(this, LVM_SETIMAGELIST, WPARAM(nImageListType), LPARAM(pImageList), 0));
}

int CListCtrl::InsertItem(int nItem, const char* lpszItem, int nImage)
{
    LVITEM item;
    item.iItem = nItem;
    item.pszText = lpszItem;
    item.iImage = nImage;
    return int(layer::ToControl(this, LVM_INSERTITEM, 0, LPARAM(&item), -1));
}

int CListCtrl::GetItemCount() const { return int(layer::ToControl(this, LVM_GETITEMCOUNT, 0, 0, 0)); }

CString CListCtrl::GetItemText(int nItem, int) const
{
    CString text;
    layer::ToControl(this, LVM_GETITEMTEXT, WPARAM(nItem), LPARAM(&text), 0);
    return text;
}

int CListCtrl::GetItemImage(int nItem) const { return int(layer::ToControl(this, LVM_GETITEMIMAGE, WPARAM(nItem), 0, -1)); }

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    return int(layer::ToControl(this, LVM_GETNEXTITEM, WPARAM(nItem), LPARAM(nFlags), -1));
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM item;
    item.iItem = nItem;
    // Bits outside nMask are dropped: LVIS_SELECTED with a mask of 0 sends state 0.
    item.state = nState & nMask;
    return BOOL(layer::ToControl(this, LVM_SETITEMSTATE, WPARAM(nItem), LPARAM(&item), FALSE));
}
