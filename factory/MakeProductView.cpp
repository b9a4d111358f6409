#include "factory/MakeProductView.h"

#include <iterator>

#include "document/TamrelDoc.h"
#include "factory/ProductionLayout.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "platform/DC.h"
#include "shell/MessageDlg.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"

IMPLEMENT_DYNCREATE(CMakeProductView, CProductionListView)

using namespace ProductionLayout;

namespace {

constexpr COLORREF kRowText = RGB(255, 255, 255);
constexpr COLORREF kSelectedRowText = RGB(0, 255, 0);
constexpr COLORREF kRefusedText = RGB(255, 0, 0);
constexpr COLORREF kMarkedCell = RGB(255, 255, 0);
// Columns of kProcessingColumns.
enum Column { Region, Name, Factory, Scale, Civic, Capacity, Gap, Input, Output, Iron, Extension };

} // namespace

CMakeProductView::CMakeProductView() = default;

CMakeProductView::~CMakeProductView() = default;

void CMakeProductView::OnInitialUpdate() {
    CProductionListView::OnInitialUpdate();
    Open(kProcessingPicture, kProcessingListId, kProcessingList,
         {{MaterialChart::kIron, RGB(0, 255, 0)},
          {MaterialChart::kAluminium, RGB(255, 255, 0)},
          {MaterialChart::kFuel, RGB(255, 0, 0)},
          {MaterialChart::kAmmunition, RGB(0, 0, 255)}});
}

void CMakeProductView::CollectBases(CTamrelDoc& doc, CBaseArray& bases) {
    doc.CollectFactoryBases(&bases);
    // The rows are computed once, before the reveal shows them.
    m_rows.clear();
    for (int i = 0; i < bases.GetSize(); ++i)
        m_rows.push_back(MakeProcessingRow(*bases.GetAtOrNull(i), Period(), doc.m_SinarioHeader.m_nSyntheticOilAid));
    m_marks.assign(m_rows.size(), 0);
}

int CMakeProductView::Period() const {
    const CTamrelDoc* doc = Doc();
    CTurnDate date;
    date.SetTurn(doc ? doc->m_SinarioHeader.m_nTurn : 0);
    return date.m_nPeriod;
}

void CMakeProductView::OnRevealed() {
    CProductionListView::OnRevealed();
    if (IsBusy()) return;
    const int period = Period();
    if (period != 1 && period != 6) return;
    CMessageDlg box(this);
    box.m_strCaption = "工場増築";
    box.m_strText = "このターンは工場増築が可能です";
    box.m_nStyle = 0;
    box.m_nDefaultButton = IDOK;
    box.DoModal();
    if (CHoverListBox* list = GetList()) list->SetFocus();
}

const char* CMakeProductView::ExtensionText(const ProcessingRow& row, bool marked) {
    if (row.code != 0) return "不可";
    return marked ? "増築" : "可";
}

void CMakeProductView::DrawRow(CDC& dc, const CRect& rect, int row, bool selected) {
    CBase* base = BaseOfRow(row);
    if (!base || row >= GetRowCount()) return;
    const ProcessingRow& data = GetRow(row);
    int lefts[std::size(kProcessingColumns)];
    int left = kProcessingColumnStart;
    for (size_t i = 0; i < std::size(kProcessingColumns); ++i) {
        lefts[i] = left;
        left += kProcessingColumns[i] + kProcessingColumnGap;
    }
    const auto cell = [&](Column column, const CString& text, UINT align) {
        Cell(dc, text, rect, lefts[column], kProcessingColumns[column], align);
    };
    dc.SetTextColor(selected ? kSelectedRowText : kRowText);
    CString text;
    base->GetRegionName(text);
    cell(Region, text, DT_LEFT);
    cell(Name, base->GetDisplayName(), DT_LEFT);
    base->GetFactoryName(text);
    cell(Factory, text, DT_LEFT);
    text.Format("%d", base->m_nFactoryScale);
    cell(Scale, text, DT_RIGHT);
    base->FormatPublicOrder(text);
    cell(Civic, text, DT_RIGHT);
    text.Format("%d", data.capacity);
    cell(Capacity, text, DT_RIGHT);
    CFont* old = dc.SelectObject(&FontGothic12);
    cell(Input, data.input, DT_LEFT);
    cell(Output, data.produced, DT_LEFT);
    dc.SelectObject(old);
    text.Format("%d", base->GetStock(kMaterialIron, CBase::kBoth));
    cell(Iron, text, DT_RIGHT);
    const bool marked = m_marks[static_cast<size_t>(row)] != 0;
    if (data.code == 0 && marked)
        dc.FillSolidRect(CRect(rect.left + lefts[Extension], rect.top,
                               rect.left + lefts[Extension] + kProcessingColumns[Extension], rect.bottom),
                         kMarkedCell);
    if (data.code != 0 || marked) dc.SetTextColor(kRefusedText);
    cell(Extension, ExtensionText(data, marked), DT_CENTER);
}

void CMakeProductView::UpdateHover(CPoint point) {
    CProductionListView::UpdateHover(point);
    const int row = kProcessingList.PtInRect(point) ? RowAt(point) : -1;
    if (row >= 0 && row < GetRowCount() && GetRow(row).code != 0) SetNotice(GetRow(row).code);
}

void CMakeProductView::OnTrigger(int code, LPARAM lParam) {
    if (code != kTriggerListConfirmed) return CProductionListView::OnTrigger(code, lParam);
    const int row = static_cast<int>(lParam);
    if (!AcceptsInput() || row < 0 || row >= GetRowCount() || GetRow(row).code != 0) return;
    int& mark = m_marks[static_cast<size_t>(row)];
    mark = mark ? 0 : 1;
    if (CHoverListBox* list = GetList()) list->InvalidateItem(row);
}

void CMakeProductView::ApplyStep() {
    if (CTamrelDoc* doc = Doc()) ApplyProcessing(GetBases(), m_marks, doc->m_SinarioHeader.m_nSyntheticOilAid);
}
