// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/paytable.h"

#include <gtest/gtest.h>

namespace {

// Checks the figures printed for runs of identical symbols and of one colour by joining a page's
// figures into one string and comparing it whole, blanks included. Stakes go through credits,
// which needs a whole number that an Amount can hold.
game::Amount credits(std::int64_t whole) {
    return *game::Amount::fromWhole(whole);
}

template <std::size_t N> std::string printed(const std::array<game::PayTableFigure, N> &figures) {
    std::string out;
    for (const auto &f : figures)
        out += game::payTablePrintText(f);
    return out;
}

} // namespace

// Symbols 0 and 4 share a colour, five symbols to a colour, so their pages are equal. Symbol 49
// has the tenth colour: 1.75 x 10 x 3 credits gives 52.5.
TEST(PayTable, IdenticalSymbolsPage) {
    struct Case {
        int symbol;
        std::int64_t cpl;
        const char *line;
    } const cases[] = {
        {0, 1, " 1.75  17.5  175  1750 "},   {4, 1, " 1.75  17.5  175  1750 "},
        {5, 1, " 3.5  35  350  3500 "},      {0, 10, " 17.5  175  1750  17500 "},
        {49, 3, " 52.5  525  5250  52500 "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(printed(game::identicalSymbolPays(c.symbol, credits(c.cpl))), c.line)
            << c.symbol << " at " << c.cpl;
}

TEST(PayTable, ColourRunsPage) {
    EXPECT_EQ(printed(game::colourRunPays(0, credits(1))), " 3  30  300 ");
    EXPECT_EQ(printed(game::colourRunPays(5, credits(1))), " 6  60  600 ");
    EXPECT_EQ(printed(game::colourRunPays(45, credits(100))), " 3000  30000  300000 ");
}

TEST(PayTable, FiguresBeyondTheAmountRangeAreMarked) {
    const auto pays = game::identicalSymbolPays(45, credits(100000000000));
    // Overflow is marked figure by figure: the pair, 17.5 x 10^11, still fits.
    EXPECT_TRUE(pays[0].has_value());
    EXPECT_EQ(pays[0]->text(), "1750000000000");
    EXPECT_FALSE(pays[3].has_value()); // 17 500 x 10^11 is beyond the range
    EXPECT_EQ(game::payTablePrintText(pays[3]), " overflow ");
}
