#include "naval/BattleSheet.h"

#include "model/AppHelpers.h"
#include "model/BitmapFile.h"

void CBattleSheet::Free() {
    FreeAndNull(&header);
    FreeAndNull(&bits);
}

bool CBattleSheet::Load(const char* name) {
    Free();
    if (!LoadBitmapFile(&header, &bits, MakeAppPath(name)) || !header || header->biBitCount != 24) {
        Free();
        return false;
    }
    return true;
}
