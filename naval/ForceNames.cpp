#include "naval/ForceNames.h"

namespace {

// Numbers run 0-98 and are shown from 1; a 99 would wrap to 0 as the two digits the name holds.
constexpr int kShownNumberModulus = 100;

} // namespace

std::vector<ForceNameRow> ListForceNameRows(const CDWordArray& freeNumbers, int kind) {
    std::vector<ForceNameRow> rows;
    for (int i = 0; i < freeNumbers.GetSize(); ++i) {
        const int number = static_cast<int>(freeNumbers.GetAt(i));
        ForceNameRow row{number, CString()};
        row.text.Format(kind == 0 ? "日本軍第%d潜水隊" : "日本軍第%d艦隊", (number + 1) % kShownNumberModulus);
        rows.push_back(row);
    }
    return rows;
}
