#pragma once
// Which of the 21 endings a finished game reached, and the picture "end%d.bmp" shown above its
// text: from the kind of end (the lParam of the ending step), the scenario header and the bases
// Japan holds. The ending screen shows what these rules choose; they open no window.
#include "platform/String.h"

class CBaseArray;
class CSinarioHeader;

// The ending kinds: 0 and 1 come from the diplomacy screen, 2 to 4 from the end-of-scenario check
// (document/ScenarioEnd.h holds the same numbers).
namespace EndingKind {
inline constexpr int kPeace = 0;          // the United States accepted the demanded peace
inline constexpr int kSurrender = 1;      // the player surrendered
inline constexpr int kTokyoLost = 2;      // 東京 is no longer Japan's
inline constexpr int kIndustryBroken = 3; // the home industry fell below its floor
inline constexpr int kLastTurn = 4;       // the scenario's last turn was played
} // namespace EndingKind

inline constexpr int kEndingCount = 21;
// The last turn of a scenario without a victory test; also what an unknown kind or scenario shows.
inline constexpr int kScenarioOverEnding = 16;
// Every ending of a game whose scenario the player edited.
inline constexpr int kEditedEnding = 21;
inline constexpr int kFirstPeaceEnding = 11;
inline constexpr int kLastPeaceEnding = 15;

// The pictures: 1 peace, 2 surrender or defeat, 3 the long war's end, 4 victory, 5 defeat.
namespace EndingPicture {
inline constexpr int kPeace = 1;
inline constexpr int kDefeat = 2;
inline constexpr int kWarOver = 3;
inline constexpr int kWon = 4;
inline constexpr int kLost = 5;
inline constexpr int kCount = 5;
} // namespace EndingPicture

struct EndingChoice {
    int ending;  // 1-21
    int picture; // 1-5
};

// The victory tests of the scenarios' last turns. Bases count from the number Japan held when
// the scenario started; a named base is held when it exists and its owner is Japan.
bool IsScenario1Won(const CSinarioHeader& header, const CBaseArray& bases);
bool IsScenario2Won(const CSinarioHeader& header, const CBaseArray& bases);
bool IsScenario3Won(const CSinarioHeader& header, const CBaseArray& bases);
bool IsScenario4Won(const CSinarioHeader& header, const CBaseArray& bases);
bool IsScenario5Won(const CBaseArray& bases);

// The ending of a game that ended with the kind. A kind above 4 or, at the last turn, a scenario
// id outside 1-10 shows the end of the war, ending 16, rather than nothing. An edited game shows
// ending 21 with the picture of the ending it replaces.
EndingChoice ChooseEnding(const CSinarioHeader& header, const CBaseArray& bases, int kind);
