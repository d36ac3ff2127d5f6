// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "amount.h"
#include "game_state.h"
#include "settlement.h"
#include "shared_state.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// The game recall: the last ten settled spins, newest first, and the bytes
// of the file that keeps them between games.

inline constexpr int recallCapacity = 10;

// One settled spin as the player saw it once the meters showed its result.
struct RecalledSpin {
    std::array<std::int32_t, 16> symbols{}; // cells 1..15; entry 0 unused
    std::int32_t symbolCount = 1;           // symbols in play when it was spun
    std::int32_t linesplayed = 1;
    bool bothways = false;
    Amount creditsperline;
    Amount stake;
    Amount paid;    // the credits-paid meter: the whole payout
    Amount balance; // the total-credits meter after the spin, refill included
    bool refilled = false;
    // Bit k - 1 set: line k paid reading from the left (forward) or the right.
    std::uint16_t forwardWins = 0;
    std::uint16_t reverseWins = 0;
    // Bit k - 1 set: cell k flashed.
    std::uint16_t winningCells = 0;
    // When it was settled, in milliseconds since 1970-01-01 UTC.
    std::int64_t settledAt = 0;

    bool lineWon(int line) const { return ((forwardWins | reverseWins) >> (line - 1)) & 1U; }
    bool cellWon(int cell) const { return (winningCells >> (cell - 1)) & 1U; }

    friend bool operator==(const RecalledSpin &, const RecalledSpin &) = default;
};

// The spin calculatepayoff has just settled on `state`, with the
// credits per line and balance `shared` holds afterwards.
RecalledSpin recalledSpinOf(const GameState &state, const SharedState &shared,
                            const Settlement &settlement, std::int64_t settledAt);

// Newest first, at most recallCapacity.
using Recall = std::vector<RecalledSpin>;

// Puts `spin` in front and lets the oldest go beyond the capacity.
void addToRecall(Recall &recall, const RecalledSpin &spin);

// "spin 2 of 10: 9 lines both directions, 10 credits per line, bet 180,
// paid 0, balance 2320, 2026-12-18 14:05:09"; `localTime` is the settling
// time as the player's clock shows it.
std::string describeRecalledSpin(const RecalledSpin &spin, int k, int n,
                                 const std::string &localTime);

// The file: a fixed-size block of a magic word, a version, the number of
// spins and ten slots, closed by a CRC-32 of everything before it. Its size
// never changes, so a replacement always covers the whole old file.
inline constexpr std::size_t recallRecordSize = 64;
inline constexpr std::size_t recallFileSize = 8 + recallRecordSize * recallCapacity + 4;
inline constexpr std::uint16_t recallFileVersion = 1;

std::vector<std::uint8_t> encodeRecall(const Recall &recall);

// Why bytes are not a recall.
enum class RecallDamage { none, size, magic, version, checksum, count, record };

struct DecodedRecall {
    Recall recall;
    RecallDamage damage = RecallDamage::none;
};
// Checks the size, the magic word, the version, the checksum and that every
// field lies in its range; anything wrong gives an empty recall and why.
DecodedRecall decodeRecall(std::span<const std::uint8_t> bytes);
std::string describeDamage(RecallDamage damage);

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320).
std::uint32_t crc32(std::span<const std::uint8_t> bytes);

} // namespace game
