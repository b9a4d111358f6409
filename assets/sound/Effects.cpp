// The fifteen sound effects, synthesised from filtered noise, falling tones and echoes. The
// screens name them by index: the salvoes the battle screens' explosion pop-up plays (a heavy
// gun salvo 10, a medium or light one 11, a torpedo hit 12, coastal guns firing 13, depth charges
// 14), the bomb (8) and strafing run (9) of the air raids, an aircraft exploding (7), shell
// splashes and hits (1, 2), a ship going down (0) and the four kinds of fire of a land battle
// (3-6).
#include <algorithm>
#include <cmath>

#include "assets/sound/Wave.h"

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// One fixed noise source, so every build writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed) {}
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1u << 23) - 1.0;
    }
    double Uniform() { return (Next() + 1.0) / 2.0; }

private:
    std::uint32_t m_state;
};

class Track {
public:
    explicit Track(double seconds) : m_samples(static_cast<size_t>(seconds * kSampleRate), 0.0) {}
    size_t Size() const { return m_samples.size(); }
    double& At(size_t i) { return m_samples[i]; }

    // Noise through a low-pass whose cut-off slides from cutoffStart to cutoffEnd, with a short
    // attack and an exponential decay: the body of every bang, splash and rumble.
    void AddNoise(Noise& noise, double start, double length, double amplitude, double attack, double decay,
                  double cutoffStart, double cutoffEnd, bool highPass = false) {
        const size_t first = static_cast<size_t>(start * kSampleRate);
        const size_t count = static_cast<size_t>(length * kSampleRate);
        double low = 0.0;
        for (size_t i = 0; i < count && first + i < Size(); ++i) {
            const double t = double(i) / kSampleRate;
            const double cutoff = cutoffStart + (cutoffEnd - cutoffStart) * std::min(1.0, t / length);
            const double k = 1.0 - std::exp(-2.0 * kPi * cutoff / kSampleRate);
            const double white = noise.Next();
            low += k * (white - low);
            const double envelope = std::min(1.0, t / attack) * std::exp(-t / decay);
            At(first + i) += amplitude * envelope * (highPass ? white - low : low);
        }
    }

    // A sine sliding from f0 to f1: the thump under an explosion, a whistle, a bubble.
    void AddSweep(double start, double length, double amplitude, double f0, double f1, double attack, double decay) {
        const size_t first = static_cast<size_t>(start * kSampleRate);
        const size_t count = static_cast<size_t>(length * kSampleRate);
        double phase = 0.0;
        for (size_t i = 0; i < count && first + i < Size(); ++i) {
            const double t = double(i) / kSampleRate;
            const double f = f0 * std::pow(f1 / f0, std::min(1.0, t / length));
            phase += 2.0 * kPi * f / kSampleRate;
            const double envelope = std::min(1.0, t / attack) * std::exp(-t / decay);
            At(first + i) += amplitude * envelope * std::sin(phase);
        }
    }

    // A gun: a sharp crack, then the boom with its low thump.
    void AddGun(Noise& noise, double start, double size) {
        AddNoise(noise, start, 0.03, 0.9, 0.0005, 0.01, 6000, 3000, true);
        AddNoise(noise, start, 0.4 + 0.8 * size, 1.0, 0.002, 0.08 + 0.25 * size, 2500 - 1500 * size, 150);
        AddSweep(start, 0.3 + 0.5 * size, 0.8, 110 - 50 * size, 35, 0.003, 0.08 + 0.2 * size);
    }

    void AddExplosion(Noise& noise, double start, double size) {
        AddNoise(noise, start, 0.05, 0.7, 0.001, 0.02, 5000, 3000, true);
        AddNoise(noise, start, 1.5 * size, 1.0, 0.004, 0.35 * size, 3000, 120);
        AddSweep(start, 0.8 * size, 0.9, 80, 30, 0.005, 0.25 * size);
        // Debris crackling as it falls back.
        for (int i = 0; i < static_cast<int>(18 * size); ++i)
            AddNoise(noise, start + 0.1 + noise.Uniform() * size, 0.02, 0.25 * noise.Uniform(), 0.001, 0.005, 7000,
                     4000, true);
    }

    void AddSplash(Noise& noise, double start, double size) {
        AddNoise(noise, start, 1.2 * size, 0.9, 0.02, 0.25 * size, 5000, 500);
        for (int i = 0; i < static_cast<int>(25 * size); ++i)
            AddNoise(noise, start + 0.2 + noise.Uniform() * 0.8 * size, 0.015, 0.2 * noise.Uniform(), 0.001, 0.004,
                     8000, 6000, true);
    }

    // A short echo off the sea or the hills.
    void AddEcho(double delay, double gain) {
        const size_t offset = static_cast<size_t>(delay * kSampleRate);
        for (size_t i = Size(); i-- > offset;)
            At(i) += gain * At(i - offset);
    }

    // Peak at 85 % of full scale, with a short fade at the end so no click is left.
    std::vector<std::int16_t> Finish() {
        double peak = 1e-9;
        for (double s : m_samples)
            peak = std::max(peak, std::fabs(s));
        const size_t fade = std::min(Size(), static_cast<size_t>(0.02 * kSampleRate));
        std::vector<std::int16_t> out(Size());
        for (size_t i = 0; i < Size(); ++i) {
            double gain = 0.85 / peak;
            if (i >= Size() - fade) gain *= double(Size() - i) / fade;
            out[i] = static_cast<std::int16_t>(std::lround(std::clamp(m_samples[i] * gain, -1.0, 1.0) * 32767));
        }
        return out;
    }

private:
    std::vector<double> m_samples;
};

std::vector<std::int16_t> Sinking() {
    Noise noise(1);
    Track track(3.2);
    track.AddNoise(noise, 0.0, 1.2, 0.4, 0.05, 0.5, 6000, 3000, true); // steam escaping
    track.AddNoise(noise, 0.0, 3.2, 1.0, 0.6, 1.4, 180, 90);           // the hull going under
    track.AddSweep(0.2, 2.5, 0.5, 55, 38, 0.4, 1.2);                   // groaning plates
    for (int i = 0; i < 28; ++i) {                                     // air bubbling up
        const double at = 0.6 + noise.Uniform() * 2.4;
        const double f = 250 + noise.Uniform() * 500;
        track.AddSweep(at, 0.06, 0.18, f, f * 1.8, 0.002, 0.02);
    }
    return track.Finish();
}

std::vector<std::int16_t> ShellSplash() {
    Noise noise(2);
    Track track(1.3);
    track.AddSplash(noise, 0.0, 1.0);
    track.AddSweep(0.0, 0.2, 0.5, 90, 40, 0.002, 0.06);
    return track.Finish();
}

std::vector<std::int16_t> ShellHit() {
    Noise noise(3);
    Track track(1.5);
    track.AddExplosion(noise, 0.0, 0.9);
    // Struck steel ringing.
    for (double f : {420.0, 611.0, 1133.0, 1720.0})
        track.AddSweep(0.0, 1.0, 0.12, f, f * 0.97, 0.001, 0.25);
    return track.Finish();
}

std::vector<std::int16_t> RifleFire() {
    Noise noise(4);
    Track track(1.4);
    double at = 0.0;
    for (int i = 0; i < 9; ++i) {
        track.AddNoise(noise, at, 0.2, 0.8, 0.0005, 0.02, 4000, 1200);
        track.AddNoise(noise, at, 0.02, 0.6, 0.0003, 0.004, 8000, 6000, true);
        at += 0.05 + noise.Uniform() * 0.14;
    }
    track.AddEcho(0.11, 0.35);
    return track.Finish();
}

std::vector<std::int16_t> TankFire() {
    Noise noise(5);
    Track track(1.6);
    track.AddGun(noise, 0.0, 0.6);
    track.AddGun(noise, 0.55, 0.5);
    track.AddNoise(noise, 0.0, 1.6, 0.15, 0.2, 2.0, 120, 120); // engines idling
    track.AddEcho(0.18, 0.3);
    return track.Finish();
}

std::vector<std::int16_t> ArtilleryFire() {
    Noise noise(6);
    Track track(2.0);
    for (int i = 0; i < 4; ++i)
        track.AddGun(noise, i * 0.32 + noise.Uniform() * 0.06, 0.8);
    track.AddEcho(0.25, 0.35);
    return track.Finish();
}

std::vector<std::int16_t> MachineGunFire() {
    Noise noise(7);
    Track track(1.2);
    for (int burst = 0; burst < 2; ++burst)
        for (int i = 0; i < 7; ++i) {
            const double at = burst * 0.55 + i * 0.065;
            track.AddNoise(noise, at, 0.06, 0.8, 0.0005, 0.012, 5000, 1500);
            track.AddNoise(noise, at, 0.015, 0.4, 0.0003, 0.003, 9000, 7000, true);
        }
    track.AddEcho(0.09, 0.3);
    return track.Finish();
}

std::vector<std::int16_t> AircraftExplosion() {
    Noise noise(8);
    Track track(1.5);
    track.AddExplosion(noise, 0.0, 0.8);
    track.AddSweep(0.05, 1.2, 0.25, 180, 60, 0.01, 0.5); // the engine dying away
    return track.Finish();
}

std::vector<std::int16_t> BombFallAndBlast() {
    Noise noise(9);
    Track track(2.2);
    track.AddSweep(0.0, 0.85, 0.35, 1500, 480, 0.05, 2.0); // the whistle of the fall
    track.AddExplosion(noise, 0.85, 1.0);
    return track.Finish();
}

std::vector<std::int16_t> Strafing() {
    Noise noise(10);
    Track track(1.8);
    // Engine roar passing overhead: a rough pulse whose pitch drops.
    double phase = 0.0;
    for (size_t i = 0; i < track.Size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double f = 120.0 - 50.0 * t / 1.8;
        phase += 2.0 * kPi * f / kSampleRate;
        const double loud = std::exp(-std::pow((t - 0.9) / 0.6, 2));
        track.At(i) += 0.35 * loud * (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase));
    }
    for (int i = 0; i < 14; ++i) {
        const double at = 0.3 + i * 0.055;
        track.AddNoise(noise, at, 0.05, 0.7, 0.0005, 0.01, 6000, 2000);
    }
    return track.Finish();
}

std::vector<std::int16_t> Salvo(std::uint32_t seed, int guns, double size, double length) {
    Noise noise(seed);
    Track track(length);
    for (int i = 0; i < guns; ++i)
        track.AddGun(noise, i * 0.07 + noise.Uniform() * 0.03, size);
    track.AddEcho(0.3, 0.3);
    track.AddEcho(0.55, 0.2);
    return track.Finish();
}

std::vector<std::int16_t> MediumSalvo() { return Salvo(12, 3, 0.6, 1.6); }
std::vector<std::int16_t> HeavySalvo() { return Salvo(13, 3, 1.0, 2.2); }

// A shore battery: two heavy guns a little apart, then the shells bursting on the water.
std::vector<std::int16_t> CoastalGuns() {
    Noise noise(16);
    Track track(2.4);
    track.AddGun(noise, 0.0, 0.9);
    track.AddGun(noise, 0.35, 0.9);
    track.AddEcho(0.4, 0.25);
    track.AddSplash(noise, 1.1, 0.9);
    track.AddSplash(noise, 1.35, 0.8);
    return track.Finish();
}

std::vector<std::int16_t> TorpedoHit() {
    Noise noise(14);
    Track track(2.2);
    track.AddNoise(noise, 0.0, 1.2, 1.0, 0.01, 0.35, 400, 80); // muffled under the waterline
    track.AddSweep(0.0, 1.0, 1.0, 60, 28, 0.01, 0.35);
    track.AddSplash(noise, 0.25, 1.6); // the water column falling back
    return track.Finish();
}

std::vector<std::int16_t> DepthCharges() {
    Noise noise(15);
    Track track(2.0);
    for (int i = 0; i < 3; ++i) {
        const double at = i * 0.45;
        track.AddNoise(noise, at, 0.9, 1.0, 0.02, 0.25, 300, 60);
        track.AddSweep(at, 0.8, 0.9, 50, 25, 0.02, 0.25);
        track.AddSplash(noise, at + 0.15, 0.6);
    }
    return track.Finish();
}

} // namespace

const std::vector<EffectEntry>& SoundEffects() {
    static const std::vector<EffectEntry> kEffects = {
        {"se4d.wav", Sinking},        {"se4b.wav", ShellSplash},       {"se4c.wav", ShellHit},
        {"se3a.wav", RifleFire},      {"se3b.wav", TankFire},          {"se3c.wav", ArtilleryFire},
        {"se3d.wav", MachineGunFire}, {"se4a.wav", AircraftExplosion}, {"se2d.wav", BombFallAndBlast},
        {"se2c.wav", Strafing},       {"se1a.wav", HeavySalvo},        {"se1b.wav", MediumSalvo},
        {"se1c.wav", TorpedoHit},     {"se1d.wav", CoastalGuns},       {"se1e.wav", DepthCharges},
    };
    return kEffects;
}

} // namespace soundgen
