// Renovar, the updater: started from the folder of a newer game, it updates the installed one.
#include "platform/VersionBlock.h"
#include "updater/UpdateApp.h"

// Lives for the whole process, as the framework expects of its application object.
CUpdateApp theApp;

int main(int argc, char** argv) {
    // Keeps the version block in the program file.
    (void)OwnVersionBlock();
    return AfxWinMain(argc, argv);
}
