#pragma once
// One aircraft production step of one service, without its window: the plant's man-hours from
// its scale and civic level, the listed types with their marks, the most of a type that can be
// built, producing (the new aircraft join the plant's air units as moved, the iron and aluminium
// come off the unmoved stock, the history records it while the scenario asks for it), the
// working pattern of the step with registering and applying the service's saved pattern, and the
// factory extension that takes the whole step instead.
//
//     CAirProductSession session(plant, types, header, history, doc.GetAirProductHistory(army), army);
//     session.FillTypeList(CAirProductSession::kAllCategories);
//     session.Produce(type, CAirProductSession::kMaximum);   // as many as fit
//     session.EndPhase();
#include <array>

#include "industry/AirProductHistory.h"
#include "model/AirArray.h"
#include "platform/String.h"

class CAir;
class CBase;
class CHistoryArray;
class CSinarioHeader;

class CAirProductSession {
public:
    static constexpr int kMaximum = CAirProductHistory::kMaximum;
    static constexpr int kAllCategories = -1;
    static constexpr int kCountLimit = 999;
    static constexpr int kRows = 9;
    static constexpr int kManHoursDivisor = 5;
    // Refusal codes: the marks of the listed types, the extension's and the pattern buttons'.
    static constexpr int kRefuseTooManyTypes = 34;
    static constexpr int kRefuseCountLimit = 35;
    static constexpr int kRefuseExtensionPeriod = 36;
    static constexpr int kRefuseExtensionCivicLevel = 37;
    static constexpr int kRefuseExtensionIron = 38;
    static constexpr int kRefuseExtensionScale = 39;
    static constexpr int kRefuseExtensionProduced = 40;
    static constexpr int kRefuseNothingProduced = 42;
    static constexpr int kRefuseNoPattern = 43;
    // The extension needs this civic level, in these periods of the month.
    static constexpr int kExtensionCivicLevel = 90;
    static constexpr int kExtensionPeriods[] = {1, 6};

    // army: 0 the navy's plant, 1 the army's. Everything handed in stays the caller's.
    CAirProductSession(CBase& plant, CAirArray& types, CSinarioHeader& header, CHistoryArray& history,
                       CAirProductHistory& savedPattern, int army);

    bool IsArmy() const { return m_nArmy != 0; }
    CBase& GetPlant() const { return m_plant; }
    int GetCapacity() const;
    int GetManHoursLeft() const { return m_nManHoursLeft; }
    // The unmoved iron and aluminium; a negative half counts as none.
    int GetIron() const;
    int GetAluminium() const;

    // ---- the type list
    // The filter's item names after "全部", by service.
    static const char* const* GetFilterNames(int army, int& count);
    // The category of a filter item: item 0 all of the service's, then one each.
    int CategoryOfFilterItem(int item) const;
    // The finished types of the category (kAllCategories: the service's, category by category),
    // each marked.
    void FillTypeList(int category);
    int GetFilter() const { return m_nFilter; }
    int GetListedCount() const { return m_listed.GetSize(); }
    CAir* GetListed(int i) const;
    int GetMark(int i) const { return m_listed.GetValueAt(i); }
    // Each listed type's mark again; true when one changed.
    bool UpdateTypeMarks();
    // 34 when the plant has neither the type nor a free slot, 35 when its moved count is full, 0.
    int MarkOf(const CAir& type) const;

    // ---- producing
    // The most of the type the production dialog offers: man-hours, iron, aluminium and the room
    // left in the moved count of its slot. A type without man-hours cannot be built.
    int GetMaximum(const CAir& type) const;
    // The dialog's answer carried out: count or kMaximum (the maximum of the moment), added to the
    // working pattern as chosen. Returns how many were built.
    int Produce(CAir* type, int count);
    // n aircraft of the type built at the plant.
    void ProduceType(CAir* type, int n);
    bool HasProduced() const { return m_bProduced; }

    // ---- the patterns
    const CAirProductHistory& GetWorkingPattern() const { return m_working; }
    const CAirProductHistory& GetSavedPattern() const { return m_saved; }
    // Registering needs a production through the dialog in this step.
    bool CanRegister() const { return m_bCanRegister; }
    bool CanApply() const { return m_saved.GetEntryCount() > 0; }
    // The question before registering: a line per entry of the working pattern.
    CString GetRegisterQuestion() const;
    // The working pattern replaces the saved one.
    void RegisterPattern();
    // The saved pattern's lines, nine, the unused ones empty.
    std::array<CString, kRows> GetPatternLines() const;
    // Every entry of the saved pattern as far as the step allows. Returns how many were built.
    int ApplyPattern();

    // ---- the extension
    // The extension's refusal: 0 while it is possible. Once refused it stays off for the step.
    int UpdateExtensionState();
    int GetExtensionRefusal() const { return m_nExtensionRefusal; }
    bool IsExtensionEnabled() const { return m_bExtensionEnabled; }
    // The factory grows by its step (at most 999) for its iron; the man-hours follow. The box's
    // text; the step ends after it.
    CString ExtendFactory();

    // ---- the end of the step: the history entry it opened is closed.
    void EndPhase();

    // The nine rows' texts: short name, kind, unmoved, moved; empty without a type.
    struct Row {
        CAir* m_pType = nullptr;
        CString m_strName, m_strKind, m_strNotMoved, m_strMoved;
    };
    std::array<Row, kRows> GetRows() const;
    // "%5d/%5d/%3d": aircraft, those standing on an airfield, the airfield's scale.
    CString GetAirfieldLine() const;
    int GetCurrentPeriod() const;

private:
    // Room in the moved count of the type's slot (both counts when bothHalves).
    int RoomFor(const CAir& type, bool bothHalves) const;
    void RecordHistory(CAir* type, int n);

    CBase& m_plant;
    CAirArray& m_types;
    CSinarioHeader& m_header;
    CHistoryArray& m_history;
    CAirProductHistory& m_saved;
    int m_nArmy;
    int m_nManHoursLeft = 0;
    CAirArray m_listed; // refers to the types, does not own them
    int m_nFilter = kAllCategories;
    CAirProductHistory m_working;
    bool m_bProduced = false;
    bool m_bCanRegister = false;
    bool m_bExtensionEnabled = true;
    int m_nExtensionRefusal = 0;
};
