#pragma once
// The building blocks of every sound we make: a seeded random source, oscillators, filters,
// envelopes, echoes and a room. Everything is plain arithmetic on floats, so the same recipe
// always gives the same samples.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace assetgen::synth {

inline constexpr int kRate = 44100;
inline constexpr double kTwoPi = 2 * std::numbers::pi;

using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;
    explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
    std::size_t frames() const { return left.size(); }
};

inline std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}
inline double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / kRate;
}
// A sound `seconds` long, each sample what `at` gives for its time; `at` is called in order,
// so it may keep state (oscillators, filters, a random source).
template <typename At>
Mono rendered(double seconds, At at) {
    Mono out(samplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(at(timeOf(i)));
    return out;
}
inline double noteHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12);
}

// splitmix64: small, fast and the same everywhere (the standard distributions are not).
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
    double bipolar() { return uniform() * 2 - 1; }                              // [-1, 1)
    double range(double low, double high) { return low + (high - low) * uniform(); }

  private:
    std::uint64_t state_;
};

// Phase accumulators; band-limited edges (polyBLEP) keep the bright waves from aliasing.
class Oscillator {
  public:
    explicit Oscillator(double phase = 0) : phase_(phase) {}
    double sine(double hz) { return std::sin(kTwoPi * step(hz)); }
    double saw(double hz);
    double square(double hz, double width = 0.5);
    double triangle(double hz);

  private:
    double step(double hz);
    double phase_;
    double increment_ = 0;
};

// Topology-preserving state-variable filter: low, band and high pass from one state, cheap to
// sweep.
class Filter {
  public:
    struct Out {
        double low, band, high;
    };
    Out process(double input, double cutoffHz, double resonance = 0.7);
    double low(double x, double hz, double q = 0.7) { return process(x, hz, q).low; }
    double band(double x, double hz, double q = 0.7) { return process(x, hz, q).band; }
    double high(double x, double hz, double q = 0.7) { return process(x, hz, q).high; }

  private:
    double s1_ = 0, s2_ = 0;
    double lastHz_ = -1, lastQ_ = -1, g_ = 0, k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
};

// A one-pole smoother, for gentle tone shaping and envelopes followers.
class OnePole {
  public:
    double low(double x, double hz);
    double high(double x, double hz) { return x - low(x, hz); }

  private:
    double y_ = 0;
};

// A feedback echo of a fixed length.
class Echo {
  public:
    Echo(double seconds, double feedback, double tone);
    double process(double x);

  private:
    Mono line_;
    std::size_t at_ = 0;
    double feedback_;
    double tone_;
    OnePole damp_;
};

// A small hall: parallel damped combs into series allpasses, tuned apart for each side.
class Room {
  public:
    Room(double size, double damping, int side);
    double process(double x);

  private:
    struct Comb {
        Mono line;
        std::size_t at = 0;
        double store = 0;
    };
    struct Allpass {
        Mono line;
        std::size_t at = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    double feedback_;
    double damping_;
};

// Envelopes, as functions of the time since the start of the sound, in seconds.
double attackDecay(double t, double attack, double decay);  // a rise then an exponential fall
double adsr(double t, double length, double attack, double decay, double sustain, double release);
double smoothStep(double edge0, double edge1, double x);

// Helpers on whole signals.
void addInto(Mono& into, const Mono& sound, std::size_t at, double gain = 1);
void normalize(Mono& sound, double peak);
double peakOf(const Mono& sound);
void fadeEdges(Mono& sound, double inSeconds, double outSeconds);

}  // namespace assetgen::synth
