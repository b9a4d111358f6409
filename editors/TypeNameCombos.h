#pragma once
// The type-name combos shared by the developer's and the player's type editors: each empties the
// form's combo and lists the document's types in array order, so a combo index is a type index.
class CTamrelDoc;
class CWnd;

// Combo 1000 of the form: the short name (名称２) of every aircraft type.
void FillAircraftNameCombo(CWnd& form, const CTamrelDoc& doc);
// Combo 1001 of the form: the name of every ship class.
void FillClassNameCombo(CWnd& form, const CTamrelDoc& doc);
// The same into the form's combo comboId.
void FillClassNameCombo(CWnd& form, const CTamrelDoc& doc, int comboId);
