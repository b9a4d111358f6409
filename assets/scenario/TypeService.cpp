#include "assets/scenario/TypeService.h"

#include "model/AirArray.h"
#include "model/CorpsArray.h"
#include "platform/Collections.h"

void BringTypesIntoService(CAirArray& air, CCorpsArray& corps, int firstTurn) {
    // No contact report: nobody reads the notices of turns before the file's first.
    constexpr int kNoReport = 0;
    CObArray reports;
    for (int turn = 0; turn <= firstTurn; ++turn) {
        air.IntroduceNewModels(reports, turn, kNoReport);
        corps.UpdateForeignDevelopment(reports, turn, kNoReport);
    }
}
