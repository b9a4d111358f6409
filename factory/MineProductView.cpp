#include "factory/MineProductView.h"

#include "document/TamrelDoc.h"
#include "factory/ProductionLayout.h"
#include "industry/MiningRules.h"
#include "model/Base.h"
#include "platform/DC.h"

IMPLEMENT_DYNCREATE(CMineProductView, CProductionListView)

using namespace ProductionLayout;

namespace {

constexpr COLORREF kRowText = RGB(255, 255, 255);
constexpr COLORREF kSelectedRowText = RGB(0, 255, 0);
constexpr UINT kMiningAligns[] = {DT_LEFT, DT_LEFT, DT_LEFT, DT_RIGHT, DT_RIGHT, DT_RIGHT};

} // namespace

CMineProductView::CMineProductView() = default;

CMineProductView::~CMineProductView() = default;

void CMineProductView::OnInitialUpdate() {
    CProductionListView::OnInitialUpdate();
    Open(kMiningPicture, kMiningListId, kMiningList,
         {{MaterialChart::kCrudeOil, RGB(255, 0, 0)},
          {MaterialChart::kIronOre, RGB(0, 0, 255)},
          {MaterialChart::kBauxite, RGB(0, 255, 0)}});
}

void CMineProductView::CollectBases(CTamrelDoc& doc, CBaseArray& bases) { doc.CollectMiningBases(&bases); }

std::vector<CString> CMineProductView::GetRowTexts(int row) const {
    CBase* base = BaseOfRow(row);
    if (!base) return {};
    std::vector<CString> texts(6);
    base->GetRegionName(texts[0]);
    texts[1] = base->GetDisplayName();
    base->GetResourceName(texts[2]);
    base->FormatMiningScale(texts[3]);
    base->FormatPublicOrder(texts[4]);
    texts[5].Format("%d", MiningOutput(*base));
    return texts;
}

void CMineProductView::DrawRow(CDC& dc, const CRect& rect, int row, bool selected) {
    dc.SetTextColor(selected ? kSelectedRowText : kRowText);
    const std::vector<CString> texts = GetRowTexts(row);
    int left = kMiningColumnStart;
    for (size_t i = 0; i < texts.size(); ++i) {
        FittedCell(dc, texts[i], rect, left, kMiningColumns[i], kMiningAligns[i]);
        left += kMiningColumns[i] + kMiningColumnGap;
    }
}

void CMineProductView::ApplyStep() { ApplyMining(GetBases()); }
