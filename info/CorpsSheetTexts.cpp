#include "info/CorpsSheetTexts.h"

#include "model/Corps.h"
#include "model/CorpsTables.h"

namespace {

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

CorpsSheetTexts MakeCorpsSheetTexts(const CCorps& type, bool dataFree) {
    CorpsSheetTexts texts;
    texts.title = type.m_strName;
    texts.shortName = type.m_strShortName;
    type.GetNationName(texts.nation);
    type.GetVehicleKindName(texts.vehicleKind);
    type.GetAmphibiousText(texts.amphibious);
    // The sheet shows the type's own anti-tank fire, without the bonuses of technology.
    type.GetAntiTankFireText(texts.antiTank, 0, 0, 0);
    type.GetAntiPersonnelFireText(texts.antiPersonnel);
    texts.antiAir = Number(type.m_nAntiAirFire);
    type.GetSecurityFireText(texts.security);
    texts.durability = Number(type.m_nDurability);
    // An infantry kind keeps its mobilisation figure in the same field.
    texts.manHours = Number(type.m_nMobilization);
    texts.iron = Number(type.m_nIron);
    type.GetAirTransportText(texts.airTransport);
    type.GetWeightText(texts.seaTransport);
    texts.seaTransport += "t";
    type.GetDevelopmentStatusText(texts.developmentStatus);
    type.GetDevelopmentTimeText(texts.developmentTime);
    texts.infantryLabel = !type.IsVehicle();
    texts.positionListEnabled =
        type.m_nNationality == kCorpsNationJapan || type.m_nNationality == kCorpsNationCommon || dataFree;
    return texts;
}
