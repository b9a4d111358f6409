#include "land/LandBattleTexts.h"

#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsListBattle.h"
#include "model/LandBattleCommands.h"
#include "model/Weather.h"

void CLandBattleTableTexts::Format(const CCorpsListBattle& side, int bazooka, int infantryCharge, int tankCharge) {
    for (int slot = 0; slot < kRows; ++slot) {
        const CCorps* corps = side.GetCorps(slot);
        if (!corps) {
            m_name[slot].Empty();
            m_antiPersonnel[slot].Empty();
            m_antiTank[slot].Empty();
            m_durability[slot].Empty();
            m_count[slot].Empty();
            continue;
        }
        m_name[slot] = corps->m_strShortName;
        corps->GetAntiPersonnelFireText(m_antiPersonnel[slot]);
        corps->GetAntiTankFireText(m_antiTank[slot], bazooka, infantryCharge, tankCharge);
        side.FormatDurability(slot, m_durability[slot]);
        m_count[slot].Format("%d", side.GetCount(slot, 0));
    }
    side.FormatAmmo(m_ammunition);
    side.FormatMorale(m_morale);
}

void CLandBattleCircumstanceTexts::Format(CBase& base, CBasePoint* source, const CWeather& weather, int ratio) {
    m_baseName = base.GetDisplayName();
    m_sourceName = source ? source->GetDisplayName() : CString("なし");
    m_fortificationRatio.Format("%d.%d", ratio / 10, ratio % 10);
    if (source)
        base.GetApproachText(source, m_approach);
    else
        m_approach = "――";
    weather.GetNameAtUnit(base, m_weather);
    base.GetTerrainName(m_terrain);
    base.FormatFortificationScale(m_fortificationScale);
}

void CLandBattleCircumstanceTexts::FormatModifier(int defenceCommand, int withFortification,
                                                  int withoutFortification) {
    const bool open = defenceCommand == LandBattleCommand::Counterattack || defenceCommand == LandBattleCommand::Riposte;
    m_modifier.Format("%+d", open ? withoutFortification : withFortification);
}
