// The program: the one application object and the entry that runs it.
#include "model/HullTable.h"
#include "platform/VersionBlock.h"
#include "platform/WinApp.h"
#include "shell/TamrelApp.h"

// Lives for the whole process, as the framework expects of its application object.
CTamrelApp theApp;

int main(int argc, char** argv) {
    // Keeps the version block in the program file, where the updater reads it.
    (void)OwnVersionBlock();
    // Every ship's hull strength comes from this table, so it is in force before anything loads.
    SetHullTable(GetBuiltInHullTable());
    return AfxWinMain(argc, argv);
}
