#include "naval/CoastGunTarget.h"

#include <algorithm>
#include <string>

#include "model/ClassTables.h"
#include "model/ShipArray.h"

namespace {

// Refusals when the fleet has no ship of the type.
constexpr int kRefusalNoBattleships = 139;
constexpr int kRefusalNoCruisers = 141;
constexpr int kRefusalNoSmallShips = 143;

constexpr const char* kAnyText = "任意";
constexpr const char* kAnyRangeText = "------";
constexpr const char* kNoTargetsText = "不可";

constexpr const char* kFullWidthDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
constexpr const char* kFullWidthPoint = "．";

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

} // namespace

void CCoastGunTarget::Build(const CShipArray& ships, int guns, int attackLimit) {
    const auto counted = [this](int type, const char* format, int count, int refusal) {
        m_texts[static_cast<size_t>(type)].Format(format, count);
        m_refusals[static_cast<size_t>(type)] = count > 0 ? 0 : refusal;
    };
    counted(kBattleships, "戦艦　(%2d)", ships.CountBattleships(), kRefusalNoBattleships);
    counted(kCruisers, "巡洋艦(%2d)", ships.CountCruisers(), kRefusalNoCruisers);
    counted(kSmallShips, "小型艦(%2d)", ships.CountSmallShips(), kRefusalNoSmallShips);
    m_texts[kUnspecified] = "無指定";
    m_refusals[kUnspecified] = 0;
    m_texts[kAny] = kAnyText;
    m_refusals[kAny] = 0;
    m_nShips = ships.GetSize();
    m_nGuns = guns;
    m_nLimit = attackLimit;
    m_nTargetCount = 1;
    m_nSelected = kAny;
    UpdateLimits();
}

const CString& CCoastGunTarget::GetTypeText(int type) const {
    static const CString none;
    return type >= 0 && type < kTypeCount ? m_texts[static_cast<size_t>(type)] : none;
}

int CCoastGunTarget::GetRefusal(int type) const {
    return type >= 0 && type < kTypeCount ? m_refusals[static_cast<size_t>(type)] : 0;
}

void CCoastGunTarget::SelectType(int type) {
    if (type < 0 || type >= kTypeCount) return;
    m_nSelected = type;
    UpdateLimits();
}

void CCoastGunTarget::UpdateLimits() {
    m_nMaxCount = std::max(0, std::min({m_nLimit, m_nShips, m_nGuns}));
    if (m_nMaxCount == 0) {
        m_strRange = kNoTargetsText;
        m_bCountEnabled = false;
        // Nothing may be aimed at: no number beyond it is handed back.
        m_nTargetCount = 0;
        return;
    }
    m_strRange.Format("%d～%d", 1, m_nMaxCount);
    m_nTargetCount = std::clamp(m_nTargetCount, 1, m_nMaxCount);
    if (m_nSelected == kAny) {
        m_strRange = kAnyRangeText;
        m_bCountEnabled = false;
    } else {
        m_bCountEnabled = true;
    }
}

CString CCoastGunTarget::GetCountText() const {
    if (m_nSelected == kAny && m_nMaxCount > 0) return kAnyText;
    CString text;
    text.Format("%d", m_nTargetCount);
    return text;
}

int CCoastGunTarget::SetCount(int value) {
    if (!m_bCountEnabled) return m_nTargetCount;
    if (value == kMaximumRequest || value > m_nMaxCount)
        value = m_nMaxCount;
    else if (value < 1)
        value = 1;
    m_nTargetCount = value;
    return m_nTargetCount;
}

CString CCoastGunTarget::FullWidthWeaponName(int weapon) {
    if (weapon < 0 || weapon >= kShipWeaponCount) return CString();
    std::string wide;
    for (const char* p = kShipWeapons[weapon].name; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (IsLeadByte(c) && p[1]) {
            wide += *p;
            wide += *++p;
        } else if (c >= '0' && c <= '9') {
            wide += kFullWidthDigits[c - '0'];
        } else if (c == '.') {
            wide += kFullWidthPoint;
        } else {
            wide += *p;
        }
    }
    return CString(wide.c_str());
}
