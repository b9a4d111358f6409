#include "shell/AboutDlg.h"

#include "resources/ResourceIds.h"
#include "shell/TamrelApp.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BEGIN_COMMAND_MAP(CAboutDlg, CDialog)
    ON_STN_CLICKED(IDC_ABOUT_ICON, OnIconClick)
END_COMMAND_MAP()

void CAboutDlg::OnIconClick() {
    // The developer's back door; the menu bar shows it at the next menu switch.
    if (++AboutIconClicks == kAboutClicksToToggle) {
        DeveloperMode = !DeveloperMode;
        AboutIconClicks = 0;
    }
}
