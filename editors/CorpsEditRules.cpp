/*
 * Moves a land-weapon type's fields to and from a plain set of form values, with no window
 * involved. Load copies the whole type into Values, while Store copies back the one field named by
 * a control ID and leaves the others alone. The completion turn has no single control: Load splits
 * it through CTurnDate, and Store passes a changed part to ReplaceCompletionPart, which builds the
 * turn again. Store's result tells the caller whether the type list has gone stale.
 */
#include "editors/CorpsEditRules.h"

#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/TurnDate.h"

// The position of a name in its table is the code stored in the type, so a name inserted in the
// middle of a table would give new meanings to the codes after it.
std::span<const char* const> CCorpsEditRules::ComboNames(UINT id) {
    switch (id) {
    case kNationality:
        return kCorpsNationNames;
    case kKind:
        return kCorpsKindNames;
    case kTankKind:
        return kCorpsTankKindNames;
    case kDevelopmentCategory:
        return kCorpsCategoryNames;
    case kDevelopmentStatus:
        return kCorpsStatusNames;
    default:
        return {};
    }
}

// Overwrites each member of values, so nothing of a previously shown type is left behind. A field
// added to Values needs a line here and a case in Store; with the line alone it would be shown but
// its edits would be lost.
void CCorpsEditRules::Load(const CCorps& type, Values& values) {
    values.m_strShortName = type.m_strShortName;
    values.m_strName = type.m_strName;
    values.m_nAntiPersonnelFire = type.m_nAntiPersonnelFire;
    values.m_nSecurityFire = type.m_nSecurityFire;
    // Read through the getter with zero arguments, whereas Store writes m_nAntiTankFire directly.
    values.m_nAntiTankFire = type.GetAntiTankFire(0, 0, 0);
    values.m_nExtraAntiTankFire = type.m_nExtraAntiTankFire;
    values.m_nAntiAirFire = type.m_nAntiAirFire;
    values.m_nDurability = type.m_nDurability;
    values.m_nIron = type.m_nIron;
    values.m_nMobilization = type.m_nMobilization;
    values.m_nWeight = type.m_nWeight;
    values.m_nAirTransport = type.m_nAirTransportWeight;
    values.m_bAmphibious = type.m_bAmphibious;
    values.m_nNationality = type.m_nNationality;
    values.m_nKind = type.m_nKind;
    values.m_nTankKind = type.m_nTankKind;
    values.m_nPicture = type.m_nPicture;
    values.m_nHistory = type.m_nHistory;
    values.m_bSecret = type.m_bSecret;
    values.m_nDevelopmentPoints = type.m_nDevelopmentPoints;
    values.m_nDevelopmentCost = type.m_nDevelopmentCost;
    values.m_nDevelopmentCategory = type.m_nDevelopmentCategory;
    values.m_nDevelopmentOrder = type.m_nDevelopmentOrder;
    values.m_nDevelopmentStatus = type.m_nDevelopmentStatus;
    // The turn is stored as one number; SetTurn works out the three parts that the form shows.
    CTurnDate date{};
    date.SetTurn(type.m_nCompletionTurn);
    values.m_nCompletionYear = date.m_nYear;
    values.m_nCompletionMonth = date.m_nMonth;
    values.m_nCompletionPeriod = date.m_nPeriod;
}

// Splits the turn, replaces one part and joins the parts again. With a turn whose date is year
// 1942, month 6, period 2, the ID kCompletionMonth and the value 7 give the turn of year 1942,
// month 7, period 2. The value goes into the date without a range check here, and any other ID
// returns the turn unchanged.
int CCorpsEditRules::ReplaceCompletionPart(int turn, UINT id, int value) {
    CTurnDate date{};
    date.SetTurn(turn);
    if (id == kCompletionYear)
        date.m_nYear = value;
    else if (id == kCompletionMonth)
        date.m_nMonth = value;
    else if (id == kCompletionPeriod)
        date.m_nPeriod = value;
    else
        return turn;
    return date.GetTurn();
}

// Writes the single field that belongs to id, so the other members of values may be out of date
// without harm to the type. Each control that can be edited needs its own case, as an ID without
// one falls through to the default and stores nothing.
CCorpsEditRules::After CCorpsEditRules::Store(CCorps& type, const Values& values, UINT id) {
    switch (id) {
    case kShortName:
        type.m_strShortName = values.m_strShortName;
        break;
    case kName:
        type.m_strName = values.m_strName;
        // The one case that returns early: the full name also appears in the type list, which must
        // be filled again.
        return After::RefillList;
    case kAntiPersonnelFire:
        type.m_nAntiPersonnelFire = values.m_nAntiPersonnelFire;
        break;
    case kSecurityFire:
        type.m_nSecurityFire = values.m_nSecurityFire;
        break;
    case kAntiTankFire:
        type.m_nAntiTankFire = values.m_nAntiTankFire;
        break;
    case kExtraAntiTankFire:
        type.m_nExtraAntiTankFire = values.m_nExtraAntiTankFire;
        break;
    case kAntiAirFire:
        type.m_nAntiAirFire = values.m_nAntiAirFire;
        break;
    case kDurability:
        type.m_nDurability = values.m_nDurability;
        break;
    case kIron:
        type.m_nIron = values.m_nIron;
        break;
    case kMobilization:
        type.m_nMobilization = values.m_nMobilization;
        break;
    case kWeight:
        type.m_nWeight = values.m_nWeight;
        break;
    case kAirTransport:
        type.m_nAirTransportWeight = values.m_nAirTransport;
        break;
    case kAmphibious:
        type.m_bAmphibious = values.m_bAmphibious;
        break;
    case kNationality:
        type.m_nNationality = values.m_nNationality;
        break;
    case kKind:
        type.m_nKind = values.m_nKind;
        break;
    case kTankKind:
        type.m_nTankKind = values.m_nTankKind;
        break;
    case kPicture:
        type.m_nPicture = values.m_nPicture;
        break;
    case kHistory:
        type.m_nHistory = values.m_nHistory;
        break;
    case kSecret:
        type.m_bSecret = values.m_bSecret;
        break;
    case kDevelopmentPoints:
        type.m_nDevelopmentPoints = values.m_nDevelopmentPoints;
        break;
    case kDevelopmentCost:
        type.m_nDevelopmentCost = values.m_nDevelopmentCost;
        break;
    case kDevelopmentCategory:
        type.m_nDevelopmentCategory = values.m_nDevelopmentCategory;
        break;
    case kDevelopmentOrder:
        type.m_nDevelopmentOrder = values.m_nDevelopmentOrder;
        break;
    case kDevelopmentStatus:
        type.m_nDevelopmentStatus = values.m_nDevelopmentStatus;
        break;
    // The other two parts come from the stored turn and not from values, so one changed control
    // alters just its own part of the date.
    case kCompletionYear:
        type.m_nCompletionTurn = ReplaceCompletionPart(type.m_nCompletionTurn, id, values.m_nCompletionYear);
        break;
    case kCompletionMonth:
        type.m_nCompletionTurn = ReplaceCompletionPart(type.m_nCompletionTurn, id, values.m_nCompletionMonth);
        break;
    case kCompletionPeriod:
        type.m_nCompletionTurn = ReplaceCompletionPart(type.m_nCompletionTurn, id, values.m_nCompletionPeriod);
        break;
    default:
        break;
    }
    return After::Nothing;
}
