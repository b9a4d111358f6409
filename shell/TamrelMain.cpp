// The program: the one application object and the entry that runs it.
#include "info/InfoFrameKinds.h"
#include "model/HullTable.h"
#include "platform/VersionBlock.h"
#include "platform/WinApp.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/TamrelApp.h"
#include "shell/TamrelView.h"

// The view class of every full-screen screen the game has; a switch to a screen not registered
// here tells the player that the screen is not there. The screens sit above the shell, so the
// program registers them, not the frame.
static void RegisterScreens() { RegisterScreenView(ScreenKind::Title, RUNTIME_CLASS(CTamrelView)); }

// Lives for the whole process, as the framework expects of its application object.
CTamrelApp theApp;

int main(int argc, char** argv) {
    // Keeps the version block in the program file, where the updater reads it.
    (void)OwnVersionBlock();
    // Every ship's hull strength comes from this table, so it is in force before anything loads.
    SetHullTable(GetBuiltInHullTable());
    RegisterScreens();
    // The information windows sit above the shell too: their kinds open once installed.
    InstallInfoFrames();
    return AfxWinMain(argc, argv);
}
