#pragma once
// One tank production phase at the tank factory, without a window: the man-hours of the phase,
// the types the player may produce with their marks, the maximum of a type, the production itself
// (garrison, stocks, history, this phase's record), the pattern kept by the document, and the
// factory extension that takes the place of a production.
#include <vector>

#include "model/CorpsProductHistory.h"
#include "platform/String.h"

class CBase;
class CCorps;
class CCorpsArray;
class CHistoryArray;
class CSinarioHeader;

// The factory type of the tank factory.
inline constexpr int kTankFactoryType = 8;

// The refusal codes the screen shows in its notice line.
namespace TankRefusal {
inline constexpr int kWrongPeriod = 36;          // extension outside periods 1 and 6
inline constexpr int kLowCivicLevel = 37;        // civic level below 90
inline constexpr int kNoExtensionIron = 77;      // not enough iron for the extension
inline constexpr int kFullScale = 39;            // factory scale 999
inline constexpr int kAlreadyProduced = 40;      // something was produced this phase
inline constexpr int kNoPattern = 43;            // no pattern registered
inline constexpr int kTooManyTypes = 106;        // the garrison has no slot for the type
inline constexpr int kNothingProduced = 222;     // nothing produced yet this phase
} // namespace TankRefusal

// What the phase needs of the game; all belong to the document.
struct TankProductionGame {
    CBase& factory;
    CCorpsArray& types;
    CSinarioHeader& header;
    CHistoryArray& history;
    CCorpsProductHistory& pattern;
};

class CTankProduction {
public:
    static constexpr int kMinCivicLevelToExtend = 90;
    static constexpr int kManHourDivisor = 20;
    static constexpr int kPatternLines = 8;

    explicit CTankProduction(const TankProductionGame& game);

    // factory scale × civic level / 100
    int GetCapacity() const;
    int GetManHoursLeft() const { return m_nManHours; }
    // The base's unmoved iron; a negative half counts as none.
    int GetIron() const;
    // The garrison's room: the base's unit capacity less both counts, never below 0.
    int GetFreeRoom() const;

    // --- the type list
    // The finished Japanese types of a development category (-1: every category), in array
    // order, each with its mark.
    void FillTypes(int category);
    int GetTypeCount() const { return static_cast<int>(m_types.size()); }
    CCorps* GetType(int i) const;
    // 0, or kTooManyTypes for a type that finds no garrison slot; 0 outside the list.
    int GetMark(int i) const;
    void UpdateMarks();

    // --- production
    // As many of the type as the man-hours, the unmoved iron and the room allow; 0 for a type that
    // costs no man-hours (it cannot be planned).
    int GetMaximum(const CCorps& type) const;
    // The player's order from the dialog: count, or -1 for the maximum. Produces, notes the order in
    // this phase's record and closes the extension. False (nothing done) for a marked or unknown
    // type.
    bool Order(int item, int count);
    // n of the type join the garrison as moved; the man-hours and the iron are spent and, with the
    // production record on, the history and the type's total count them. False when the garrison
    // has no slot for the type.
    bool Produce(CCorps& type, int n);
    bool HasProduced() const { return m_bProduced; }
    const CCorpsProductHistory& GetRecord() const { return m_record; }

    // --- the pattern
    // The question asked before registering: a line per entry of this phase's record.
    void FormatRegisterQuestion(CString& text) const;
    // This phase's record becomes the document's pattern.
    void RegisterPattern();
    int GetPatternEntryCount() const;
    // Empty past the pattern's entries.
    void FormatPatternLine(int i, CString& text) const;
    // Each entry, in order, as many as fit up to its count; entries whose type is gone or not
    // Japanese are skipped. The total produced.
    int ApplyPattern();

    // --- the extension
    // The first rule that refuses the extension, 0 when it is possible. Any refusal closes the
    // extension for the rest of the phase.
    int UpdateExtensionState();
    int GetExtensionRefusal() const { return m_nExtensionRefusal; }
    bool IsExtensionOpen() const { return m_bExtensionOpen; }
    // The scale grows by the factory's step (at most 999) and the iron is spent; the man-hours
    // follow the new scale. False (nothing done) while the extension is refused.
    bool ExtendFactory();

    // The phase ends: an open history entry is closed.
    void EndPhase();

private:
    TankProductionGame m_game;
    int m_nManHours = 0;
    std::vector<CCorps*> m_types;
    std::vector<int> m_marks;
    CCorpsProductHistory m_record;
    bool m_bProduced = false;
    bool m_bExtensionOpen = true;
    int m_nExtensionRefusal = 0;
};
