#pragma once
// The battle-history window's frame: a pop-up frame with its own menu bar (the page menu, the
// display modes and the text export) around one CHistoryView. The display mode lives in the
// scenario header, so it is saved with the game and shared by every opening of the window and by
// the export.
#include "resources/ResourceIds.h"
#include "shell/PopupFrame.h"

class CHistoryView;
class CTamrelDoc;

class CHistoryFrame : public CPopupFrame {
    DECLARE_DYNCREATE(CHistoryFrame)
public:
    CHistoryView* GetHistoryView() const;

    // The pop-up kind opens this frame with its view (called once at start-up).
    static void Install();

protected:
    int OnCreate(LPCREATESTRUCT cs) override;

    afx_msg void OnPage(UINT id);
    afx_msg void OnUpdatePage(CCmdUI* cmdUI);
    afx_msg void OnDisplayMode(UINT id);
    afx_msg void OnUpdateDisplayMode(CCmdUI* cmdUI);
    // ID_HISTORY_TEXT_EXPORT "テキストファイルへ出力": to the desktop folder (else the program folder) after the
    // player's Yes, with the main windows disabled and the main frame busy meanwhile.
    afx_msg void OnExportText();
    DECLARE_COMMAND_MAP()

private:
    CTamrelDoc* Document() const;
};
