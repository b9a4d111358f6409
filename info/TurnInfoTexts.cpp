#include "info/TurnInfoTexts.h"

#include "document/TamrelDoc.h"
#include "model/TurnDate.h"

namespace {

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

CString PaddedDate(int turn) {
    CTurnDate date;
    date.SetTurn(turn);
    CString text;
    date.FormatPadded(text);
    return text;
}

} // namespace

TurnInfoTexts TurnInfoTexts::FromDocument(const CTamrelDoc& doc) {
    const CSinarioHeader& header = doc.m_SinarioHeader;
    TurnInfoTexts texts;
    texts.scenarioName = header.m_strSinarioName;
    texts.currentDate = PaddedDate(header.m_nTurn);
    texts.lastDate = PaddedDate(header.m_nLastTurn);
    header.GetSeasonName(texts.season);
    texts.basesAtStart = Number(header.m_nEndingBaseReference);
    texts.basesNow = Number(doc.m_BaseArray.CountJapaneseBases());
    texts.homeFactoryScale = Number(doc.m_BaseArray.SumHomeFactoryScale());
    // The header keeps (fighter, bomber) of each force side by side.
    for (int force = 0; force < kTurnInfoSkillForces; ++force)
        for (int role = 0; role < 2; ++role)
            texts.skills[force][role] = Number(header.m_anAircrewSkill[force * 2 + role]);
    return texts;
}
