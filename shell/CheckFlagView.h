#pragma once
// The developer's check-flag form: one check box per flag. A click stores the box's state into its
// flag at once; nothing is written to the settings file before the program ends.
#include "platform/FormView.h"
#include "platform/Types.h"

class CCheckFlagView : public CFormView {
    DECLARE_DYNCREATE(CCheckFlagView)
public:
    static constexpr UINT kTemplateId = 153;
    // The boxes take the ids 1209 to 1270 except 1226, which is the push button that asks the
    // aircraft development screen to redraw itself with the current flags.
    static constexpr UINT kFirstBox = 1209;
    static constexpr UINT kLastBox = 1270;
    static constexpr UINT kAirDevelopmentRefresh = 1226;
    static constexpr int kBoxCount = 61;
    // TRIGGER code, lParam the runtime class of the view that should redraw.

    CCheckFlagView();

    // The flag a box shows, -1 for an id that is not a box.
    static int FlagOfBox(UINT boxId);
    // The box that shows a flag, 0 for an index without one.
    static UINT BoxOfFlag(int flagIndex);

    void OnInitialUpdate() override;
    // Copies every flag into its box, so the form shows the flags as they are now.
    void LoadFlags();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnCheckBox(UINT boxId);
    afx_msg void OnAirDevelopmentRefresh();
    DECLARE_COMMAND_MAP()

private:
    void CopyFlagsToBoxValues();
    // One value per box, in box id order.
    int m_nCheck[kBoxCount] = {};
};
