#pragma once
// The base air-mission dialog (template 161, "編成"): the player picks how many aircraft of each
// type at the base fly a mission and on which loadout, watching the fuel, ammunition, range and,
// for an interception, the raid's response level. Painted on "orgback1.bmp"
// (AirOrganizeBaseLayout.h); its rules live in CAirOrganizeBaseRules, its pictures come from
// CAirMissionPainter. OK hands the organiser to the caller; Cancel deletes it.
#include <memory>

#include "air/AirOrganizeBase.h"
#include "airops/AirMissionPainter.h"
#include "airops/AirOrganizeBaseRules.h"
#include "model/Picture24.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CAirForce;
class CAirOrganize;
class CBase;
class CCalcWnd;
class CNumberEdit;

// Runs the dialog modally over the base for the mission. reopen: the organiser of a mission
// being re-opened (its cargo and troops are dropped, its mission code stands), or null for a new
// one. raid: the arriving enemy group of an interception (missions 5-8), else null. Returns the
// filled organiser on OK, null on Cancel (reopen then deleted) and after the patrol button.
std::unique_ptr<CAirOrganizeBase> RunAirOrganizeBaseDialog(CWnd* parent, CBase* base, int mission,
                                                           std::unique_ptr<CAirOrganizeBase> reopen,
                                                           CAirForce* raid);
// The same for the frame's air orders, which hold any organiser: no raid; a reopen that is not a
// base's is dropped and a new mission starts.
std::unique_ptr<CAirOrganize> RunAirOrganizeBaseDialog(CWnd* parent, CBase* base, int mission,
                                                       std::unique_ptr<CAirOrganize> reopen);

class CAirOrganizeBaseDlg : public CDialog {
    DECLARE_DYNAMIC(CAirOrganizeBaseDlg)
public:
    explicit CAirOrganizeBaseDlg(CWnd* parent = nullptr);
    ~CAirOrganizeBaseDlg() override;

    BOOL OnInitDialog() override;
    // After IDOK: the organiser, which the caller then owns.
    std::unique_ptr<CAirOrganizeBase> TakeOrganizer();

    // Set before DoModal.
    CBase* m_pBase = nullptr;
    int m_nMission = 0;
    std::unique_ptr<CAirOrganizeBase> m_pOrganizer;
    CAirForce* m_pRaid = nullptr;

    // For tests.
    CAirOrganizeBaseRules* GetRules() const { return m_pRules.get(); }
    CNumberEdit* GetCountEdit(int slot) const;
    CCalcWnd* GetCalculator() const { return m_pCalc; }
    const CPicture24& GetBackground() const { return m_back; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateCountEdits();
    // The rows as the rules stand: texts, fields, loadout cells and buttons.
    void FillRows();
    void FillRow(int slot);
    void ShowCounts();
    void OpenCalculator(CNumberEdit* edit);
    void CloseCalculator();
    void ApplyCount(int slot, int requested);
    // The loadout switched, and switched back after a message when the base lacks the ammunition.
    void ToggleLoadout(int slot);
    // False when the new loadout needs more ammunition than the base holds.
    bool SwitchAndRedraw(int slot);
    void Finish();
    void RegisterPatrol();
    void UpdateHover(CPoint point);
    void Click(UINT flags, CPoint point);
    void Repaint();

    std::unique_ptr<CAirOrganizeBaseRules> m_pRules;
    CAirMissionPainter m_painter;
    CPicture24 m_back;       // the face with everything drawn into it
    CBitmap m_backBitmap;    // m_back for the screen, made again when m_back changed
    unsigned m_backMade = 0; // m_back's change count when m_backBitmap was made
    std::unique_ptr<CNumberEdit> m_edits[AirOrganizeBaseLayout::kRows];
    CCalcWnd* m_pCalc = nullptr; // deletes itself when destroyed
    // What the calculator held when it closed: its value may be reported after it went.
    int m_lastCalcValue = 0;
    int m_lastCalcTarget = 0;
};
