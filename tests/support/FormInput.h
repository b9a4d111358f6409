#pragma once
// The developer's input to a form's controls through the headless back end: each control takes
// the focus first, and the program runs until it waits after each key.
#include <string>
#include <vector>

#include "platform/ComboBox.h"
#include "platform/HeadlessHarness.h"
#include "platform/Wnd.h"

// Selects the edit's whole text and types over it.
inline void TypeIntoControl(CHeadlessHarness& harness, CWnd& form, UINT id, const char* keys) {
    CWnd* edit = form.GetDlgItem(static_cast<int>(id));
    if (!edit) return;
    edit->SetFocus();
    edit->SendMessage(EM_SETSEL, 0, -1);
    harness.PumpUntilIdle();
    harness.Type(keys);
}

// A closed combo moves its selection with the arrow keys: to the first item, then down.
inline void ChooseComboItem(CHeadlessHarness& harness, CWnd& form, UINT id, int item) {
    CWnd* combo = form.GetDlgItem(static_cast<int>(id));
    if (!combo) return;
    combo->SetFocus();
    harness.Key(VK_HOME);
    for (int i = 0; i < item; ++i)
        harness.Key(VK_DOWN);
}

// A button pressed with the space bar.
inline void PressControl(CHeadlessHarness& harness, CWnd& form, UINT id) {
    CWnd* button = form.GetDlgItem(static_cast<int>(id));
    if (!button) return;
    button->SetFocus();
    harness.Key(VK_SPACE);
}

inline CString ControlText(const CWnd& form, UINT id) {
    CString text;
    if (CWnd* control = form.GetDlgItem(static_cast<int>(id))) control->GetWindowText(text);
    return text;
}

// The texts of a combo's items in order.
inline std::vector<CString> ComboTexts(const CWnd& form, UINT id) {
    auto* combo = static_cast<CComboBox*>(form.GetDlgItem(static_cast<int>(id)));
    std::vector<CString> texts(combo ? static_cast<size_t>(combo->GetCount()) : 0);
    for (size_t i = 0; i < texts.size(); ++i)
        combo->GetLBText(static_cast<int>(i), texts[i]);
    return texts;
}
