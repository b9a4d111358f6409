#pragma once
// The fleet air-mission dialog (template 165, "編成"): ship by ship the player picks how many
// aircraft of each of its five slots fly and on which loadout, watching the ship's fuel, the
// group of at most four (type, loadout) pairs, its range and, for an interception or a
// counter-attack, the level that caps the aircraft. Painted on "orgback2.bmp"
// (AirOrganizeForceLayout.h); its rules live in CAirOrganizeForceRules, its pictures come from
// CAirMissionPainter. OK hands the organiser to the caller; Cancel deletes it.
#include <memory>

#include "air/AirOrganizeForce.h"
#include "airops/AirMissionPainter.h"
#include "airops/AirOrganizeForceRules.h"
#include "model/Picture24.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"
#include "shell/LoadFields.h"
#include "shell/PopupFrameKinds.h"

class CAirForce;
class CAirOrganize;
class CResponseLevel;
class CTF;

// Runs the dialog modally over the fleet for the mission. resume: an organisation handed back
// (its mission code stands), or null. raid: the arriving group of an interception; counterLevel:
// the level of a counter-attack; else null. Returns the filled organiser on OK, null on Cancel
// (resume then deleted).
std::unique_ptr<CAirOrganizeForce> RunAirOrganizeForceDialog(CWnd* parent, CTF* fleet, int mission,
                                                             std::unique_ptr<CAirOrganizeForce> resume,
                                                             CAirForce* raid, CResponseLevel* counterLevel);
// The same for the frame's air orders, which hold any organiser: a resume that is not a fleet's
// is dropped and a new mission starts.
std::unique_ptr<CAirOrganize> RunAirOrganizeForceDialog(CWnd* parent, CTF* fleet, int mission,
                                                        std::unique_ptr<CAirOrganize> resume);

class CAirOrganizeForceDlg : public CDialog {
    DECLARE_DYNAMIC(CAirOrganizeForceDlg)
public:
    explicit CAirOrganizeForceDlg(CWnd* parent = nullptr);
    ~CAirOrganizeForceDlg() override;

    BOOL OnInitDialog() override;
    // After IDOK: the organiser, which the caller then owns.
    std::unique_ptr<CAirOrganizeForce> TakeOrganizer();

    // Set before DoModal.
    CTF* m_pFleet = nullptr;
    int m_nMission = 0;
    std::unique_ptr<CAirOrganizeForce> m_pOrganizer;
    CAirForce* m_pRaid = nullptr;
    CResponseLevel* m_pCounterLevel = nullptr;

    // For tests.
    CAirOrganizeForceRules* GetRules() const { return m_pRules.get(); }
    CNumberEdit* GetCountEdit(int slot) const;
    CLoadFields& GetFields() { return m_fields; }
    CHoverListBox& GetShipList() { return m_list; }
    const CPicture24& GetBackground() const { return m_back; }
    const CString& GetMarkerText(int slot) const { return m_slotMarkerText[slot]; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void DrawLevelPanel();
    // The slot rows of the selected ship: shown or covered, loadout buttons, markers, fields.
    void FillRows();
    void FillGroupRows();
    void SelectShip(int ship);
    void ApplyCount(int slot, int value);
    // Everything that follows a change of the organisation.
    void Redraw();
    void UpdateHover(CPoint point);
    void OpenDataFrame(PopupKind kind, CObject* object);

    std::unique_ptr<CAirOrganizeForceRules> m_pRules;
    CAirMissionPainter m_painter;
    CPicture24 m_back;       // the face with everything drawn into it
    CBitmap m_backBitmap;    // m_back for the screen, made again when m_back changed
    unsigned m_backMade = 0; // m_back's change count when m_backBitmap was made
    CHoverListBox m_list;
    CLoadFields m_fields;
    CString m_strFleetName;
    CString m_slotMarkerText[AirOrganizeForceLayout::kSlotRows];
    CString m_groupMarkerText[AirOrganizeForceLayout::kGroupRows];
    int m_nMenuShip = -1;
};
