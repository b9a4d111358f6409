#pragma once
// What the dialogs that move land units between a base and a fleet's first two cargo slots share
// (the landing force and boarding a fleet in retreat): the picture, the list of the fleet's ships
// (white rows on black, the selected ship's in green), the selected ship's number fields with
// their calculator, OK and Enter in the list accepting, Esc cancelling, and the drawing of the
// selected ship's cargo slots.
#include "model/ShipArray.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"
#include "shell/LoadFields.h"

class CCarryList;
class CPictureCanvas;
class CShip;

class CShipCargoDlg : public CDialog {
    DECLARE_DYNAMIC(CShipCargoDlg)
public:
    ~CShipCargoDlg() override;

    // A field's or the calculator's request for the selected ship (-1 for the most it may take).
    virtual void ApplyValue(int id, int value) = 0;
    // A ship of the list becomes the selected one.
    virtual void SelectShip(int index) = 0;

    // For tests.
    CLoadFields& GetFields() { return m_fields; }
    CHoverListBox& GetList() { return m_list; }

protected:
    // The ship list has the id given and its rows the font.
    CShipCargoDlg(UINT templateId, CWnd* parent, UINT shipListId, CFont& rowFont);

    // OK, or Enter in the ship list.
    virtual void Accept() = 0;
    // Esc, Cancel or the right click that closes.
    virtual void Cancel() = 0;
    // Row `row` of the ship list.
    virtual void DrawShipRow(CDC& dc, const CRect& rect, int row) const = 0;

    // A ship row over its black ground: name, class, damage and cargo; only the ground without a ship.
    void DrawShipCells(CDC& dc, const CRect& rect, const CShip* ship, const CCarryList* cargo, bool selected) const;
    // The names and amounts of the first `rows` slots of cargo.
    static void DrawCargoSlots(CDC& dc, const CCarryList& cargo, int rows, CRect (*nameCell)(int),
                               CRect (*amountCell)(int));
    // The data buttons of the first `rows` slots: erased for an empty slot, the plain face for a
    // land-weapon type, materialFace for a material.
    static void PaintCargoButtons(CPictureCanvas& paint, const CCarryList& cargo, int rows, CRect (*button)(int),
                                  CPoint plainFace, CPoint materialFace);

    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    static constexpr COLORREF kTextColor = RGB(255, 255, 255);
    static constexpr COLORREF kTextGround = RGB(0, 0, 0);

    CShipArray m_ships;
    CLoadFields m_fields;
    CHoverListBox m_list;
    CBitmap m_picture;

private:
    UINT m_nShipListId;
    CFont* m_pRowFont;
};
