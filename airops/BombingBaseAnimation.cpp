#include "airops/BombingBaseAnimation.h"

#include <algorithm>

#include "airops/BombingBaseLayout.h"

namespace {

// The symbols stand this far up and left of their point in the panel.
constexpr int kSymbolShift = 40;
// Guns flagged per frame of the anti-aircraft fire.
constexpr int kFlashesPerFrame = 3;

CPoint RandomPointIn(const CRect& area, const CBaseRaidAnimation::Below& below) {
    const int x = area.left + below(area.Width());
    return CPoint(x, area.top + below(area.Height()));
}

} // namespace

void CBaseRaidAnimation::Reset(int frames) {
    m_nFrames = std::clamp(frames, 0, kMaxFrames);
    m_nFrame = 0;
    for (auto& slot : m_events) slot.fill(kNoEvent);
    for (auto& gun : m_gunFlags) gun.fill(0);
    for (auto& slot : m_symbols) slot.fill(Cell{});
    m_flashes.fill(kFree);
    m_blastFrames.fill(kNoEvent);
    m_blasts.fill(Cell{});
}

void CBaseRaidAnimation::PlanLosses(int frames, const int shotDown[kSlots], const int repelled[kSlots],
                                    const CRect panels[kSlots], const Below& below) {
    Reset(frames);
    const int span = std::max(m_nFrames - 4, 1);
    const int most = std::max(m_nFrames - 10, 0);
    for (int slot = 0; slot < kSlots; ++slot) {
        auto& events = m_events[Idx(slot)];
        int free = span;
        const CRect panel = panels[slot];
        const auto place = [&](int kind, int n) {
            // A loss is placed only while a free frame is left for it.
            for (int k = 0; k < std::min(n, most) && free > 0; ++k, --free) {
                int frame = below(span);
                while (events[Idx(frame)] != kNoEvent)
                    frame = below(span);
                events[Idx(frame)] = kind;
                // x is drawn before y.
                const int x = panel.left + below(panel.Width()) - kSymbolShift;
                m_points[Idx(slot)][Idx(frame)] = CPoint(x, panel.top + below(panel.Height()) - kSymbolShift);
            }
        };
        place(kShotDown, shotDown[slot]);
        place(kRepelled, repelled[slot]);
    }
}

void CBaseRaidAnimation::PlanGunFlashes(const Below& below) {
    for (int frame = 0; frame < m_nFrames; ++frame)
        for (int k = 0; k < kFlashesPerFrame; ++k)
            m_gunFlags[Idx(below(90) / 10)][Idx(frame)] = 1;
}

bool CBaseRaidAnimation::TickFire() {
    if (IsOver()) return false;
    bool started = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        for (Cell& cell : m_symbols[Idx(slot)]) {
            if (cell.frame == kFree) continue;
            // Each symbol runs three frames of its row set, then its cell is free.
            if (++cell.frame % kCellFrames == 0) cell.frame = kFree;
        }
        const int event = m_events[Idx(slot)][Idx(m_nFrame)];
        if (event == kNoEvent) continue;
        for (Cell& cell : m_symbols[Idx(slot)]) {
            if (cell.frame != kFree) continue;
            cell.frame = event * kCellFrames;
            cell.at = m_points[Idx(slot)][Idx(m_nFrame)];
            started = true;
            break;
        }
    }
    for (int gun = 0; gun < kGuns; ++gun) {
        int& flash = m_flashes[Idx(gun)];
        if (flash != kFree && ++flash >= kCellFrames) flash = kFree;
        if (flash == kFree && m_gunFlags[Idx(gun)][Idx(m_nFrame)]) flash = 0;
    }
    ++m_nFrame;
    return started;
}

int CBaseRaidAnimation::ExplosionCount(int hits) {
    if (hits >= 100) return 30;
    if (hits >= 10) return 20;
    return std::max(hits, 0);
}

int CBaseRaidAnimation::ExplosionFrames(int hits) { return std::min(2 * ExplosionCount(hits) + 5, kMaxFrames); }

void CBaseRaidAnimation::PlanExplosions(int hits, BlastPlace place, const CPoint guns[kGuns], const Below& below) {
    Reset(ExplosionFrames(hits));
    const int count = ExplosionCount(hits);
    const int span = m_nFrames - 3;
    for (int k = 0; k < count; ++k) {
        int frame = 2 + below(span);
        while (m_blastFrames[Idx(frame)] != kNoEvent)
            frame = 2 + below(span);
        m_blastFrames[Idx(frame)] = 0;
        CPoint at;
        switch (place) {
        case BlastPlace::Guns: {
            const CPoint gun = guns[below(90) / 10];
            at = CPoint(gun.x + BombingBaseLayout::kGunCell / 2, gun.y + BombingBaseLayout::kGunCell / 2);
            break;
        }
        case BlastPlace::Factory:
            at = RandomPointIn(BombingBaseLayout::kFactoryBlasts, below);
            break;
        case BlastPlace::Airfield:
            at = RandomPointIn(BombingBaseLayout::kAirfieldBlasts, below);
            break;
        }
        m_blastPoints[Idx(frame)] = at;
    }
}

bool CBaseRaidAnimation::TickExplosions() {
    if (IsOver()) return false;
    for (Cell& cell : m_blasts)
        if (cell.frame != kFree && ++cell.frame >= kCellFrames) cell.frame = kFree;
    bool started = false;
    if (m_blastFrames[Idx(m_nFrame)] != kNoEvent) {
        for (Cell& cell : m_blasts) {
            if (cell.frame != kFree) continue;
            cell.frame = 0;
            cell.at = m_blastPoints[Idx(m_nFrame)];
            started = true;
            break;
        }
    }
    ++m_nFrame;
    return started;
}
