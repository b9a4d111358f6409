#pragma once
// The updater's application object: finds the folder of the new files and the home folder, then
// runs the one dialog; the program ends with it.
#include "platform/WinApp.h"

class CUpdateApp : public CWinApp {
public:
    CUpdateApp();

    BOOL InitInstance() override;

    // The folder of the new files: the current directory. FALSE when it cannot be told.
    BOOL GetSourceFolder();
    // The home folder, below which the game is installed by default. FALSE when there is none.
    BOOL GetSystemFolder();

    CString m_strSourceDir;
    CString m_strSystemDir;
    // What the dialog ended with; 0 before it ran.
    int m_nDialogResult = 0;
};
