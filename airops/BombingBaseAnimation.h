#pragma once
// The base raid screen's animations without a window: where and on which frame each loss symbol
// of the anti-aircraft or machine-gun fire appears, which guns flash, where the explosions of a
// land attack burst, and what each tick advances. The screen draws what this holds; the draws come
// from the screen's own generator, so playing or skipping an animation never moves the game's
// numbers.
#include <array>
#include <functional>

#include "platform/Geometry.h"

class CBaseRaidAnimation {
public:
    static constexpr int kMaxFrames = 400;
    static constexpr int kSlots = 4;
    static constexpr int kCells = 3;      // symbols of one slot, or explosions, at once
    static constexpr int kCellFrames = 3; // frames a symbol, flash or explosion lasts
    static constexpr int kGuns = 9;
    static constexpr int kNoEvent = -1;
    static constexpr int kShotDown = 0;
    static constexpr int kRepelled = 1;
    static constexpr int kFree = -1;
    // The explosions' places by attack kind.
    enum class BlastPlace { Guns, Factory, Airfield };

    // below(n): a number 0 .. n-1.
    using Below = std::function<int(int)>;

    // One cell drawn: its sheet row (frame) and its point.
    struct Cell {
        int frame = kFree;
        CPoint at;
    };

    // --- the losses of a fire
    // frames: the animation's length (at most kMaxFrames). Each slot's shot-down and then repelled
    // losses (each at most frames - 10) go on free frames below frames - 4, drawn again when taken,
    // only while free frames remain; each at a point of the slot's panel moved 40 pixels up and left.
    void PlanLosses(int frames, const int shotDown[kSlots], const int repelled[kSlots], const CRect panels[kSlots],
                    const Below& below);
    // Every frame flags three guns to flash (anti-aircraft fire only).
    void PlanGunFlashes(const Below& below);
    // One tick: the symbols and flashes advance, the frame's events start; whether a symbol started.
    bool TickFire();

    // --- the explosions of a land attack: E = hits (20 from 10, 30 from 100) on distinct frames.
    void PlanExplosions(int hits, BlastPlace place, const CPoint guns[kGuns], const Below& below);
    // One tick: the explosions advance and the frame's explosion starts; whether one started.
    bool TickExplosions();

    // Whether the frame index reached the frame count.
    bool IsOver() const { return m_nFrame >= m_nFrames; }
    int GetFrames() const { return m_nFrames; }
    int GetFrame() const { return m_nFrame; }
    int GetEvent(int slot, int frame) const { return m_events[Idx(slot)][Idx(frame)]; }
    CPoint GetEventPoint(int slot, int frame) const { return m_points[Idx(slot)][Idx(frame)]; }
    bool IsGunFlagged(int gun, int frame) const { return m_gunFlags[Idx(gun)][Idx(frame)] != 0; }
    const Cell& GetSymbol(int slot, int cell) const { return m_symbols[Idx(slot)][Idx(cell)]; }
    int GetFlash(int gun) const { return m_flashes[Idx(gun)]; }
    const Cell& GetExplosion(int cell) const { return m_blasts[Idx(cell)]; }
    // The frames of the explosions planned, for tests.
    int GetBlastAt(int frame) const { return m_blastFrames[Idx(frame)]; }
    CPoint GetBlastPoint(int frame) const { return m_blastPoints[Idx(frame)]; }

    // The explosions' count and length for the hits.
    static int ExplosionCount(int hits);
    static int ExplosionFrames(int hits);

private:
    static size_t Idx(int i) { return static_cast<size_t>(i); }
    void Reset(int frames);

    int m_nFrames = 0;
    int m_nFrame = 0;
    std::array<std::array<int, kMaxFrames>, kSlots> m_events{};
    std::array<std::array<CPoint, kMaxFrames>, kSlots> m_points{};
    std::array<std::array<char, kMaxFrames>, kGuns> m_gunFlags{};
    std::array<std::array<Cell, kCells>, kSlots> m_symbols{};
    std::array<int, kGuns> m_flashes{};
    std::array<int, kMaxFrames> m_blastFrames{};
    std::array<CPoint, kMaxFrames> m_blastPoints{};
    std::array<Cell, kCells> m_blasts{};
};
