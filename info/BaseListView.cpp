#include "info/BaseListView.h"

#include <array>
#include <vector>

#include "document/TamrelDoc.h"
#include "info/BaseListRules.h"
#include "model/Base.h"
#include "model/ObjectChangedNotice.h"
#include "platform/DC.h"
#include "shell/FrameAccess.h"
#include "shell/FramePendingNotice.h"
#include "shell/MainFrame.h"

IMPLEMENT_DYNCREATE(CBaseListView, COverviewListView)

int CBaseListView::CurrentPage = 0;

namespace {

constexpr int kBaseListButtonGaps[] = {3, 3, 4, 5, 6};

constexpr OverviewListStyle kBaseListStyle{.controlId = 1262,
                                           .firstHeader = "根拠地名",
                                           .firstHalfCells = 26,
                                           .switchPicture = "switch1.bmp",
                                           .pageCount = BaseList::kPageCount,
                                           .placement = OverviewListPlacement::BelowButtons,
                                           .rightEnd = OverviewRightEnd::ThreePixelsIn,
                                           .escapeKeyCloses = true,
                                           .escapeCharCloses = false,
                                           .buttonGaps = kBaseListButtonGaps};

constexpr COLORREF kBaseListWeakText = RGB(255, 0, 0);
constexpr COLORREF kBaseListText = RGB(255, 255, 255);

UINT BaseListAlign(BaseList::Align align) {
    switch (align) {
    case BaseList::Align::Centre:
        return DT_CENTER;
    case BaseList::Align::Right:
        return DT_RIGHT;
    case BaseList::Align::Left:
        break;
    }
    return DT_LEFT;
}

// The rules' columns of every page in the list's own form, made once.
const std::array<std::vector<OverviewColumn>, BaseList::kPageCount>& BaseListPages() {
    static const auto pages = [] {
        std::array<std::vector<OverviewColumn>, BaseList::kPageCount> made;
        for (int page = 0; page < BaseList::kPageCount; ++page)
            for (const BaseList::Column& column : BaseList::PageColumns(page))
                made[static_cast<size_t>(page)].push_back(
                    {column.header, column.halfCells, 0, BaseListAlign(column.align)});
        return made;
    }();
    return pages;
}

} // namespace

const OverviewListStyle& CBaseListView::GetListStyle() const { return kBaseListStyle; }

std::span<const OverviewColumn> CBaseListView::GetPageColumns(int page) const {
    if (page < 0 || page >= BaseList::kPageCount) return {};
    return BaseListPages()[static_cast<size_t>(page)];
}

void CBaseListView::OnBuildingColumns() {
    if (CTamrelDoc* doc = GetTamrelDoc()) BaseList::PreparePage(*doc, GetPage());
}

void CBaseListView::FillRows() {
    GetList().DeleteAllItems();
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    for (CBase* base : BaseList::OrderRows(*doc, GetPage(), m_nSortColumn))
        AddRow(reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(base)));
}

void CBaseListView::OnColumnClick(int column) {
    if (!BaseList::IsSortColumn(GetPage(), column)) return;
    m_nSortColumn = column;
    FillRows();
}

CBase* CBaseListView::GetRowBase(int row) const { return static_cast<CBase*>(GetRowObject(row)); }

void CBaseListView::FormatCell(int row, int column, CString& text) const {
    text.Empty();
    CBase* base = GetRowBase(row);
    CTamrelDoc* doc = GetTamrelDoc();
    if (base && doc) BaseList::FormatCell(*doc, *base, GetPage(), column, text);
}

COLORREF CBaseListView::GetRowTextColor(int row, BOOL) const {
    const CBase* base = GetRowBase(row);
    return base && BaseList::IsWeakGarrison(*base) ? kBaseListWeakText : kBaseListText;
}

bool CBaseListView::CanOpenBaseData() {
    const CMainFrame* frame = GetMainFrame();
    return BaseList::CanOpenBaseData(frame ? GetFramePendingNotice(*frame) : kPendingNoticeNone);
}

void CBaseListView::OpenRowSheet(int row) {
    CBase* base = GetRowBase(row);
    if (!base || !CanOpenBaseData()) return;
    if (CMainFrame* frame = GetMainFrame()) frame->ShowBaseData(base);
}

void CBaseListView::RedrawBase(const CBase* base) {
    if (!base) return;
    CListCtrl& list = GetList();
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (GetRowObject(row) != static_cast<const CObject*>(base)) continue;
        CRect bounds;
        if (list.GetItemRect(row, &bounds, LVIR_BOUNDS)) list.InvalidateRect(&bounds, FALSE);
        return;
    }
}

void CBaseListView::OnObjectChanged(int kind, CObject* object) {
    if (kind == kObjectChangedBase) RedrawBase(dynamic_cast<const CBase*>(object));
}
