// SPDX-License-Identifier: GPL-2.0-or-later
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>

namespace assets {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double peakLevel = 0.8414; // -1.5 dBFS

using Buffer = std::vector<double>;

std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

struct Partial {
    double ratio;     // of the fundamental
    double amplitude; // relative
    double decay;     // seconds to fall to 1/e
};

// A struck tone: partials that decay on their own, a 1 ms attack from zero
// and a raised-cosine fade to exactly zero at its end.
void addStrike(Buffer &buffer, double start, double length, double frequency,
               const std::vector<Partial> &partials, double gain) {
    const std::size_t first = samplesFor(start);
    const std::size_t count = samplesFor(length);
    const std::size_t attack = samplesFor(0.001);
    const std::size_t fade = std::min(count / 3, samplesFor(0.012));
    if (buffer.size() < first + count)
        buffer.resize(first + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double value = 0;
        for (const Partial &p : partials)
            value +=
                p.amplitude * std::exp(-t / p.decay) * std::sin(twoPi * frequency * p.ratio * t);
        double envelope = 1;
        if (i < attack)
            envelope = static_cast<double>(i) / attack;
        if (i + fade >= count)
            envelope *= 0.5 + 0.5 * std::cos(std::numbers::pi * (i + fade - count + 1) / fade);
        buffer[first + i] += gain * envelope * value;
    }
}

// Noise from a fixed seed, read straight from the engine so that the sound
// is the same with every standard library.
class Noise {
public:
    double next() { return static_cast<double>(engine_()) / 2147483648.0 - 1.0; }

private:
    std::mt19937 engine_{20260518u};
};

void addNoiseBurst(Buffer &buffer, Noise &noise, double start, double length, double gain,
                   double smoothing) {
    const std::size_t first = samplesFor(start);
    const std::size_t count = samplesFor(length);
    if (buffer.size() < first + count)
        buffer.resize(first + count, 0.0);
    double low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        low += (noise.next() - low) * smoothing;
        const double envelope = std::sin(std::numbers::pi * i / count);
        buffer[first + i] += gain * envelope * envelope * low;
    }
}

std::vector<std::int16_t> finished(Buffer buffer, double totalSeconds) {
    double peak = 0;
    for (double v : buffer)
        peak = std::max(peak, std::abs(v));
    const double scale = peak > 0 ? peakLevel / peak : 0;
    const std::size_t total =
        std::max(samplesFor(totalSeconds), buffer.size() + samplesFor(trailingSilenceSeconds));
    std::vector<std::int16_t> samples(total, 0);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(buffer[i] * scale * 32767.0));
    return samples;
}

// The modes of a free metal bar: what makes a clink sound metallic.
const std::vector<Partial> barModes{
    {1.0, 1.0, 0.030}, {2.756, 0.55, 0.018}, {5.404, 0.30, 0.010}, {8.933, 0.15, 0.006}};

const std::vector<Partial> bellModes{
    {1.0, 1.0, 0.16}, {2.01, 0.45, 0.09}, {2.99, 0.22, 0.06}, {4.17, 0.12, 0.04}};

} // namespace

std::vector<std::int16_t> clinkSound() {
    // Half a second: a high clink, a lower one a quarter second later, each
    // followed by silence, so the loop seam is just one more pause.
    Buffer buffer;
    Noise noise;
    addStrike(buffer, 0.0, 0.05, 2400, barModes, 1.0);
    addNoiseBurst(buffer, noise, 0.0, 0.003, 0.25, 0.9);
    addStrike(buffer, 0.26, 0.05, 1950, barModes, 0.85);
    addNoiseBurst(buffer, noise, 0.26, 0.003, 0.2, 0.9);
    return finished(buffer, 0.0);
}

std::vector<std::int16_t> chimesSound() {
    Buffer buffer;
    const double notes[] = {1318.5, 1661.2, 1975.5}; // E6, G#6, B6
    for (int i = 0; i < 3; ++i)
        addStrike(buffer, 0.08 * i, 0.32, notes[i], bellModes, 1.0 - 0.1 * i);
    return finished(buffer, 0.0);
}

std::vector<std::int16_t> clunkSound() {
    Buffer buffer;
    Noise noise;
    // A falling low thump with a wooden knock on top.
    const std::size_t count = samplesFor(0.10);
    buffer.resize(count, 0.0);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double frequency = 90 + 90 * std::exp(-t / 0.02);
        phase += twoPi * frequency / sampleRate;
        const double attack = std::min(1.0, t / 0.001);
        const double fade =
            i + 400 >= count ? 0.5 + 0.5 * std::cos(std::numbers::pi * (i + 400 - count + 1) / 400)
                             : 1.0;
        buffer[i] = attack * fade * std::exp(-t / 0.03) * std::sin(phase);
    }
    addStrike(buffer, 0.0, 0.04, 620, {{1.0, 1.0, 0.008}, {2.3, 0.4, 0.005}}, 0.45);
    addNoiseBurst(buffer, noise, 0.0, 0.006, 0.3, 0.3);
    return finished(buffer, 0.0);
}

std::vector<std::int16_t> jackpotSound() {
    Buffer buffer;
    Noise noise;
    // A bright rising arpeggio to a held top note, then falling coins.
    const std::vector<Partial> brass{
        {1.0, 1.0, 0.25}, {2.0, 0.5, 0.18}, {3.0, 0.33, 0.12}, {5.0, 0.12, 0.08}};
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0}; // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i)
        addStrike(buffer, 0.07 * i, i == 3 ? 0.6 : 0.22, notes[i], brass, 0.8);
    for (int i = 0; i < 9; ++i) {
        const double start = 0.32 + 0.06 * i + 0.02 * noise.next();
        const double frequency = 3000 + 900 * noise.next();
        addStrike(buffer, start, 0.12, frequency, barModes, 0.35 - 0.02 * i);
    }
    return finished(buffer, 0.0);
}

bool writeWave(const std::string &path, const std::vector<std::int16_t> &samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto put32 = [&](std::uint32_t v) {
        const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF),
                               static_cast<char>((v >> 24) & 0xFF)};
        out.write(bytes, 4);
    };
    auto put16 = [&](std::uint16_t v) {
        const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
        out.write(bytes, 2);
    };
    const std::uint16_t channels = 1;
    const std::uint16_t bitsPerSample = 16;
    const std::uint16_t blockAlign = channels * bitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * blockAlign);
    out.write("RIFF", 4);
    put32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1); // PCM
    put16(channels);
    put32(sampleRate);
    put32(sampleRate * blockAlign);
    put16(blockAlign);
    put16(bitsPerSample);
    out.write("data", 4);
    put32(dataBytes);
    for (std::int16_t s : samples)
        put16(static_cast<std::uint16_t>(s));
    out.close();
    return static_cast<bool>(out);
}

} // namespace assets
