#pragma once
// The one clock of the program, in milliseconds. The sdl back end reads a monotonic clock; the
// headless one a virtual clock that only tests move, so nothing in a test waits on real time.
#include <cstdint>

class IClock {
public:
    virtual ~IClock() = default;
    virtual std::uint64_t NowMs() const = 0;
};

class CMonotonicClock : public IClock {
public:
    std::uint64_t NowMs() const override;
};

class CVirtualClock : public IClock {
public:
    std::uint64_t NowMs() const override { return m_now; }
    void Advance(std::uint64_t ms) { m_now += ms; }
    void Set(std::uint64_t ms) { m_now = ms; }

private:
    std::uint64_t m_now = 0;
};
