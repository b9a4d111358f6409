/*
 * Fills a form's combo with type names taken from the document's arrays. Each call starts from an
 * emptied combo, so refilling replaces the names instead of doubling them.
 */
#include "editors/TypeNameCombos.h"

#include "document/TamrelDoc.h"
#include "platform/ComboBox.h"

namespace {
constexpr int kAircraftNameComboId = 1000;
constexpr int kClassNameComboId = 1001;

// Returns null when the form has no such control, and the callers then do nothing.
CComboBox* EmptiedTypeCombo(CWnd& form, int id) {
    auto* combo = static_cast<CComboBox*>(form.GetDlgItem(id));
    if (combo) combo->ResetContent();
    return combo;
}
} // namespace

void FillAircraftNameCombo(CWnd& form, const CTamrelDoc& doc) {
    CComboBox* combo = EmptiedTypeCombo(form, kAircraftNameComboId);
    if (!combo) return;
    // Nothing is skipped, which keeps the item positions equal to the type indices.
    for (int i = 0; i < doc.m_AirArray.GetSize(); ++i)
        combo->AddString(doc.m_AirArray.GetAtOrNull(i)->m_strShortName);
}

void FillClassNameCombo(CWnd& form, const CTamrelDoc& doc) { FillClassNameCombo(form, doc, kClassNameComboId); }

void FillClassNameCombo(CWnd& form, const CTamrelDoc& doc, int comboId) {
    CComboBox* combo = EmptiedTypeCombo(form, comboId);
    if (!combo) return;
    for (int i = 0; i < doc.m_ClassArray.GetSize(); ++i)
        combo->AddString(doc.m_ClassArray.GetAtOrNull(i)->m_strName);
}
