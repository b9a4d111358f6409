#pragma once
// The ship-class development screen (the ClassDevelopment step, then Mining): Japan's classes in three lines, each
// announced at its basic design and at its completion.
#include "factory/DevelopmentLinesView.h"

class CClassDevelopmentView : public CDevelopmentLinesView {
    DECLARE_DYNCREATE(CClassDevelopmentView)
public:
    CClassDevelopmentView();

protected:
    std::unique_ptr<IDevelopmentLines> MakeLines(CTamrelDoc& doc) override;
};
