/*
 * Gives tests a constant dialog template and a CDialog subclass whose behaviour is set through
 * public fields. The overrides count or record a call, consult the test's flags and callbacks, and
 * then pass the call to the base class or hold it back. Flags and callbacks are read when the call
 * comes, so anything meant for initialisation has to be in place before the dialog is created.
 */
#pragma once
// A dialog template with one of every button and static kind, and a dialog that records what
// reaches it, for the dialog, control, data-exchange and message-box tests.
#include <functional>
#include <utility>
#include <vector>

#include "platform/ControlDefs.h"
#include "platform/Dialog.h"
#include "platform/ResourceTypes.h"

namespace dlgtest {

enum : UINT {
    kApply = 1001,
    kCheck = 1002,
    kThree = 1003,
    kGroupBox = 1010,
    // The three radio ids are consecutive, as calls that name a group by its first and last id
    // need; the group ends at kLabel, the next item with WS_GROUP.
    kRadioX = 1011,
    kRadioY = 1012,
    kRadioZ = 1013,
    kLabel = 1020,
    kTarget = 1021,
    kIcon = 1022,
    kFrame = 1023,
    kOwnerDraw = 1024,
    kDisabled = 1025,
};
constexpr UINT kEveryControlId = 9001;
// Has to agree with the "#1527" text of the kIcon item: Win32 reads a leading '#' as a resource
// given by its decimal number.
constexpr UINT kIconResource = 1527;

// Tab order: Apply, Check, Three, the radio group, Target, the owner-drawn button, OK, Cancel
// (the disabled button is skipped).
inline constexpr DialogItem kEveryControlItems[] = {
    {kApply, WC_BUTTON, "&Apply", BS_PUSHBUTTON | WS_TABSTOP, 0, {4, 4, 50, 14}},
    {kCheck, WC_BUTTON, "&Check", BS_AUTOCHECKBOX | WS_TABSTOP, 0, {4, 22, 60, 10}},
    {kThree, WC_BUTTON, "T&hree", BS_AUTO3STATE | WS_TABSTOP, 0, {4, 34, 60, 10}},
    {kGroupBox, WC_BUTTON, "&Group", BS_GROUPBOX, 0, {70, 2, 80, 50}},
    {kRadioX, WC_BUTTON, "&Xray", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, {76, 12, 60, 10}},
    {kRadioY, WC_BUTTON, "&Yankee", BS_AUTORADIOBUTTON, 0, {76, 24, 60, 10}},
    {kRadioZ, WC_BUTTON, "&Zulu", BS_AUTORADIOBUTTON, 0, {76, 36, 60, 10}},
    {kLabel, WC_STATIC, "&Label", SS_LEFT | WS_GROUP, 0, {4, 56, 40, 8}},
    {kTarget, WC_BUTTON, "Target", BS_PUSHBUTTON | WS_TABSTOP, 0, {48, 54, 50, 14}},
    {kIcon, WC_STATIC, "#1527", SS_ICON | SS_NOTIFY, 0, {160, 4, 0, 0}},
    {kFrame, WC_STATIC, nullptr, SS_ETCHEDFRAME, 0, {160, 40, 30, 20}},
    {kOwnerDraw, WC_BUTTON, "picture", BS_OWNERDRAW | WS_TABSTOP, 0, {4, 74, 40, 14}},
    {kDisabled, WC_BUTTON, "Off", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 0, {48, 74, 40, 14}},
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {100, 96, 50, 14}},
    {IDCANCEL, WC_BUTTON, "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 0, {154, 96, 50, 14}},
};
inline constexpr DialogTemplate kEveryControl{kEveryControlId,
                                              {0, 0, 210, 116},
                                              "ＭＳ ゴシック",
                                              9,
                                              "Every control",
                                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                              0,
                                              kEveryControlItems};

using Commands = std::vector<std::pair<int, int>>; // id, notification code

// Records the commands (before the base class sees them) and OnOK / OnCancel calls; can ignore
// Enter and Esc, answer colours and draw the owner-drawn button.
class CRecordingDialog : public CDialog {
public:
    explicit CRecordingDialog(UINT templateId = kEveryControlId, CWnd* parent = nullptr)
        : CDialog(templateId, parent) {}

    Commands m_commands;
    int m_okCalls = 0;
    int m_cancelCalls = 0;
    bool m_ignoreCancel = false;
    bool m_ignoreOk = false;
    bool m_initResult = TRUE;
    std::function<void(CDialog*)> m_onInit;
    std::function<void(DRAWITEMSTRUCT*)> m_onDrawItem;
    std::function<HBRUSH(CDC*, CWnd*, UINT)> m_onCtlColor;
    std::function<void(CDataExchange*)> m_exchange;

    void Clear() { m_commands.clear(); }

protected:
    // The callback comes after the base class, so the standard set-up cannot overwrite what it
    // does.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (m_onInit) m_onInit(this);
        return m_initResult;
    }
    // A click on Apply is kept as {1001, 0}, since BN_CLICKED is 0. Recording first keeps even a
    // command that closes the dialog.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        m_commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
    void OnOK() override {
        ++m_okCalls;
        if (!m_ignoreOk) CDialog::OnOK();
    }
    void OnCancel() override {
        ++m_cancelCalls;
        if (!m_ignoreCancel) CDialog::OnCancel();
    }
    // A callback replaces the base class's drawing altogether and can find the control's id in the
    // structure.
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override {
        if (m_onDrawItem) {
            m_onDrawItem(drawItem);
            return;
        }
        CDialog::OnDrawItem(id, drawItem);
    }
    // The base class is asked even when a callback is set, so its changes to the device context
    // come first and the callback can override them; its brush is then dropped.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override {
        HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlType);
        return m_onCtlColor ? m_onCtlColor(dc, wnd, ctlType) : brush;
    }
    // Serves both directions; the callback can tell them apart by m_bSaveAndValidate.
    void DoDataExchange(CDataExchange* dx) override {
        if (m_exchange) m_exchange(dx);
    }
};

} // namespace dlgtest
