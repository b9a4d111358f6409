#include "airops/AirGreyOkText.h"

#include "model/RefusalTexts.h"

const char* AirGreyOkText(bool canFlyAny, int okRefusal, bool needsTransports) {
    if (!canFlyAny) return "飛べる機がありません";
    if (okRefusal != 0) return GetRefusalText(okRefusal);
    if (needsTransports) return "空挺作戦には輸送機か輸送飛行艇が必要です";
    return "飛ばす機数を入力してください";
}
