#pragma once
// What a weapon group shells when the player's fleet bombards an Allied base: the factory, the
// fortified positions or the airfield. A target the base no longer offers is refused with its
// text. The last confirmed target is kept for the rest of the run, so that the next group (and the
// next bombardment) starts on it when the base allows.
#include <array>

class CBase;

class CBombardTarget {
public:
    static constexpr int kNone = 0;
    static constexpr int kFactory = 1;
    static constexpr int kAirfield = 2;
    static constexpr int kPositions = 3;

    // The three buttons, top to bottom.
    static constexpr int kButtonCount = 3;
    static constexpr std::array<int, kButtonCount> kButtonTargets{kFactory, kPositions, kAirfield};

    // The refusals of the base's targets and the first choice. Without a base every target is
    // refused.
    void Evaluate(const CBase* base);

    // The refusal code of the message table, 0 when the target may be chosen.
    int GetRefusal(int target) const;
    int GetSelected() const { return m_nSelected; }
    // With every target refused nothing may be confirmed, nor the mounts chosen.
    bool IsOkEnabled() const { return m_bOkEnabled; }

    // Makes the target the only choice when allowed; returns its refusal (0: chosen).
    int Choose(int target);
    // The chosen target, which becomes the one remembered; kNone (and nothing remembered) while
    // nothing may be confirmed.
    int Confirm();

    // The last confirmed target of this run, -1 before the first.
    static int GetLastTarget();
    static void SetLastTarget(int target);

private:
    static bool IsTarget(int target) { return target >= kFactory && target <= kPositions; }

    std::array<int, 4> m_refusals = {}; // by target; entry 0 unused
    int m_nSelected = kNone;
    bool m_bOkEnabled = false;
};
