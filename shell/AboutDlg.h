#pragma once
// The about box: the program's title and version, the notices, and an icon that counts clicks.
#include "platform/Dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    // Every click counts, over every opening of the box; the 73rd toggles developer mode.
    afx_msg void OnIconClick();

protected:
    DECLARE_COMMAND_MAP()
};
