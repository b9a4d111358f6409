/*
 * Registers the standard controls' window classes inside the initializer of a local static, which
 * C++ runs once, on the first call.
 */
#include "platform/StandardControls.h"

void RegisterStandardControls() {
    static const bool registered = [] {
        RegisterButtonClass();
        RegisterStaticClass();
        RegisterDialogClass();
        RegisterEditClass();
        RegisterUpDownClass();
        RegisterScrollBarClass();
        RegisterListViewClass();
        RegisterTreeViewClass();
        RegisterListBoxClass();
        RegisterComboBoxClass();
        return true;
    }();
    (void)registered;
}
