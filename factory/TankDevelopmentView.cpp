/*
 * Supplies the shared development-lines screen with the land-weapon texts, picture names and
 * following step, and with a lines object made from the document's corps array and tank priority.
 */
#include "factory/TankDevelopmentView.h"

#include "document/TamrelDoc.h"
#include "factory/DevelopmentLinesLayout.h"
#include "industry/CorpsDevelopment.h"

IMPLEMENT_DYNCREATE(CTankDevelopmentView, CDevelopmentLinesView)

namespace {

constexpr DevelopmentScreenTexts kTankScreen{
    DevelopmentLinesLayout::kTankPicture,
    DevelopmentLinesLayout::kTankSymbol,
    46,
    47,
    "試作車完成",
    "試作車完成",
    "%s試作車完成",
    "試作車が完成していません",
    TurnStep::ClassDevelopment,
};

} // namespace

CTankDevelopmentView::CTankDevelopmentView() : CDevelopmentLinesView(kTankScreen) {}

// The traits type fits the shared template to corps; the base class sees only the
// IDevelopmentLines interface.
std::unique_ptr<IDevelopmentLines> CTankDevelopmentView::MakeLines(CTamrelDoc& doc) {
    return std::make_unique<CDevelopmentLinesOf<CorpsDevelopmentTraits>>(doc.m_CorpsArray,
                                                                           doc.m_SinarioHeader.m_nTankDevelopmentPriority);
}
