#pragma once
// The civic-level raises the mobilisation step hands out, spent without a window: 19 rows of home
// bases (5 large, 8 medium, 6 small cities), each with a working civic level; a raise adds 19 to
// one Japanese-held base or 1 to every one of them. Nothing reaches the bases until Apply.
#include "platform/String.h"

class CBase;
class CBaseArray;

class CCivicRaiseSession {
public:
    static constexpr int kLargeRows = 5;
    static constexpr int kMediumRows = 8;
    static constexpr int kSmallRows = 6;
    static constexpr int kRowCount = kLargeRows + kMediumRows + kSmallRows;
    static constexpr int kOneBaseRaise = 19;
    static constexpr int kMaxLevel = 100;

    // homeCities: the home cities, large ones first, then medium, then small; each settlement
    // size fills its own group of rows in order, and cities beyond their group's rows are left
    // out with a trace line.
    void Open(const CBaseArray& homeCities, int raises);

    CBase* GetBase(int row) const;
    // Japanese-held: only those take raises.
    bool IsOwned(int row) const;
    int GetLevel(int row) const;
    int GetRaisesGiven() const { return m_nGiven; }
    int GetRaisesLeft() const { return m_nLeft; }
    // "%d" of the working level, "--" for a base not held by Japan; empty for a row without one.
    void FormatLevel(int row, CString& text) const;
    void FormatRaises(CString& text) const { text.Format("%d回", m_nLeft); }

    // False, nothing changed, without a raise left, on a base not held by Japan or already at 100.
    bool RaiseOneBase(int row);
    // False without a raise left.
    bool RaiseAllBases();
    // The working levels read again from the bases, every raise given back.
    void Reset();
    // The working levels written into the bases.
    void Apply() const;

private:
    struct Row {
        CBase* base = nullptr;
        int level = 0;
    };
    Row m_rows[kRowCount];
    int m_nGiven = 0;
    int m_nLeft = 0;
};
