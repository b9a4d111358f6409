#include "shell/AboutDlg.h"

#include "platform/ControlDefs.h"
#include "resources/ResourceIds.h"
#include "shell/TamrelApp.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

// The icon reports a second click inside the double-click time as a double click, not as a
// click: both are clicks here, or quick clicking would count only every other one.
BEGIN_COMMAND_MAP(CAboutDlg, CDialog)
    ON_STN_CLICKED(IDC_ABOUT_ICON, OnIconClick)
    ON_CONTROL(STN_DBLCLK, IDC_ABOUT_ICON, OnIconClick)
END_COMMAND_MAP()

void CAboutDlg::OnIconClick() {
    // The developer's back door; the menu bar shows it at the next menu switch.
    if (++AboutIconClicks == kAboutClicksToToggle) {
        DeveloperMode = !DeveloperMode;
        AboutIconClicks = 0;
    }
}
