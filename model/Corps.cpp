/*
 * Loads, saves and describes one land-weapon type. The archive's direction decides whether the
 * full versioned record or the short tagged one is read or written. The rules work on the plain
 * fields, and several values are kept in tenths and split only when shown. The development texts
 * look at nationality first: common types get dashes, and other foreign types get question marks
 * unless CheckFlags[CFDATAFREE] is set.
 */
#include "model/Corps.h"

#include <cstdint>
#include <iterator>

#include "core/CheckFlags.h"
#include "model/FillerText.h"
#include "model/TurnDate.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CCorps, CObject, 1)

namespace {

// Record versions: each added the fields after its name.
constexpr int kVersionDevelopment = 2;        // development, picture, nationality and tank kind
constexpr int kVersionSecret = 3;             // kept secret until a scenario event releases it
constexpr int kVersionWeight = 4;             // the weight carried by sea
constexpr int kVersionAmphibious = 5;         // the amphibious flag
constexpr int kVersionHistory = 6;            // the entry in the history texts
constexpr int kVersionAirTransportWeight = 7; // the weight carried by air
constexpr int kVersionExtraAntiTankFire = 8;  // the anti-tank fire the bonuses add
constexpr int kVersionTotalProduction = 9;    // the count built so far

// "データフリー": the developer sees enemy data in full.
constexpr int kHiddenTextLength = 8;
constexpr const char* kMonths = "ヶ月";

// N is deduced from the table passed in, so the range check follows when a table gains a name.
template <int N> const char* NameOf(const char* const (&names)[N], int code) {
    return code >= 0 && code < N ? names[code] : "";
}

// 37 becomes 3.7 and 40 becomes 4.0. The value must not be negative, since the remainder would
// carry a minus sign of its own.
void FormatTenths(CString& text, int tenths) { text.Format("%d.%d", tenths / 10, tenths % 10); }

} // namespace

// --- records

void CCorps::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // Storing uses the newest layout, whatever version the type was loaded from. The kind
        // stands between the two names, and reading has to keep that order.
        ar << std::int32_t{kRecordVersion} << m_strShortName << std::int32_t{m_nKind} << m_strName;
        // This order is the file format, as nothing in the record identifies a field. A new field
        // goes at the end, together with a higher kRecordVersion and a matching version test in
        // the reading half.
        for (int value : {m_nSecurityFire,
                          m_nAntiPersonnelFire,
                          m_nAntiTankFire,
                          m_nAntiAirFire,
                          m_nDurability,
                          m_nIron,
                          m_nMobilization,
                          m_nDevelopmentCategory,
                          m_nDevelopmentOrder,
                          m_nDevelopmentPoints,
                          m_nDevelopmentCost,
                          m_nCompletionTurn,
                          m_nDevelopmentStatus,
                          m_nPicture,
                          m_nNationality,
                          m_nTankKind,
                          m_bSecret,
                          m_nWeight,
                          m_bAmphibious,
                          m_nHistory,
                          m_nAirTransportWeight,
                          m_nExtraAntiTankFire,
                          m_nTotalProduction})
            ar << std::int32_t{value};
        return;
    }

    // Read into a copy, so that a record breaking off midway leaves this type whole. Fields an
    // old record lacks and for which the format names no default keep what they held.
    CCorps t(*this);
    std::int32_t version = 0;
    ar >> version >> t.m_strShortName >> t.m_nKind >> t.m_strName;
    ar >> t.m_nSecurityFire >> t.m_nAntiPersonnelFire >> t.m_nAntiTankFire >> t.m_nAntiAirFire >> t.m_nDurability >>
        t.m_nIron >> t.m_nMobilization;
    // The version tests build on each other. A version 5 record is read down to the amphibious
    // flag; history and air weight then become -1, and the extra anti-tank fire and the production
    // count become 0.
    if (version >= kVersionDevelopment) {
        ar >> t.m_nDevelopmentCategory >> t.m_nDevelopmentOrder >> t.m_nDevelopmentPoints >> t.m_nDevelopmentCost >>
            t.m_nCompletionTurn >> t.m_nDevelopmentStatus >> t.m_nPicture >> t.m_nNationality >> t.m_nTankKind;
    }
    if (version >= kVersionSecret) ar >> t.m_bSecret;
    if (version >= kVersionWeight) ar >> t.m_nWeight;
    // From here on the default is set before the test. Without it, an older record would leave the
    // value that t copied from this type.
    t.m_bAmphibious = 0;
    if (version >= kVersionAmphibious) ar >> t.m_bAmphibious;
    t.m_nHistory = -1;
    if (version >= kVersionHistory) ar >> t.m_nHistory;
    // -1 marks a type that cannot be flown; 0 would be displayed as a weight of 0t.
    t.m_nAirTransportWeight = -1;
    if (version >= kVersionAirTransportWeight) ar >> t.m_nAirTransportWeight;
    t.m_nExtraAntiTankFire = 0;
    if (version >= kVersionExtraAntiTankFire) ar >> t.m_nExtraAntiTankFire;
    t.m_nTotalProduction = 0;
    if (version >= kVersionTotalProduction) ar >> t.m_nTotalProduction;
    *this = t;
}

void CCorps::SerializeDevelopment(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kDevelopmentTag} << std::int32_t{m_nDevelopmentStatus} << std::int32_t{m_nPicture};
        return;
    }
    std::int32_t tag = 0;
    ar >> tag;
    // With another tag nothing more is read, so the archive stands right behind the tag and both
    // fields keep their values.
    if (tag != kDevelopmentTag) return;
    std::int32_t status = 0, picture = 0;
    // Both values are read before either is stored, so a record that breaks off between them
    // cannot change the status without the picture.
    ar >> status >> picture;
    m_nDevelopmentStatus = status;
    m_nPicture = picture;
}

void CCorps::Copy(const CCorps& other) {
    // The assignment below overwrites every field, so the names are set aside and put back. A
    // field added to the class later is copied without a change here.
    const CString shortName = m_strShortName;
    const CString name = m_strName;
    *this = other;
    m_strShortName = shortName;
    m_strName = name;
}

// --- rules

int CCorps::IsVehicleKind() const {
    // The bound comes from the table itself, so a kind beyond its end gives 0 instead of an
    // outside read.
    constexpr int count = static_cast<int>(std::size(kCorpsKindIsVehicle));
    return m_nKind >= 0 && m_nKind < count ? kCorpsKindIsVehicle[m_nKind] : 0;
}

bool CCorps::IsAttackKind() const {
    return m_nKind == kCorpsKindAttack || m_nKind == kCorpsKindAirborne || m_nKind == kCorpsKindSecurity ||
           m_nKind == kCorpsKindArmour;
}

// The arguments are switches: any nonzero value adds the extra fire once. With a base of 30 and an
// extra of 10, infantry with a and b reaches 50, while a vehicle ignores both and reaches 40
// through c.
int CCorps::GetAntiTankFire(int a, int b, int c) const {
    int fire = m_nAntiTankFire;
    if (IsVehicle()) {
        if (c) fire += m_nExtraAntiTankFire;
    } else {
        if (a) fire += m_nExtraAntiTankFire;
        if (b) fire += m_nExtraAntiTankFire;
    }
    return fire;
}

int CCorps::ConsumeDevelopmentPoints(int n) {
    // With no points left, or n at 0 or below, n comes back unchanged. A negative n therefore
    // cannot raise the remaining points.
    if (n <= 0 || m_nDevelopmentPoints <= 0) return n;
    // With 30 points left, an n of 50 uses 30 and returns 20; an n of 10 leaves 20 points and
    // returns 0.
    const int used = n < m_nDevelopmentPoints ? n : m_nDevelopmentPoints;
    m_nDevelopmentPoints -= used;
    return n - used;
}

// --- texts

void CCorps::GetWeightText(CString& text) const { text.Format("%d", m_nWeight); }

void CCorps::GetNationName(CString& text) const { text = NameOf(kCorpsNationNames, m_nNationality); }

void CCorps::GetVehicleKindName(CString& text) const { text = NameOf(kCorpsTankKindNames, m_nTankKind); }

void CCorps::GetAmphibiousText(CString& text) const { text = m_bAmphibious ? "○" : "×"; }

void CCorps::GetAntiTankFireText(CString& text, int a, int b, int c) const {
    FormatTenths(text, GetAntiTankFire(a, b, c));
}

void CCorps::GetAntiPersonnelFireText(CString& text) const { FormatTenths(text, m_nAntiPersonnelFire); }

void CCorps::GetSecurityFireText(CString& text) const {
    // Security fire is held in whole units, so it does not go through FormatTenths as the other
    // fire texts do.
    if (m_nSecurityFire == -1) {
        text = "--";
    } else {
        text.Format("%d", m_nSecurityFire);
    }
}

void CCorps::GetAirTransportText(CString& text) const {
    // This has to be tested before dividing: -1 / 10 is 0 in integer arithmetic and would look
    // like a real weight.
    if (m_nAirTransportWeight == -1) {
        text = "-";
    } else {
        // Tenths of a ton are cut off, not rounded: 125 and 129 both give 12t.
        text.Format("%dt", m_nAirTransportWeight / 10);
    }
}

void CCorps::GetAirTransportNumberText(CString& text) const {
    if (m_nAirTransportWeight == -1) {
        text = "-";
    } else {
        text.Format("%d", m_nAirTransportWeight / 10);
    }
}

void CCorps::GetTotalProductionText(CString& text) const {
    // CheckFlags[CFDATAFREE] plays no part here, so other nations' counts stay hidden even when
    // their development texts are shown.
    if (m_nNationality == kCorpsNationJapan || m_nNationality == kCorpsNationCommon) {
        text.Format("%d", m_nTotalProduction);
    } else {
        SetQuestionMarks(text, 3);
    }
}

void CCorps::GetDevelopmentStatusText(CString& text) const {
    // Common types are tested first, so they show dashes whether or not the flag is set.
    if (m_nNationality == kCorpsNationCommon) {
        SetDashes(text, kHiddenTextLength);
    } else if (m_nNationality == kCorpsNationJapan || CheckFlags[CFDATAFREE]) {
        text = NameOf(kCorpsStatusNames, m_nDevelopmentStatus);
    } else {
        SetQuestionMarks(text, kHiddenTextLength);
    }
}

// The gate shared by the time and state texts. False means a Japanese type and an untouched
// string, which the caller must fill; true means the text is complete. With the flag set, a
// foreign type shows the date of its completion turn, not the months remaining.
bool CCorps::GetForeignDevelopmentText(CString& text) const {
    if (m_nNationality == kCorpsNationJapan) return false;
    if (m_nNationality == kCorpsNationCommon) {
        SetDashes(text, kHiddenTextLength);
    } else if (CheckFlags[CFDATAFREE]) {
        CTurnDate date;
        TurnToDate(m_nCompletionTurn, date);
        date.Format(text);
    } else {
        SetQuestionMarks(text, kHiddenTextLength);
    }
    return true;
}

void CCorps::GetDevelopmentTimeText(CString& text) const {
    if (GetForeignDevelopmentText(text)) return;
    // The status is tested before the points, so a settled type shows dashes whatever points it
    // still holds.
    if (m_nDevelopmentStatus == kCorpsStatusFinished || m_nDevelopmentStatus == kCorpsStatusCancelled) {
        SetDashes(text, kHiddenTextLength);
        return;
    }
    SetMonthsFromTenths(text, m_nDevelopmentPoints);
}

void CCorps::GetDevelopmentStateText(CString& text) const {
    if (GetForeignDevelopmentText(text)) return;
    if (m_nDevelopmentStatus == kCorpsStatusCancelled) {
        text = "開発中止";
        return;
    }
    if (m_nDevelopmentStatus == kCorpsStatusFinished) {
        text = "開発終了";
        return;
    }
    // The parts below are appended, so the caller's earlier text has to be cleared first.
    text.Empty();
    AppendFullWidthNumber(text, m_nDevelopmentPoints / 10);
    // Whole months drop the fraction: 30 points are written as 3 months and 25 as 2.5.
    if (m_nDevelopmentPoints % 10 != 0) {
        text += ".";
        AppendFullWidthNumber(text, m_nDevelopmentPoints % 10);
    }
    text += kMonths;
}
