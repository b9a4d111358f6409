#include "factory/ClassDevelopmentView.h"

#include "document/TamrelDoc.h"
#include "factory/DevelopmentLinesLayout.h"
#include "industry/ClassDevelopment.h"

IMPLEMENT_DYNCREATE(CClassDevelopmentView, CDevelopmentLinesView)

namespace {

constexpr DevelopmentScreenTexts kClassScreen{
    DevelopmentLinesLayout::kClassPicture,
    DevelopmentLinesLayout::kClassSymbol,
    48,
    49,
    "基本設計完成",
    "基本設計完成",
    "%s基本設計完成",
    "基本設計が完成していません",
    TurnStep::Mining,
};

} // namespace

CClassDevelopmentView::CClassDevelopmentView() : CDevelopmentLinesView(kClassScreen) {}

std::unique_ptr<IDevelopmentLines> CClassDevelopmentView::MakeLines(CTamrelDoc& doc) {
    return std::make_unique<CDevelopmentLinesOf<ClassDevelopmentTraits>>(doc.m_ClassArray,
                                                                          doc.m_SinarioHeader.m_nClassDevelopmentPriority);
}
