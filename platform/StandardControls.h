#pragma once
// The system window classes of the standard controls, registered once before any window of them
// is made (CWinApp's start-up and the headless harness call RegisterStandardControls).
//
// Each control file defines its own registration function below; RegisterStandardControls calls
// them all. Calling it again does nothing.

void RegisterStandardControls();

// One per control file.
void RegisterButtonClass();    // ButtonControl.cpp
void RegisterStaticClass();    // StaticControl.cpp
void RegisterDialogClass();    // DialogManager.cpp
void RegisterEditClass();      // EditControl.cpp
void RegisterUpDownClass();    // UpDownControl.cpp
void RegisterScrollBarClass(); // ScrollBarControl.cpp
void RegisterListViewClass();  // ListViewControl.cpp (with the header of HeaderControl.cpp)
void RegisterTreeViewClass();  // TreeViewControl.cpp
void RegisterListBoxClass();   // ListBoxControl.cpp (with the drop-down list of combo boxes)
void RegisterComboBoxClass();  // ComboBoxControl.cpp
