#pragma once
// What the port dialogs with lists of a force's ships share (the reorganisation, the split and the
// supply at sea): owner-drawn hover lists whose second click on a row reports it, white rows on
// black, the ship menu over a ship's row (its data, or closing the dialog as Esc does), and
// elsewhere the right click of the developer flag closing it.
#include <initializer_list>
#include <utility>

#include "naval/PortPictureDlg.h"

class CHoverListBox;
class CShipArray;
class CTamrelDoc;

class CShipListsDlg : public CPortPictureDlg {
    DECLARE_DYNAMIC(CShipListsDlg)
public:
    ~CShipListsDlg() override;

protected:
    using CPortPictureDlg::CPortPictureDlg;

    // The ships a list of the dialog shows; null for a list of something else.
    virtual const CShipArray* ShipsOf(const CHoverListBox& list) const = 0;

    // The game of the main frame; null without one.
    static CTamrelDoc* FrameDocument();
    // A hover list that reports the second click on a row (kTriggerListClickedAgain).
    void CreateList(CHoverListBox& list, DWORD style, const CRect& rect, UINT id);
    // The list under the client point takes the keyboard.
    void FocusListUnder(CPoint point, std::initializer_list<std::pair<CHoverListBox*, CRect>> lists);
    // The lists' rows changed under a still pointer: the hover follows them.
    static void FollowRowsUnderPointer();

    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;

    static constexpr COLORREF kRowBack = RGB(0, 0, 0);
    static constexpr COLORREF kRowText = RGB(255, 255, 255);
};
