#pragma once
// The land-weapon development screen (the TankDevelopment step, then ClassDevelopment): the lines 主力戦車, 自走砲 and その他,
// each type announced at its prototype and at its completion.
#include "factory/DevelopmentLinesView.h"

class CTankDevelopmentView : public CDevelopmentLinesView {
    DECLARE_DYNCREATE(CTankDevelopmentView)
public:
    CTankDevelopmentView();

protected:
    std::unique_ptr<IDevelopmentLines> MakeLines(CTamrelDoc& doc) override;
};
