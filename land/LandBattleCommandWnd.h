#pragma once
// The land battle's command pop-up: the column of command buttons the screen opens over the
// player's command picture. A refused command shows greyed; the mouse over a row posts
// kTriggerLandBattleHelp with the row's help text (0 when it leaves the rows), and a click on an
// available row posts kTriggerLandBattleHelp (0) and kTriggerLandBattleCommand with the command
// to the screen, which then destroys the window. A missing picture leaves the rows blank at
// their size and the commands still work.
#include <optional>

#include "land/LandBattleCommandRules.h"
#include "platform/GdiObjects.h"
#include "platform/Wnd.h"

class ILandBattleCommandAvailability;

class CLandBattleCommandWnd : public CWnd {
public:
    static constexpr UINT kId = 1000;

    CLandBattleCommandWnd() = default;
    ~CLandBattleCommandWnd() override = default;

    // Set before Create: attack (0) or defence (1) commands, the command picture in the parent's
    // client coordinates, the command chosen so far and the round's availability (not owned).
    int m_nMode = CLandBattleCommandRules::kAttackMode;
    CRect m_rcAnchor;
    int m_nCurrentCommand = 0;
    const ILandBattleCommandAvailability* m_pAvailability = nullptr;

    // The visible child of the screen; it places itself over the anchor and moves the mouse onto it.
    BOOL Create(CWnd* parent);

    const CLandBattleCommandRules* Rules() const { return m_rules ? &*m_rules : nullptr; }
    int HoveredRow() const { return m_nHover; }
    bool HasPicture() const { return m_picture.GetSafeHandle() != nullptr; }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnNcPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    void UpdateHover(CPoint point);
    void InvalidateRow(int row);
    void PostToParent(int code, int value);
    void Release();

    std::optional<CLandBattleCommandRules> m_rules;
    CBitmap m_picture;
    int m_nHover = -1;
    bool m_bCapture = false;
};
