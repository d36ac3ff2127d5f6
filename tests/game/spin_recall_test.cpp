// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/paylines.h"
#include "game/session_statistics.h"
#include "game/settlement.h"
#include "game/spin_recall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using game::Amount;

// The result is dereferenced unchecked, so pass only whole amounts that an Amount can hold.
Amount credits(std::int64_t whole) {
    return *Amount::fromWhole(whole);
}

// Every field is computed from the seed, so a test can rebuild the spin it expects instead of
// storing it. The fields keep to the ranges the decoder accepts for the small seeds used here.
game::RecalledSpin sampleSpin(int seed) {
    game::RecalledSpin spin;
    for (int k = 1; k <= 15; ++k)
        spin.symbols[static_cast<std::size_t>(k)] = (seed * 7 + k * 3) % 50;
    spin.symbolCount = 50;
    // Gives 1, 3, 5, 7 or 9 lines.
    spin.linesplayed = 2 * (seed % 5) + 1;
    spin.bothways = seed % 2 == 1;
    spin.creditsperline = credits(seed + 1);
    // Credits per line times lines times directions. Seed 3 plays 7 lines both ways at 4 credits,
    // a stake of 56.
    spin.stake = credits((seed + 1) * spin.linesplayed * (spin.bothways ? 2 : 1));
    spin.paid = credits(seed * 13);
    spin.balance = credits(2500 + seed);
    spin.refilled = seed % 3 == 0;
    // One bit for each of the nine lines; the mask keeps higher bits clear.
    spin.forwardWins = static_cast<std::uint16_t>(seed & 0x1FF);
    // A spin played in one direction must have no right-to-left wins, or decodeRecall refuses its
    // record.
    spin.reverseWins = spin.bothways ? static_cast<std::uint16_t>((seed * 5) & 0x1FF) : 0;
    // One bit for each of the 15 cells, so bit 15 stays clear.
    spin.winningCells = static_cast<std::uint16_t>((seed * 977) & 0x7FFF);
    spin.settledAt = 1'797'000'000'000 + seed * 61'000;
    return spin;
}

// Adds seeds 0 to count - 1 in that order, so the first entry of the result is the spin of seed
// count - 1. Beyond ten, the oldest have dropped out.
game::Recall sampleRecall(int count) {
    game::Recall recall;
    for (int i = 0; i < count; ++i)
        game::addToRecall(recall, sampleSpin(i));
    return recall;
}

// Recomputes the checksum over everything but the last four bytes and stores it there, lowest byte
// first: 0xCBF43926 would be written as 26 39 F4 CB. The buffer must hold at least four bytes.
void rewriteChecksum(std::vector<std::uint8_t> &bytes) {
    const std::uint32_t crc = game::crc32(std::span(bytes).first(bytes.size() - 4));
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(crc >> (8 * i));
}

// Of seeds 0 to 11, the first two have to go. Entry 0 is then seed 11 and entry 9 is seed 2.
TEST(SpinRecall, KeepsTheTenNewestNewestFirst) {
    const game::Recall recall = sampleRecall(12);
    ASSERT_EQ(recall.size(), 10U);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(recall[static_cast<std::size_t>(i)], sampleSpin(11 - i));
}

TEST(SpinRecall, FileBytesGiveBackEverySpinOfAnyCount) {
    for (const int count : {0, 1, 7, 10}) {
        const game::Recall recall = sampleRecall(count);
        const std::vector<std::uint8_t> bytes = game::encodeRecall(recall);
        // The file has one size for any count, even for an empty recall, because unused slots are
        // written too.
        EXPECT_EQ(bytes.size(), game::recallFileSize);
        const game::DecodedRecall decoded = game::decodeRecall(bytes);
        EXPECT_EQ(decoded.damage, game::RecallDamage::none) << count;
        EXPECT_EQ(decoded.recall, recall) << count;
    }
    // The edges of the amounts and masks survive too.
    game::RecalledSpin edge = sampleSpin(3);
    // The smallest step of an amount, 0.0001 credit, since raw 5000 reads as 0.5.
    edge.creditsperline = Amount::fromRaw(1);
    edge.stake = Amount::maxWhole();
    edge.paid = Amount::max();
    edge.balance = Amount::max();
    // All nine lines may win right to left only because seed 3 is odd and so gives a spin in both
    // directions.
    edge.forwardWins = edge.reverseWins = 0x1FF;
    edge.winningCells = 0x7FFF;
    // A negative time has to come back as it was, so the field is signed.
    edge.settledAt = -1;
    EXPECT_EQ(game::decodeRecall(game::encodeRecall({edge})).recall, game::Recall{edge});
}

// This is the well-known check value of the common CRC-32 for these nine ASCII digits. Variants
// with another polynomial, such as CRC-32C, give a different number.
TEST(SpinRecall, Crc32IsTheStandardOne) {
    const std::string check = "123456789";
    EXPECT_EQ(
        game::crc32(std::span(reinterpret_cast<const std::uint8_t *>(check.data()), check.size())),
        0xCBF43926U);
}

// Every flipped bit anywhere in the file, and every cut or added byte, is
// found, and gives an empty recall.
TEST(SpinRecall, AnyDamageGivesAnEmptyRecall) {
    const std::vector<std::uint8_t> good = game::encodeRecall(sampleRecall(10));
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<std::uint8_t> bad = good;
            // Flips a single bit, which a CRC always detects. The loop runs over the stored
            // checksum as well as the data.
            bad[at] ^= static_cast<std::uint8_t>(1U << bit);
            const game::DecodedRecall decoded = game::decodeRecall(bad);
            // Only the presence of damage is checked, not its kind, because the flipped bit may
            // lie in any part of the file.
            ASSERT_NE(decoded.damage, game::RecallDamage::none) << at << " " << bit;
            ASSERT_TRUE(decoded.recall.empty());
        }
    }
    // No bytes at all, the eight bytes before the first record, and a file one byte short.
    for (const std::size_t size : {std::size_t{0}, std::size_t{8}, good.size() - 1}) {
        EXPECT_EQ(game::decodeRecall(std::span(good).first(size)).damage, game::RecallDamage::size);
    }
    // One extra byte, even a zero, must be refused as well.
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    EXPECT_EQ(game::decodeRecall(longer).damage, game::RecallDamage::size);
}

// A file whose checksum is right but whose content is not a recall this
// game writes: another version, too many spins, a field out of range.
TEST(SpinRecall, ConsistentChecksumDoesNotHideABadField) {
    // Each case overwrites one byte at an offset from the start of the file and names the damage
    // that must be reported.
    struct Case {
        const char *name;
        std::size_t offset;
        std::uint8_t value;
        game::RecallDamage damage;
    };
    // The version at 4 and the count at 6 lie before the records.
    const std::size_t first = 8; // the first record
    // Masks and amounts are stored lowest byte first, so a case aims at the last byte of its
    // field. Value 2 at offset 19 of the record sets bit 9 of the forward wins, a tenth line, and
    // 0x80 in the top byte of an amount makes it negative. Symbol 50 is one too many for a spin of
    // 50 symbols, which end at 49. The last case writes into the tenth slot while the count is 3.
    const Case cases[] = {
        {"version", 4, 2, game::RecallDamage::version},
        {"count", 6, 11, game::RecallDamage::count},
        {"symbol beyond the symbols", first + 0, 50, game::RecallDamage::record},
        {"symbol count", first + 15, 0, game::RecallDamage::record},
        {"lines played", first + 16, 4, game::RecallDamage::record},
        {"unknown flag", first + 17, 4, game::RecallDamage::record},
        {"tenth line", first + 19, 2, game::RecallDamage::record},
        {"negative credits per line", first + 31, 0x80, game::RecallDamage::record},
        // The newest spin of sampleRecall(3) was played in one direction.
        {"a right-to-left win in a one-direction spin", first + 20, 1, game::RecallDamage::record},
        {"a cell beyond the fifteenth winning", first + 23, 0x80, game::RecallDamage::record},
        {"negative stake", first + 39, 0x80, game::RecallDamage::record},
        {"negative paid amount", first + 47, 0x80, game::RecallDamage::record},
        {"negative balance", first + 55, 0x80, game::RecallDamage::record},
        {"a slot beyond the count", first + 9 * game::recallRecordSize, 1,
         game::RecallDamage::record},
    };
    for (const Case &c : cases) {
        // Encoded anew for each case, so a case has just one wrong byte.
        std::vector<std::uint8_t> bytes = game::encodeRecall(sampleRecall(3));
        bytes[c.offset] = c.value;
        // Without this the altered byte would show up as a wrong checksum, and the test would say
        // nothing about the check on the field itself.
        rewriteChecksum(bytes);
        const game::DecodedRecall decoded = game::decodeRecall(bytes);
        EXPECT_EQ(decoded.damage, c.damage) << c.name;
        EXPECT_TRUE(decoded.recall.empty()) << c.name;
    }
}

TEST(SpinRecall, DescriptionReadsLikeTheMeters) {
    game::RecalledSpin spin = sampleSpin(0);
    spin.linesplayed = 9;
    spin.bothways = true;
    spin.creditsperline = credits(10);
    spin.stake = credits(180);
    spin.paid = credits(0);
    spin.balance = credits(2320);
    // The position, the count and the time text come from the caller; the remaining words come
    // from the spin's fields.
    EXPECT_EQ(game::describeRecalledSpin(spin, 2, 10, "2026-12-18 14:05:09"),
              "spin 2 of 10: 9 lines both directions, 10 credits per line, bet 180, paid 0, "
              "balance 2320, 2026-12-18 14:05:09");
    spin.linesplayed = 1;
    spin.bothways = false;
    // Half a credit, to show that fractions are written out as decimals.
    spin.creditsperline = Amount::fromRaw(5000);
    spin.stake = Amount::fromRaw(5000);
    spin.paid = credits(21);
    spin.balance = credits(123456789012);
    EXPECT_EQ(game::describeRecalledSpin(spin, 1, 1, "2027-01-01 00:00:00"),
              "spin 1 of 1: 1 lines one direction, 0.5 credits per line, bet 0.5, paid 21, "
              "balance 123456789012, 2027-01-01 00:00:00");
}

// What a real settlement leaves behind is what the recall keeps.
TEST(SpinRecall, RecordOfASettlement) {
    game::GameState state;
    // Repeated in each row, these symbols give every reel a single symbol, so a line left
    // untouched reads 0, 11, 22, 33, 44 and pays in neither direction.
    const std::int32_t quiet[] = {0, 11, 22, 33, 44};
    for (int cell = 1; cell <= 15; ++cell)
        state.cellsymbol[static_cast<std::size_t>(cell)] = quiet[(cell - 1) % 5];
    // Line 1 (the middle row) pays both ways; line 2 (the top row) from
    // the left only.
    for (const int cell : {6, 7, 8, 9, 10})
        state.cellsymbol[static_cast<std::size_t>(cell)] = 7;
    // The equal pair at the left end is what pays. From the right the same row still starts 44,
    // 33, 22.
    for (const int cell : {1, 2})
        state.cellsymbol[static_cast<std::size_t>(cell)] = 3;
    state.linesplayed = 3;
    state.bothways = true;
    game::SharedState shared;
    shared.creditsperline = credits(1);
    shared.maxsymbol = 49;
    const game::Settlement settlement = game::calculatepayoff(state, shared, "100");
    // The cells, lines and directions are read from the state, so take the record before another
    // spin changes it. The time is whatever the caller passes, here 42.
    const game::RecalledSpin spin = game::recalledSpinOf(state, shared, settlement, 42);

    EXPECT_EQ(spin.symbols[8], 7);
    EXPECT_EQ(spin.symbols[1], 3);
    // The record keeps the number of symbols, one more than maxsymbol.
    EXPECT_EQ(spin.symbolCount, 50);
    EXPECT_EQ(spin.linesplayed, 3);
    EXPECT_TRUE(spin.bothways);
    // One credit on three lines in two directions.
    EXPECT_EQ(spin.stake, credits(6));
    EXPECT_EQ(spin.paid, settlement.total);
    EXPECT_EQ(spin.paid.text(), settlement.creditsPaidText);
    EXPECT_EQ(spin.balance.text(), settlement.totalCreditsText);
    EXPECT_EQ(spin.forwardWins, 0b011);
    EXPECT_EQ(spin.reverseWins, 0b001);
    EXPECT_EQ(spin.winningCells, 0x7FFF); // a big win flashes every cell
    EXPECT_EQ(spin.settledAt, 42);
    EXPECT_FALSE(spin.refilled);
    EXPECT_EQ(game::decodeRecall(game::encodeRecall({spin})).recall, game::Recall{spin});
}

TEST(SessionStatistics, FiguresOfASession) {
    // Sets the fields these statistics depend on and works out the stake from the setup, so a spin
    // cannot contradict itself.
    auto spinOf = [](std::int64_t cpl, int lines, bool both, std::int64_t paid,
                     std::int64_t balance, bool refilled = false) {
        game::RecalledSpin spin;
        spin.symbolCount = 50;
        spin.creditsperline = credits(cpl);
        spin.linesplayed = lines;
        spin.bothways = both;
        spin.stake = credits(cpl * lines * (both ? 2 : 1));
        spin.paid = credits(paid);
        spin.balance = credits(balance);
        spin.refilled = refilled;
        return spin;
    };
    game::Session session;
    // Each balance follows from the one before, starting at 2500: 2500 - 1 = 2499, then 2499 - 1 +
    // 3 = 2501. The 18000 stake exceeds the 10279 left, so that spin ends refilled at 2500.
    session.spins = {
        spinOf(1, 1, false, 0, 2499),     spinOf(1, 1, false, 3, 2501),
        spinOf(10, 9, true, 0, 2321),     spinOf(10, 9, true, 100, 2241),
        spinOf(10, 9, true, 8218, 10279), spinOf(1000, 9, true, 0, 2500, true),
        spinOf(1, 1, false, 1, 2500),
    };
    const game::StakeSetup oneLine{50, credits(1), 1, false};
    const game::SessionFigures f = game::sessionFigures(session, oneLine);
    EXPECT_EQ(f.spins, 7);
    EXPECT_EQ(f.staked, credits(1 + 1 + 180 * 3 + 18000 + 1));
    EXPECT_EQ(f.paid, credits(3 + 100 + 8218 + 1));
    ASSERT_TRUE(f.measuredReturn);
    // 8322 paid over 18543 staked, a ratio of totals and not a mean of the spins' own ratios.
    EXPECT_DOUBLE_EQ(*f.measuredReturn, 8322.0 / 18543.0);
    EXPECT_EQ(f.paidLessThanStaked, 4); // 0, 0, 100 of 180, 0; 1 of 1 is not less
    EXPECT_EQ(f.paidSomethingLessThanStaked, 1);
    EXPECT_EQ(f.biggestWin, credits(8218));
    EXPECT_EQ(f.refills, 1);
    // The first, second and last spins match oneLine in symbols, credits, lines and direction.
    EXPECT_EQ(f.spinsAtSetup, 3);
    ASSERT_TRUE(f.measuredReturnAtSetup && f.hitFrequencyAtSetup);
    // Those three spins paid 0 + 3 + 1 = 4 on a stake of 3, and two of them paid something.
    EXPECT_DOUBLE_EQ(*f.measuredReturnAtSetup, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(*f.hitFrequencyAtSetup, 2.0 / 3.0);

    const game::SessionFigures other =
        game::sessionFigures(session, {49, credits(1), 1, false}); // another symbol count
    EXPECT_EQ(other.spinsAtSetup, 0);
    // With no spin at the setup there is no stake to divide by, so the return is left empty and
    // not reported as zero.
    EXPECT_FALSE(other.measuredReturnAtSetup);

    const std::vector<Amount> curve = game::balanceCurve(session);
    // One point for the opening balance and one after each of the seven spins, so curve[5] is the
    // balance after the fifth.
    ASSERT_EQ(curve.size(), 8U);
    EXPECT_EQ(curve.front(), credits(2500));
    EXPECT_EQ(curve[5], credits(10279));
    EXPECT_EQ(curve.back(), credits(2500));

    const game::SessionFigures empty = game::sessionFigures({}, oneLine);
    EXPECT_EQ(empty.spins, 0);
    EXPECT_FALSE(empty.measuredReturn);
    // A session without spins still has its opening point.
    EXPECT_EQ(game::balanceCurve({}).size(), 1U);
}

TEST(SessionStatistics, ReturnBandNarrowsWithTheSquareRootOfTheSpins) {
    const game::ReturnBand hundred = game::returnBand95(0.9, 12.0, 100);
    // The half-width is 1.96 * 12 / sqrt(100) = 2.352, so the band runs from about -1.452 to
    // 3.252; the low end is not cut off at zero.
    EXPECT_NEAR(hundred.low, 0.9 - 1.96 * 1.2, 0.001);
    EXPECT_NEAR(hundred.high, 0.9 + 1.96 * 1.2, 0.001);
    const game::ReturnBand tenThousand = game::returnBand95(0.9, 12.0, 10000);
    // A hundred times the spins makes the band ten times narrower.
    EXPECT_NEAR(tenThousand.high - tenThousand.low, (hundred.high - hundred.low) / 10, 1e-9);
}

} // namespace
