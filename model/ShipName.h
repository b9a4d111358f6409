#pragma once
// One entry of the ship-name pool: a name, the kind of ship it suits, and how often the automatic
// choice has handed it out. Ships refer to an entry by its index (their name id 0-9,999).
#include "platform/Object.h"
#include "platform/String.h"

// Name types: which ships a pool name suits.
constexpr int kShipNameTypeJapaneseBattleship = 0;
constexpr int kShipNameTypeJapaneseCarrier = 1;
constexpr int kShipNameTypeJapaneseHeavyCruiser = 2;
constexpr int kShipNameTypeJapaneseLightCruiser = 3;
constexpr int kShipNameTypeJapaneseDestroyer = 4;
constexpr int kShipNameTypeJapaneseTender = 5;
constexpr int kShipNameTypeJapaneseTorpedoBoat = 6;
constexpr int kShipNameTypeJapaneseCoastDefence = 7;
constexpr int kShipNameTypeAlliedBattleship = 8;
constexpr int kShipNameTypeAlliedCruiser = 9;
constexpr int kShipNameTypeAlliedCarrier = 10;
constexpr int kShipNameTypeAlliedEscortCarrier = 11;
constexpr int kShipNameTypeAlliedSubmarine = 12;
constexpr int kShipNameTypeAlliedDestroyer = 13;
constexpr int kShipNameTypeReserved = 14;
constexpr int kShipNameTypeHunt = 15;
constexpr int kShipNameTypeJapaneseOther = 16;
constexpr int kShipNameTypeCount = 17;
// The ship-name editor's texts of the types.
constexpr const char* kShipNameTypeNames[kShipNameTypeCount] = {
    "日本戦艦名",   "日本空母名",   "日本重巡名", "日本軽巡名",   "日本駆逐艦名", "日本水上機母艦名",
    "日本水雷艇",   "日本海防艦",   "連合戦艦名", "連合巡洋艦名", "連合空母名",   "連合護衛空母名",
    "連合潜水艦名", "連合駆逐艦名", "予約固定名", "ハント型名",   "日本その他",
};

class CShipName : public CObject {
    DECLARE_SERIAL(CShipName)
public:
    static constexpr int kRecordVersion = 1;
    static constexpr const char* kFreeName = "空き";

    CShipName() = default;
    ~CShipName() override = default;
    CShipName(const CShipName&) = default;
    CShipName& operator=(const CShipName&) = default;

    // int version, the name, int name type, int use count. The in-use flag is not saved: the
    // document sets it again from the ships after every load.
    void Serialize(CArchive& ar) override;

    CString m_strName{kFreeName};
    int m_nNameType = kShipNameTypeJapaneseBattleship;
    int m_nUseCount = 0;
    int m_bInUse = 0;
};
