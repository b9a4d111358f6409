// Reads arbitrary bytes as a saved game or scenario file and, when the game loads, plays on it the
// rules of a turn that need no screen: the start of the turn (intelligence, weather, the Allied
// refits, repairs and transfers, the material totals), the phase steps of the document (combat-unit
// factor, fleet detection, morale, patrols, transports, construction, the end-of-scenario check)
// and the turn end, twice over. Whatever a file lets in, the rules have to bear: no overflow, no
// read outside a table, no endless loop; and the game they leave must save and load again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/Notice.h"
#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Materials.h"
#include "model/ShipNameArray.h"
#include "platform/Archive.h"
#include "tests/fuzz/GameRoundTrip.h"

namespace {

// The rules' notices (a railway completed, a ship lost) would only fill the output.
class SilentReceiver : public INoticeReceiver {
public:
    int ShowNotice(const Notice& notice) override {
        return notice.defaultButton >= 0 ? notice.defaultButton : notice.style == 0 ? kNoticeOk : kNoticeNo;
    }
};

void PlayTurn(CTamrelDoc& doc) {
    CSinarioHeader& header = doc.m_SinarioHeader;
    CString text;
    doc.ComputeIntelligenceRate();
    doc.m_Weather.UpdateTurn(header);
    header.GetSeasonName(text);
    header.GetPhaseName(text);
    header.FormatCurrentTurn(text);
    doc.RunTurnStartShipSteps();
    int totals[kMaterialCount];
    doc.CollectMaterialTotals(totals);
    doc.UpdateCombatUnitFactor();
    doc.UpdateFleetDetection();
    doc.UpdateBaseMorale();
    doc.LaunchAlliedPatrol();
    doc.RunScheduledTransports();
    doc.EndConstructionPhase();
    doc.CheckScenarioEnd();
    doc.EndTurn();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const size_t magic = GameRecordStart(data, size);
    if (magic == 0) return 0;
    SilentReceiver receiver;
    INoticeReceiver* previous = SetNoticeReceiver(&receiver);
    {
        CTamrelDoc doc;
        CShipNameArray pool;
        pool.m_bOwnsElements = 1;
        CMemFile file(data + magic, size - magic);
        CArchive ar(&file, CArchive::load);
        if (ReadGameArchive(doc, pool, ar)) {
            // The same draws for the same file, so a finding repeats.
            SeedRandom(1);
            for (int turn = 0; turn < 2; ++turn)
                PlayTurn(doc);

            RequireGameSavesAndLoadsAgain(doc, pool);
        }
    }
    SetNoticeReceiver(previous);
    return 0;
}
