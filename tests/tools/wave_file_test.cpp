// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Puts the number together from its lowest byte up, as RIFF stores it, whatever the byte order of
// the machine. Each byte passes through uint8_t first, since a signed char of 0xFF would otherwise
// widen to 0xFFFFFFFF. The caller makes sure that four bytes are there.
std::uint32_t u32(const QByteArray &b, qsizetype at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t u16(const QByteArray &b, qsizetype at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// An empty problem means that the file was accepted. After a failure the other fields may be only
// partly filled, so problem has to be checked first.
struct Wave {
    std::string problem;
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples; // interleaved
};

// Reads a RIFF wave file chunk by chunk, checking every size against the file.
Wave readWave(const QByteArray &file) {
    Wave wave;
    // The comma expression in these returns first stores the message and then yields the wave that
    // carries it.
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return wave.problem = "not a RIFF wave file", wave;
    // The stored size leaves out the RIFF tag and the size field itself: a file of 1044 bytes must
    // say 1036.
    if (u32(file, 4) != std::uint32_t(file.size() - 8))
        return wave.problem = "RIFF size differs from the file size", wave;
    bool haveFormat = false, haveData = false;
    for (qsizetype at = 12; at < file.size();) {
        if (file.size() - at < 8)
            return wave.problem = "a chunk header runs past the end", wave;
        const QByteArray id = file.mid(at, 4);
        const std::uint32_t size = u32(file, at + 4);
        // The size is compared with what remains after the eight header bytes. The check above
        // keeps that remainder from going below zero.
        if (size > std::uint64_t(file.size() - at - 8))
            return wave.problem = "chunk " + id.toStdString() + " runs past the end", wave;
        if (id == "fmt ") {
            if (size < 16)
                return wave.problem = "format chunk too short", wave;
            wave.format = u16(file, at + 8);
            wave.channels = u16(file, at + 10);
            wave.rate = u32(file, at + 12);
            const std::uint32_t byteRate = u32(file, at + 16);
            const std::uint16_t blockAlign = u16(file, at + 20);
            wave.bits = u16(file, at + 22);
            // For 16-bit stereo at 44100 Hz the block align is 2 * 16 / 8 = 4 and the byte rate
            // 176400.
            if (blockAlign != wave.channels * wave.bits / 8 || byteRate != wave.rate * blockAlign)
                return wave.problem = "block align or byte rate inconsistent", wave;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return wave.problem = "data before format", wave;
            if (size % 2 != 0)
                return wave.problem = "odd data size for 16-bit samples", wave;
            for (qsizetype i = 0; i < qsizetype(size); i += 2)
                wave.samples.push_back(std::int16_t(u16(file, at + 8 + i)));
            haveData = true;
        }
        // A chunk of odd size is followed by a padding byte that its size does not count: 7 bytes
        // of content move on by 16. Chunks of other kinds are skipped by the same step.
        at += 8 + size + (size % 2);
    }
    if (!haveFormat || !haveData)
        return wave.problem = "format or data chunk missing", wave;
    return wave;
}

struct SoundCase {
    const char *file;
    double longestSeconds;
};

// GoogleTest finds this overload through the argument's type and uses it to show a case by its
// file name.
void PrintTo(const SoundCase &sound, std::ostream *out) {
    *out << sound.file;
}

class WaveFiles : public ::testing::TestWithParam<SoundCase> {};

} // namespace

TEST_P(WaveFiles, AreShortLoudUnclippedSixteenBitPcmEndingInSilence) {
    const SoundCase sound = GetParam();
    const Wave wave = readWave(readWholeFile(gameFilePath(sound.file)));
    ASSERT_EQ(wave.problem, "");
    EXPECT_EQ(wave.format, 1) << "PCM";
    EXPECT_EQ(wave.bits, 16);
    EXPECT_TRUE(wave.channels == 1 || wave.channels == 2);
    EXPECT_EQ(wave.rate, 44100u);
    ASSERT_FALSE(wave.samples.empty());

    // Samples are interleaved, so a frame holds one per channel: 88200 stereo samples are 44100
    // frames, one second at 44100 Hz.
    const std::size_t frames = wave.samples.size() / wave.channels;
    const double seconds = double(frames) / wave.rate;
    EXPECT_LE(seconds, sound.longestSeconds);

    int peak = 0;
    for (std::int16_t s : wave.samples)
        peak = std::max(peak, std::abs(int(s)));
    const double peakDb = 20 * std::log10(peak / 32768.0);
    // Against full scale at 32768, the two limits let the peak lie between about 16423 and 29204.
    EXPECT_LE(peakDb, -1.0) << "clipping risk";
    EXPECT_GE(peakDb, -6.0) << "too quiet";

    // The sound layer cuts about 140 ms off the end of the last play; what it
    // cuts must be silence.
    std::size_t silent = 0;
    // Counts back from the end over the samples of all channels. The size test comes first, so a
    // wholly silent file ends the loop before the index runs out of range.
    while (silent < wave.samples.size() &&
           std::abs(int(wave.samples[wave.samples.size() - 1 - silent])) <= 8)
        ++silent;
    // At 44100 Hz this asks for 8820 silent frames, where a cut of 140 ms takes 6174.
    EXPECT_GE(double(silent / wave.channels) / wave.rate, 0.2);
    // Starting from silence too, a repeat joins without a click.
    EXPECT_LE(std::abs(int(wave.samples.front())), 8);
}

INSTANTIATE_TEST_SUITE_P(Sounds, WaveFiles,
                         ::testing::Values(SoundCase{"clink.wav", 1.0},
                                           SoundCase{"chimes.wav", 0.9},
                                           SoundCase{"clunk.wav", 0.5},
                                           SoundCase{"jackpot.wav", 1.5}),
                         [](const auto &info) {
                             // GoogleTest allows no dot in a test name, so "clink.wav" becomes
                             // "clink".
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(WaveFileReader, RejectsFilesWhoseHeaderDisagreesWithTheirData) {
    const QByteArray good = readWholeFile(gameFilePath("clunk.wav"));
    ASSERT_EQ(readWave(good).problem, "");
    QByteArray shortData = good.left(good.size() - 100);
    QByteArray longRiff = good;
    longRiff[4] = char(longRiff[4] + 2);
    QByteArray noData = good.left(36);
    // The 36 bytes kept hold the 12-byte RIFF header and, where the format chunk comes first with
    // 16 bytes, that whole chunk. The size is set to 36 - 8 = 28 so that the file passes the size
    // check and is refused for its missing data instead.
    noData[4] = 28;
    noData[5] = noData[6] = noData[7] = 0;
    for (const QByteArray &broken : {shortData, longRiff, noData})
        EXPECT_NE(readWave(broken).problem, "");
}
