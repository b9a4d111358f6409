#pragma once
// What the picture dialogs with number fields (CLoadFields) and OK and Cancel drawn on the picture
// share: the picture and the fields, the two buttons' light, the fields' texts white on black,
// no background erase (the paint covers the client area), a right click closing like Cancel, and
// the calculator closed with the dialog.
#include <string>

#include "platform/ControlDefs.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/ResourceTypes.h"
#include "platform/WinTypes.h"
#include "shell/LoadFields.h"

// The template's own OK and Cancel, which the picture covers.
inline constexpr DialogItem kLoadFieldsDlgButtons[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
// A modal, centred template of the size with the caption and those two buttons.
constexpr DialogTemplate LoadFieldsDlgTemplate(UINT id, DluRect rect, const char* caption) {
    return DialogTemplate{id,      rect, "ＭＳ ゴシック", 9,
                          caption, DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                          0,       kLoadFieldsDlgButtons};
}

class CLoadFieldsDlg : public CDialog {
    DECLARE_DYNAMIC(CLoadFieldsDlg)
public:
    ~CLoadFieldsDlg() override;

    CLoadFields& GetFields() { return m_fields; }

protected:
    static constexpr COLORREF kTextColor = RGB(255, 255, 255);
    static constexpr COLORREF kTextGround = RGB(0, 0, 0);

    CLoadFieldsDlg(const DialogTemplate& dialog, CWnd* parent);

    // What a field shows for a maximum request.
    static constexpr const char* kMaximumText = "最大";

    // A typed count: "最大" is CLoadFields::kMaximum, anything else the number it reads as.
    static int ReadTypedCount(const std::string& text);
    // Selects the fields' text (Gothic 14, white on black, opaque); returns the font it replaced.
    static CFont* SelectFieldText(CDC& dc);
    // One line in the rectangle, upright centred, over black filling the whole rectangle.
    static void DrawOpaque(CDC& dc, const CString& text, const CRect& rect, UINT align);

    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;

    CBitmap m_picture;
    CLoadFields m_fields;
    BOOL m_bOkLit = FALSE;
    BOOL m_bCancelLit = FALSE;
};
