#include "shell/ShipContextMenu.h"

#include "core/CheckFlags.h"
#include "model/Ship.h"
#include "platform/Menu.h"
#include "platform/String.h"
#include "resources/ResourceIds.h"

namespace {

constexpr int kShipSubMenu = 2;

} // namespace

int TrackShipContextMenu(CWnd& owner, const CShip& ship, CPoint screenPoint, bool offerUndo,
                         const ShipMenuItem* extra) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_MENU_MAP_POPUP)) return 0;
    CMenu* popup = menu.GetSubMenu(kShipSubMenu);
    if (!popup) return 0;
    CString name;
    ship.GetShipName(name);
    popup->ModifyMenu(ID_SHOW_SHIP, MF_BYCOMMAND | MF_STRING, ID_SHOW_SHIP, name + "の表示(&I)");
    if (offerUndo)
        popup->ModifyMenu(ID_CANCEL_LOADING, MF_BYCOMMAND | MF_STRING, ID_CANCEL_LOADING, name + "の揚搭取り消し(&C)");
    else
        popup->DeleteMenu(ID_CANCEL_LOADING, MF_BYCOMMAND);
    if (extra) popup->AppendMenu(MF_STRING, extra->command, extra->text);
    if (CheckFlags[RIGHTCLICK]) popup->AppendMenu(MF_STRING, ID_CLOSE_MENU, "閉じる(&X)");
    return static_cast<int>(
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screenPoint.x, screenPoint.y, &owner));
}
