#pragma once
// The title screen: the first screen the player sees, the view class of the document template.
// Its first set-up in the process finishes the main frame's start-up (the frame learns its title
// view, takes its 800 x 519 client size and starts the music). The player leaves it through the
// File menu or ends the game with a right click.
#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "resources/ResourceIds.h"

class CTamrelView : public CView {
    DECLARE_DYNCREATE(CTamrelView)
public:
    CTamrelView();
    ~CTamrelView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // Set once the first set-up of a title view has run in this process; later title views (back
    // from the save-slot screen) only switch the menu and load their picture.
    static int s_bFirstSetupDone;

    // The title picture, made from its file when the view loads it and painted as it is ever
    // after; not created while the file is missing or unreadable.
    const CBitmap& TitlePicture() const { return m_titlePicture; }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    // ID_CLIMATE_MAP "気候帯マップ表示": offered on the title screen too; the ground map of climate zones
    // is chosen for the map that comes next.
    afx_msg void OnClimateMapCommand();
    afx_msg void OnUpdateClimateMapCommand(CCmdUI* cmdUI);
    DECLARE_COMMAND_MAP()

private:
    CBitmap m_titlePicture;
};
