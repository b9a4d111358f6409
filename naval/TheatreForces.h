#pragma once
// Allied fleets that exist only for the submarine special missions: one British convoy in the
// Indian Ocean, two US convoys off the west coast, a British and a US patrol on the Atlantic route
// to Germany and a US guard at the Panama Canal. Each is a normal fleet based at its area's
// country. Once per phase, before the first submarine step, each is made if missing, repaired and
// brought back up to strength (escorts, merchant ships, an escort carrier, aircraft) as losses
// require. The phase screen calls the set-ups in the order Atlantic, Pacific guard, US convoys,
// Indian Ocean, after CTamrelDoc::MarkUsedShipNames so new escorts get names not yet taken.
#include "platform/String.h"

class CBasePoint;
class CBasePointArray;
class CClass;
class CCountry;
class CShipArray;
class CTamrelDoc;
class CTF;

class CTheatreForces {
public:
    // Data ids of the theatre countries, which are also the special-mission area ids.
    static constexpr int kIndianOcean = 6;
    static constexpr int kGermany = 7;
    static constexpr int kUsWestCoast = 8;
    static constexpr int kPanama = 9;
    // Countries the theatre fleets take ships from and give them back to.
    static constexpr int kUsWestMainland = 0;
    static constexpr int kBritishReserve = 10;
    static constexpr int kUsAtlantic = 11;

    // The fleets' names; the encounters of the phase look fleets up by them.
    static constexpr const char* kIndianOceanConvoyName = "インド洋英船団";
    static constexpr const char* kBritishAtlanticPatrolName = "英大西洋哨戒隊";
    static constexpr const char* kUsAtlanticPatrolName = "米大西洋哨戒隊";
    static constexpr const char* kUsFirstConvoyName = "米第１船団";
    static constexpr const char* kUsSecondConvoyName = "米第２船団";
    static constexpr const char* kPacificPatrolName = "米太平洋哨戒隊";

    explicit CTheatreForces(CTamrelDoc& doc) : m_Doc(doc) {}

    // Theatre 7: the British patrol (unless Japan and Britain have their pact, which strips it of
    // every ship each phase) and the US patrol.
    void SetUpAtlanticPatrols();
    // Theatre 9: the canal guard, four times as many escorts once the canal has been bombed.
    void SetUpPacificPatrol();
    // Theatre 8: the two US convoys.
    void SetUpUsConvoys();
    // Theatre 6: the British convoy; nothing while the pact holds.
    void SetUpIndianOceanConvoy();

    // The two percentages of the phase screen, "%d%%": what the sunk merchant ships cost British
    // aircraft production (Indian Ocean, "---" while the pact holds) and US industry (west coast).
    void UpdateEffectTexts(CString& indianText, CString& usText) const;

private:
    CTamrelDoc& m_Doc;
};
