#pragma once
// What the battle-history settings dialog reads and writes: its seven rows of choice buttons and
// the scenario-header setting behind each, button by button. The header is written the moment a
// button is clicked; there is no cancel.
//
// Row: 0 recording (on, off), 1-3 the land, air and sea battle thresholds (50, 100, 200),
// 4 ship completions and 5 ship losses listed (all, major ships only, none), 6 production
// recorded (on, off).
class CSinarioHeader;

class CHistoryOptions {
public:
    static constexpr int kRowCount = 7;
    static constexpr int kRecording = 0;
    static constexpr int kLandThreshold = 1;
    static constexpr int kAirThreshold = 2;
    static constexpr int kSeaThreshold = 3;
    static constexpr int kCompletions = 4;
    static constexpr int kLosses = 5;
    static constexpr int kProduction = 6;
    // Every button of every row.
    static constexpr int kButtonCount = 19;

    // 2 for the on/off rows, else 3.
    static int ButtonsInRow(int row);
    // The button of the row that stands for the header's value; -1 when the value is none of
    // the row's (a damaged file), so that no button of that row is marked.
    static int ReadButton(const CSinarioHeader& header, int row);
    // The row's setting takes the button's value.
    static void WriteButton(CSinarioHeader& header, int row, int button);
};
