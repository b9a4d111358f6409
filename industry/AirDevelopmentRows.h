#pragma once
// The aircraft development of one service for one turn: per development category the type now in
// development, its prototype threshold and this turn's speed, the texts of its row, the priority
// category, stopping a type once its prototype exists, and the turn's advance with the
// announcements it makes. The speeds are drawn from the random source handed in, one draw per
// category with a target, in category order: the other service's categories draw too, so a
// seeded game draws the same numbers whichever screen is showing.
#include <optional>
#include <vector>

#include "platform/String.h"

class CAir;
class CAirArray;
class CSinarioHeader;
class IRandomSource;

class CAirDevelopmentRows {
public:
    static constexpr int kCategoryCount = 12;
    static constexpr int kNavyCategoryCount = 7; // the navy's 0-6, the army's 7-11
    static constexpr int kNoSpeed = 3;           // the speed of a row without a target
    // By speed 0-3.
    static constexpr const char* kSpeedWords[] = {"難航", "順調", "好調", "----"};
    static constexpr const char* kPrototypeDone = "試作機完成";

    struct Row {
        bool m_bInScreen = false; // the category belongs to this service
        CAir* m_pTarget = nullptr;
        int m_nThreshold = -1; // remaining points at or below this: the prototype exists
        int m_nSpeed = kNoSpeed;
        CString m_strName;
        CString m_strPrototype;
        CString m_strCompletion;
    };

    // What ending the screen tells of one category.
    struct Announcement {
        enum Kind { Finished, Prototype };
        Kind m_nKind = Finished;
        int m_nCategory = -1;
        CAir* m_pType = nullptr; // the finished type, or the one whose prototype is done
        CAir* m_pNext = nullptr; // after a finished type: the next of its line, null when none
    };

    // army: 0 the navy's screen, 1 the army's. The types and the header stay the caller's.
    CAirDevelopmentRows(CAirArray& types, CSinarioHeader& header, int army);

    // 0 below 10, 1 from 10 to 89, 2 from 90 (a draw below 100).
    static int SpeedOfDraw(int draw);
    static int RollSpeed(IRandomSource& random);
    // The type after the last finished or stopped one of the category; null when none. A
    // category outside 0-11 has none.
    static CAir* FindTarget(const CAirArray& types, int category);

    // Every row from the types, the priority checked and written back, a speed drawn for every
    // category with a target (both services'), and the date text.
    void InitRows(IRandomSource& random);
    // The row's target and texts again, with this speed (ignored without a target).
    void UpdateRow(int category, int speed);
    // The texts again with the row's own speed.
    void RefreshRow(int category);

    // Makes the category the priority one; false when it already is or cannot be (not this
    // service's, or without a target). The header keeps it.
    bool SetPriority(int category);

    // The turns of the row's dates: -1 without a target, and for the prototype also once it exists.
    int GetPrototypeTurn(int category) const;
    int GetCompletionTurn(int category) const;
    // The prototype exists: the remaining points are at or below the threshold.
    bool HasPrototype(int category) const;

    // Stopping the row's type. Refused with a notice while the prototype does not exist;
    // otherwise the player is asked, and on Yes the type is stopped (remaining -1) and the next of
    // its line becomes the target, with a new speed. True when stopped.
    bool AskAndStop(int category, IRandomSource& random);
    // The question asked before a stop.
    CString GetStopQuestion(int category) const;

    // The turn's development of one category of the service with a target: speed points, one more
    // for the priority category. A finished type passes its left-over points to the next of its
    // line, which becomes the target with a new speed. None when nothing is to be told.
    std::optional<Announcement> Advance(int category, IRandomSource& random);
    // Advance for every category of the service, in order.
    std::vector<Announcement> AdvanceAll(IRandomSource& random);

    // The lines of an announcement's box, in order: "%s開発完了" and, with a next type,
    // "%s開発開始"; or "%s試作機完成".
    static std::vector<CString> GetAnnouncementLines(const Announcement& announcement);
    static const char* GetAnnouncementCaption(const Announcement& announcement);

    bool IsArmy() const { return m_nArmy != 0; }
    bool IsServiceCategory(int category) const;
    const Row& GetRow(int category) const { return m_rows[category]; }
    int GetPriority() const { return m_nPriority; }
    const CString& GetDateText() const { return m_strDate; }

private:
    int& HeaderPriority();
    CString FormatTurn(int turn) const;
    // The turn a row's remaining points reach `left` at its speed, as its texts show it.
    int EstimateTurn(int category, int left) const;

    CAirArray& m_types;
    CSinarioHeader& m_header;
    int m_nArmy;
    int m_nPriority = -1;
    Row m_rows[kCategoryCount];
    CString m_strDate;
};
