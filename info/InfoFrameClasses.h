#pragma once
// The nineteen information frame kinds. Each class has its own remembered rectangle and its own
// style; everything else is the information frame's.
#include "info/InfoFrame.h"

// Data sheets: one object each, placed centred the first time.
class CAirDataFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CAirDataFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

// Refreshes its sheet whenever it is activated or left.
class CBaseDataFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CBaseDataFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CClassDataFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CClassDataFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

// Never remembers its place, has no size limit and keeps its maximise box: it opens centred
// every time.
class CCorpsDataFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CCorpsDataFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CShipDataFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CShipDataFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

// The fleet and the submarine-force sheet (mode 0 and 1, told by the title at creation): a rectangle
// per mode, never recorded, so it opens centred every time; it refreshes whenever it is activated.
class CForceDataFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CForceDataFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    int m_nMode = 0;
};

// Overviews and position lists (800 x 500 and the caption).
class CAirListFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CAirListFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CAirPositionListFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CAirPositionListFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CBaseListFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CBaseListFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CClassListFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CClassListFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CClassPositionListFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CClassPositionListFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CCorpsListFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CCorpsListFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CCorpsPositionListFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CCorpsPositionListFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CShipListFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CShipListFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CStockListFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CStockListFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

// The fleet and the submarine-force overviews: one class, so one rectangle for both.
class CTFListFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CTFListFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

// History sheets: the window system's first place and size, resizable down to 300 x 300.
class CAirSpecFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CAirSpecFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CClassSpecFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CClassSpecFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

class CTankSpecFrame : public CInfoFrame {
    DECLARE_DYNCREATE(CTankSpecFrame)
public:
    const InfoFrameStyle& GetStyle() const override;
    CRect& LastWindowRect() override;
};

// Every kind back to "never placed", as at the start of the program.
void ForgetInfoFramePlaces();
