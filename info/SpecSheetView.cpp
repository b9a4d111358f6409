#include "info/SpecSheetView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "info/ClassHistoryWnd.h"
#include "info/InfoFrame.h"
#include "info/InfoViewHelpers.h"
#include "model/AppHelpers.h"
#include "model/DibOps.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNAMIC(CSpecSheetView, CView)

namespace {

int PictureHeight(const BITMAPINFOHEADER* header) { return header ? std::abs(header->biHeight) : 0; }

} // namespace

CSpecSheetView::CSpecSheetView(const SpecSheetLayout::Pictures& pictures, const char* textFile)
    : m_pictures(pictures), m_pszTextFile(textFile) {}

CSpecSheetView::~CSpecSheetView() {
    FreeAndNull(&m_pHeader);
    FreeAndNull(&m_pBits);
}

int CSpecSheetView::GetPictureHeight() const { return PictureHeight(m_pHeader); }

BOOL CSpecSheetView::PreCreateWindow(CREATESTRUCT& cs) {
    AddClipChildrenStyle(cs);
    AddClientEdgeStyle(cs);
    return CView::PreCreateWindow(cs);
}

void CSpecSheetView::BuildPicture() {
    const CString backgroundPath = MakeAppPath(m_pictures.background);
    // Reading into the blocks already held puts the plain background back under the next picture.
    if (m_pHeader) {
        if (!LoadBitmapFileInto(m_pHeader, m_pBits, backgroundPath)) {
            FreeAndNull(&m_pHeader);
            FreeAndNull(&m_pBits);
        }
    }
    if (!m_pHeader) LoadBitmapFile(&m_pHeader, &m_pBits, backgroundPath);

    char name[64];
    std::snprintf(name, sizeof name, m_pictures.picture, GetPictureNumber());
    BITMAPINFOHEADER* pictureHeader = nullptr;
    BYTE* pictureBits = nullptr;
    if (!LoadBitmapFile(&pictureHeader, &pictureBits, MakeAppPath(name)))
        LoadBitmapFile(&pictureHeader, &pictureBits, MakeAppPath(m_pictures.fallback));
    // Only 24-bit pictures are composed; what lies outside the background is cut off.
    if (m_pHeader && pictureHeader && m_pHeader->biBitCount == 24 && pictureHeader->biBitCount == 24) {
        const int width = std::min<int>(pictureHeader->biWidth, m_pHeader->biWidth);
        const int height = std::min(PictureHeight(pictureHeader), PictureHeight(m_pHeader));
        if (width > 0 && height > 0)
            CopyDibRectKeyedFrom(pictureHeader, m_pHeader, pictureBits, m_pBits, CPoint(0, 0),
                                 CRect(0, 0, width, height), SpecSheetLayout::kKeyColor);
    }
    FreeAndNull(&pictureHeader);
    FreeAndNull(&pictureBits);
}

void CSpecSheetView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    BuildPicture();
    CRect textRect;
    GetClientRect(&textRect);
    textRect.top += GetPictureHeight();
    m_pHistoryWnd = new CClassHistoryWnd;
    if (m_pszTextFile) m_pHistoryWnd->m_strFileName = m_pszTextFile;
    // A window that failed on its way up has deleted itself with it.
    if (!m_pHistoryWnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, textRect, this, kHistoryWndId))
        m_pHistoryWnd = nullptr;
    if (m_pHistoryWnd) m_pHistoryWnd->SetSection(GetHistorySection());
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(GetTriggerMessage(), kTriggerFramePlaced, 0);
    m_bInitialized = TRUE;
    if (m_pHistoryWnd) m_pHistoryWnd->SetFocus();
}

void CSpecSheetView::ShowNewObject() {
    BuildPicture();
    if (m_pHistoryWnd) m_pHistoryWnd->SetSection(GetHistorySection());
    Invalidate(TRUE);
}

void CSpecSheetView::OnDraw(CDC* dc) {
    if (!m_pHeader) return;
    const int height = GetPictureHeight();
    dc->SetDIBitsToDevice(0, 0, static_cast<DWORD>(m_pHeader->biWidth), static_cast<DWORD>(height), 0, 0, 0,
                          static_cast<UINT>(height), m_pBits, reinterpret_cast<const BITMAPINFO*>(m_pHeader),
                          DIB_RGB_COLORS);
}

BOOL CSpecSheetView::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    const int width = m_pHeader ? static_cast<int>(m_pHeader->biWidth) : 0;
    const int height = GetPictureHeight();
    const COLORREF black = RGB(0, 0, 0);
    // Right of the picture, then everything below it.
    if (client.right > width) dc->FillSolidRect(CRect(width, 0, client.right, std::min(height, client.bottom)), black);
    if (client.bottom > height) dc->FillSolidRect(CRect(0, height, client.right, client.bottom), black);
    return TRUE;
}

void CSpecSheetView::OnSize(UINT type, int cx, int cy) {
    CView::OnSize(type, cx, cy);
    if (m_bInitialized && m_pHistoryWnd)
        m_pHistoryWnd->SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, cx, cy - GetPictureHeight(),
                                    SWP_NOMOVE | SWP_NOZORDER);
}

void CSpecSheetView::OnSetFocus(CWnd* oldWnd) {
    CView::OnSetFocus(oldWnd);
    // The text window takes the wheel only while it has the focus.
    if (m_pHistoryWnd) m_pHistoryWnd->SetFocus();
}

void CSpecSheetView::OnContextMenu(CWnd* wnd, CPoint point) { CloseFrameOnRightClick(*this, wnd, point); }
