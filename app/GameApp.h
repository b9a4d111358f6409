#pragma once
// The program's application: the shell's, with the Allied computer player installed into the
// main frame once it stands and taken out before it goes.
#include "shell/TamrelApp.h"

class CGameApp : public CTamrelApp {
public:
    BOOL InitInstance() override;
    int ExitInstance() override;
};
