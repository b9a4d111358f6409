#pragma once
// The ship data sheet "個艦データ": one ship's class picture, name and whereabouts, its class's
// figures, damage, fuel and range, its four armament slots with the uses left, the aircraft and
// cargo it carries and two steps bars. Its buttons step to the previous and next ship, rename
// the ship, scrap its aircraft, scuttle it (operation phase only) and open the sheet of where it
// lies or of a carried aircraft or land-weapon type. An Allied or neutral ship's fuel, range,
// mounts, markers, aircraft and cargo stay hidden unless the developer's data-free flag is on.
//
// The sheet draws into its own copy of the picture: the top is renewed for every ship, the rows
// and bars only where their look changes.
#include <array>

#include "info/ShipDataLayout.h"
#include "info/StepRepeat.h"
#include "model/Picture24.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"
#include "platform/View.h"
#include "shell/ObjectChangedListener.h"
#include "shell/Seam.h"

class CShip;
class CTamrelDoc;

class CShipDataView : public CView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CShipDataView)
public:
    CShipDataView();
    ~CShipDataView() override;

    // Ignored while a dialog or prompt of the sheet is open.
    void SetShip(CShip* ship);
    // The ship is leaving the game: when it is the one shown, the sheet lets go of it and closes.
    void OnShipRemoved(CObject* ship);
    // The frame's broadcast: a ship that leaves the game.
    void OnObjectChanged(int kind, CObject* object) override;
    void ShowPreviousShip();
    void ShowNextShip();
    void UpdateTexts();

    // The scrapping of the ship's aircraft, a dialog of another folder installed at start-up.
    using ShipDialogRunner = void (*)(CWnd* parent, CShip& ship);
    static inline Seam<ShipDialogRunner> s_pfnAirScrapDlg{"CShipDataView::s_pfnAirScrapDlg"};

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Set before the set-up: the ship shown (not owned).
    CShip* m_pShip = nullptr;

    // For tests.
    enum Text {
        kTextName,
        kTextLocation,
        kTextAllegiance,
        kTextType,
        kTextClass,
        kTextHull,
        kTextSideArmour,
        kTextDeckArmour,
        kTextDivingDepth,
        kTextSpeeds,
        kTextUpperSteps,
        kTextLowerSteps,
        kTextDamage,
        kTextFlightDeck,
        kTextFuelConsumption,
        kTextFuel,
        kTextRange,
        kTextState,
        kTextAircraftCapacity,
        kTextCargoCapacity,
        kTextCount
    };
    const CString& GetText(Text which) const { return m_astrTexts[which]; }
    const CString& GetWeaponText(int slot) const { return m_astrWeapon[slot]; }
    const CString& GetMountsText(int slot) const { return m_astrMounts[slot]; }
    // Columns 0 name, 1 kind, 2 not moved, 3 moved.
    const CString& GetAirText(int row, int column) const { return m_astrAir[row][column]; }
    // Columns 0 name, 1 amount.
    const CString& GetCargoText(int row, int column) const { return m_astrCargo[row][column]; }
    BOOL IsPreviousUsable() const { return m_bPreviousUsable; }
    BOOL IsNextUsable() const { return m_bNextUsable; }
    BOOL IsRenameUsable() const { return m_bRenameUsable; }
    BOOL IsScrapUsable() const { return m_bScrapUsable; }
    BOOL IsScuttleUsable() const { return m_bScuttleUsable; }
    BOOL IsDialogOpen() const { return m_bDialogOpen; }
    UINT_PTR GetRepeatTimer() const { return m_repeat.Timer(); }
    UINT GetRepeatPeriod() const { return m_repeat.Period(); }
    const CPicture24& GetSheet() const { return m_sheet; }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR idEvent) override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct RowState {
        BOOL open = TRUE;   // the cells are black
        BOOL button = TRUE; // the button's normal face is in the picture
    };

    CTamrelDoc* GetDoc() const;
    bool IsHidden() const;
    bool IsBusy() const;
    bool IsOperationPhase() const;
    void RenewTop();
    void UpdateMarkers();
    void UpdateAirRows();
    void UpdateCargoRows();
    void PaintRow(RowState& state, int look, const CRect& cells, const int* lines, int lineCount, const CRect& button);
    void DrawStepBar(const CRect& bar, int value, int maximum);
    void UpdateFlags();
    void Step(int step);
    void UpdateHover(CPoint point);
    void ClearHover(BOOL& hover, const CRect& rect);
    void Scuttle();
    void Rename();
    void ScrapAircraft();

    BOOL m_bDialogOpen = FALSE;
    CPicture24 m_sheet;
    CBitmap m_sheetBitmap;
    unsigned m_nSheetBitmapChanges = 0;
    CStepRepeat m_repeat{*this};

    BOOL m_bCloseHover = FALSE;
    BOOL m_bPreviousHover = FALSE;
    BOOL m_bNextHover = FALSE;
    BOOL m_bRenameHover = FALSE;
    BOOL m_bScrapHover = FALSE;
    BOOL m_bScuttleHover = FALSE;
    BOOL m_bLocationHover = FALSE;
    int m_nAirHover = -1;
    int m_nCargoHover = -1;

    BOOL m_bPreviousUsable = TRUE;
    BOOL m_bNextUsable = TRUE;
    BOOL m_bRenameUsable = FALSE;
    BOOL m_bScrapUsable = FALSE;
    BOOL m_bScuttleUsable = FALSE;

    std::array<RowState, ShipDataLayout::kAirRows> m_airRows{};
    std::array<RowState, ShipDataLayout::kCargoRows> m_cargoRows{};
    std::array<bool, ShipDataLayout::kCargoRows> m_cargoMaterial{};

    CString m_astrTexts[kTextCount];
    CString m_astrWeapon[ShipDataLayout::kSlotCount];
    CString m_astrMounts[ShipDataLayout::kSlotCount];
    CString m_astrAir[ShipDataLayout::kAirRows][4];
    CString m_astrCargo[ShipDataLayout::kCargoRows][2];
};
