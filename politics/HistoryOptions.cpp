#include "politics/HistoryOptions.h"

#include "model/SinarioHeader.h"

namespace {

// On/off rows show "on" first: button 0 stores 1.
int OnOffValue(int button) { return button == 0 ? 1 : 0; }

// The header's setting of the row, const or not with the header; null for no row.
template <class Header> auto Setting(Header& header, int row) -> decltype(&header.m_bHistoryRecording) {
    switch (row) {
    case CHistoryOptions::kRecording:
        return &header.m_bHistoryRecording;
    case CHistoryOptions::kLandThreshold:
        return &header.m_nHistoryLandThreshold;
    case CHistoryOptions::kAirThreshold:
        return &header.m_nHistoryAirThreshold;
    case CHistoryOptions::kSeaThreshold:
        return &header.m_nHistorySeaThreshold;
    case CHistoryOptions::kCompletions:
        return &header.m_nCommissionRecording;
    case CHistoryOptions::kLosses:
        return &header.m_nSunkRecording;
    case CHistoryOptions::kProduction:
        return &header.m_bProductionRecording;
    default:
        return nullptr;
    }
}

bool IsOnOff(int row) { return row == CHistoryOptions::kRecording || row == CHistoryOptions::kProduction; }

} // namespace

int CHistoryOptions::ButtonsInRow(int row) {
    if (row < 0 || row >= kRowCount) return 0;
    return IsOnOff(row) ? 2 : 3;
}

int CHistoryOptions::ReadButton(const CSinarioHeader& header, int row) {
    const int* setting = Setting(header, row);
    if (!setting) return -1;
    for (int button = 0; button < ButtonsInRow(row); ++button) {
        const int value = IsOnOff(row) ? OnOffValue(button) : button;
        if (*setting == value) return button;
    }
    return -1;
}

void CHistoryOptions::WriteButton(CSinarioHeader& header, int row, int button) {
    int* setting = Setting(header, row);
    if (!setting || button < 0 || button >= ButtonsInRow(row)) return;
    *setting = IsOnOff(row) ? OnOffValue(button) : button;
}
