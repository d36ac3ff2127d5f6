// SPDX-License-Identifier: GPL-2.0-or-later
#include "spin_recall.h"

#include "pay.h"
#include "paylines.h"
#include "symbols.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Turns a settled spin into a record, keeps the records in a capped newest-first list, and
// converts that list to and from a fixed-size, checksummed block of bytes. Win masks are worked
// out again from the symbols on the cells, so a record is built after settlement, while the state
// still shows that spin. Encoding and decoding walk the same fields in the same order, so a change
// to one needs the same change in the other. Decoding goes from the whole block down to single
// fields and gives up at the first mismatch.
constexpr std::array<std::uint8_t, 4> magic{'R', 'L', 'R', 'C'};

// Emits the lowest `bytes` bytes of the value, least significant first, and drops the rest.
// Shifting rather than copying memory keeps the layout the same on every machine: 0x1234 in two
// bytes gives 0x34, 0x12.
void putLittle(std::vector<std::uint8_t> &out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The inverse of putLittle. Each byte is widened to 64 bits before the shift, since shifting an
// int by 32 or more is undefined. The caller makes sure that `at + count` stays inside the span,
// as indexing it does not check.
std::uint64_t getLittle(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= std::uint64_t{bytes[at + static_cast<std::size_t>(i)]} << (8 * i);
    return value;
}

std::uint16_t winsOf(const GameState &state, Direction direction) {
    std::uint16_t mask = 0;
    for (const int line : linesInPlay(state.linesplayed)) {
        const Reading cells = cellsOfLine(line, direction);
        std::array<std::int32_t, 5> symbols{};
        for (std::size_t i = 0; i < cells.size(); ++i)
            symbols[i] = state.cellsymbol[static_cast<std::size_t>(cells[i])];
        if (paySymbols(symbols).multiplier > Amount())
            mask = static_cast<std::uint16_t>(mask | (1U << (line - 1)));
    }
    return mask;
}

void encodeRecord(std::vector<std::uint8_t> &out, const RecalledSpin &spin) {
    const std::size_t start = out.size();
    for (int k = 1; k <= cellCount; ++k)
        out.push_back(static_cast<std::uint8_t>(spin.symbols[static_cast<std::size_t>(k)]));
    out.push_back(static_cast<std::uint8_t>(spin.symbolCount));
    out.push_back(static_cast<std::uint8_t>(spin.linesplayed));
    // Bit 0 is both directions and bit 1 the refill, so a refilled spin played both ways stores 3.
    // decodeRecord refuses a record with a higher bit set.
    out.push_back(static_cast<std::uint8_t>((spin.bothways ? 1 : 0) | (spin.refilled ? 2 : 0)));
    putLittle(out, spin.forwardWins, 2);
    putLittle(out, spin.reverseWins, 2);
    putLittle(out, spin.winningCells, 2);
    for (const Amount amount : {spin.creditsperline, spin.stake, spin.paid, spin.balance})
        putLittle(out, static_cast<std::uint64_t>(amount.raw()), 8);
    putLittle(out, static_cast<std::uint64_t>(spin.settledAt), 8);
    // The fields take 15 + 3 + 6 + 32 + 8 = 64 bytes, exactly one slot, so nothing is padded now.
    // A longer record would be cut here without notice, so a new field needs a larger
    // recallRecordSize.
    out.resize(start + recallRecordSize, 0);
}

bool isLinesPlayed(std::int32_t lines) {
    return lines == 1 || lines == 3 || lines == 5 || lines == 7 || lines == 9;
}

// Reads the fields first and judges them together afterwards. The record must be a full slot,
// because the reads use fixed offsets.
std::optional<RecalledSpin> decodeRecord(std::span<const std::uint8_t> record) {
    RecalledSpin spin;
    std::size_t at = 0;
    for (int k = 1; k <= cellCount; ++k)
        spin.symbols[static_cast<std::size_t>(k)] = record[at++];
    spin.symbolCount = record[at++];
    spin.linesplayed = record[at++];
    const std::uint8_t flags = record[at++];
    spin.bothways = (flags & 1) != 0;
    spin.refilled = (flags & 2) != 0;
    spin.forwardWins = static_cast<std::uint16_t>(getLittle(record, at, 2));
    spin.reverseWins = static_cast<std::uint16_t>(getLittle(record, at + 2, 2));
    spin.winningCells = static_cast<std::uint16_t>(getLittle(record, at + 4, 2));
    at += 6;
    std::array<Amount, 4> amounts;
    for (Amount &amount : amounts) {
        // The unsigned value goes back to signed, so a stored amount with its top bit set turns
        // negative and fails the range checks below.
        amount = Amount::fromRaw(static_cast<std::int64_t>(getLittle(record, at, 8)));
        at += 8;
    }
    spin.creditsperline = amounts[0];
    spin.stake = amounts[1];
    spin.paid = amounts[2];
    spin.balance = amounts[3];
    spin.settledAt = static_cast<std::int64_t>(getLittle(record, at, 8));
    at += 8;

    // Entry 0 is skipped because it is not stored. With 12 symbols in play, 11 passes and 12
    // fails.
    const bool symbolsInRange =
        std::all_of(spin.symbols.begin() + 1, spin.symbols.end(), [&](std::int32_t s) {
            return s >= 0 && s < std::min(spin.symbolCount, maxSymbols);
        });
    const std::uint16_t lineMask = (1U << paylineCount) - 1;
    const std::uint16_t cellMask = (1U << cellCount) - 1;
    // A payout may be zero, but the stake, credits per line and balance must be positive. Reverse
    // wins are refused unless both directions were played, matching what recalledSpinOf records.
    // The settling time is not checked.
    const bool valid = spin.symbolCount >= 1 && spin.symbolCount <= maxSymbols && symbolsInRange &&
                       isLinesPlayed(spin.linesplayed) && (flags & ~3U) == 0 &&
                       (spin.forwardWins & ~lineMask) == 0 && (spin.reverseWins & ~lineMask) == 0 &&
                       (spin.winningCells & ~cellMask) == 0 &&
                       (spin.bothways || spin.reverseWins == 0) && spin.creditsperline > Amount() &&
                       spin.stake > Amount() && spin.paid >= Amount() && spin.balance > Amount() &&
                       std::all_of(record.begin() + static_cast<std::ptrdiff_t>(at), record.end(),
                                   [](std::uint8_t b) { return b == 0; });
    if (!valid)
        return std::nullopt;
    return spin;
}

} // namespace

RecalledSpin recalledSpinOf(const GameState &state, const SharedState &shared,
                            const Settlement &settlement, std::int64_t settledAt) {
    RecalledSpin spin;
    spin.symbols = state.cellsymbol;
    // Entry 0 is not written to the file and decodes as 0, so clearing it keeps a spin equal to
    // its decoded copy.
    spin.symbols[0] = 0;
    // Symbols are numbered from 0, so the count is one more than the highest.
    spin.symbolCount = shared.maxsymbol + 1;
    spin.linesplayed = state.linesplayed;
    spin.bothways = state.bothways;
    spin.creditsperline = shared.creditsperline;
    spin.stake = settlement.stake;
    spin.paid = settlement.total;
    spin.balance = shared.totalcredits;
    spin.refilled = settlement.refilled;
    spin.forwardWins = winsOf(state, Direction::forward);
    spin.reverseWins = state.bothways ? winsOf(state, Direction::reverse) : 0;
    for (int k = 1; k <= cellCount; ++k)
        if (state.wincell[static_cast<std::size_t>(k)])
            spin.winningCells = static_cast<std::uint16_t>(spin.winningCells | (1U << (k - 1)));
    spin.settledAt = settledAt;
    return spin;
}

// When full, the list grows to eleven for a moment and the resize then drops the last entry, the
// oldest.
void addToRecall(Recall &recall, const RecalledSpin &spin) {
    recall.insert(recall.begin(), spin);
    if (recall.size() > static_cast<std::size_t>(recallCapacity))
        recall.resize(static_cast<std::size_t>(recallCapacity));
}

std::string describeRecalledSpin(const RecalledSpin &spin, int k, int n,
                                 const std::string &localTime) {
    return "spin " + std::to_string(k) + " of " + std::to_string(n) + ": " +
           std::to_string(spin.linesplayed) + " lines " +
           (spin.bothways ? "both directions" : "one direction") + ", " +
           spin.creditsperline.text() + " credits per line, bet " + spin.stake.text() + ", paid " +
           spin.paid.text() + ", balance " + spin.balance.text() + ", " + localTime;
}

std::vector<std::uint8_t> encodeRecall(const Recall &recall) {
    std::vector<std::uint8_t> out(magic.begin(), magic.end());
    const std::size_t count = std::min(recall.size(), static_cast<std::size_t>(recallCapacity));
    putLittle(out, recallFileVersion, 2);
    putLittle(out, count, 2);
    for (std::size_t i = 0; i < count; ++i)
        encodeRecord(out, recall[i]);
    // Zero-fills the unused slots, which decodeRecall requires. Three spins end at byte 8 + 3 x 64
    // = 200, zeros run to byte 648, and the checksum fills the last four.
    out.resize(recallFileSize - 4, 0);
    putLittle(out, crc32(out), 4);
    return out;
}

DecodedRecall decodeRecall(std::span<const std::uint8_t> bytes) {
    auto damaged = [](RecallDamage why) { return DecodedRecall{{}, why}; };
    // Must come first: every later offset relies on the exact size.
    if (bytes.size() != recallFileSize)
        return damaged(RecallDamage::size);
    if (!std::equal(magic.begin(), magic.end(), bytes.begin()))
        return damaged(RecallDamage::magic);
    // Tested before the checksum, so a block with another version number is reported as such even
    // if its checksum fails too.
    if (getLittle(bytes, 4, 2) != recallFileVersion)
        return damaged(RecallDamage::version);
    if (crc32(bytes.first(recallFileSize - 4)) != getLittle(bytes, recallFileSize - 4, 4))
        return damaged(RecallDamage::checksum);
    const std::uint64_t count = getLittle(bytes, 6, 2);
    if (count > static_cast<std::uint64_t>(recallCapacity))
        return damaged(RecallDamage::count);
    DecodedRecall decoded;
    for (std::size_t i = 0; i < recallCapacity; ++i) {
        const auto record = bytes.subspan(8 + i * recallRecordSize, recallRecordSize);
        if (i >= count) {
            if (!std::all_of(record.begin(), record.end(), [](std::uint8_t b) { return b == 0; }))
                return damaged(RecallDamage::record);
            continue;
        }
        const std::optional<RecalledSpin> spin = decodeRecord(record);
        // One bad record rejects the whole recall, including the spins already decoded.
        if (!spin)
            return damaged(RecallDamage::record);
        decoded.recall.push_back(*spin);
    }
    return decoded;
}

std::string describeDamage(RecallDamage damage) {
    switch (damage) {
    case RecallDamage::none:
        return "intact";
    case RecallDamage::size:
        return "wrong size";
    case RecallDamage::magic:
        return "not a recall file";
    case RecallDamage::version:
        return "unknown version";
    case RecallDamage::checksum:
        return "checksum does not match";
    case RecallDamage::count:
        return "too many spins";
    case RecallDamage::record:
        return "a spin out of range";
    }
    // Reached only by a value that is none of the enumerators.
    return "damaged";
}

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    // Built once, on the first call. Entry n is the remainder of the single byte n after eight
    // shift steps, which lets the loop below take a byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes affect the result. The final inversion turns
    // empty input into 0.
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const std::uint8_t byte : bytes)
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

} // namespace game
