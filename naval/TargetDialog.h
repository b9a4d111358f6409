#pragma once
// What the target dialogs share (the coastal guns' aim, a weapon group's fire order and the
// bombardment's target): the picture they paint from, the weapon's name, their lists and edits in
// white on black, owner-drawn rows one text line and two pixels high, a type entry drawn red while
// it is refused, and the context menu of a mount list.
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"

class CHoverListBox;
class CShipFireList;
class CTabComboBox;

class CTargetDialog : public CDialog {
    DECLARE_DYNAMIC(CTargetDialog)
protected:
    CTargetDialog(UINT templateId, CWnd* parent);

    BOOL OnEraseBkgnd(CDC* dc) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;

    // Whether the control's owner-drawn rows are measured here.
    virtual bool HasTextRows(UINT id) const = 0;
    // An entry of the type combo: its text, red while refused, and the focus frame.
    void DrawTypeEntry(DRAWITEMSTRUCT& drawItem, CTabComboBox* combo, bool refused) const;
    // The context menu: on a row of the mount list the row's ship menu, elsewhere in the dialog a
    // right click that closes it under RIGHTCLICK; either may cancel the dialog.
    void ContextMenuWithMountList(CWnd* wnd, CPoint point, CHoverListBox* list, const CShipFireList* fire);

    CBitmap m_picture; // no surface while the file is missing
    CString m_strWeapon;
};
