// SPDX-License-Identifier: GPL-2.0-or-later
// The soak run: many spins of the real game window, headless, on a time
// source running faster than real time, with bet changes between the spins.
//
//   reelora_soak [SPINS] [SPEED] [SEED] [BOUND_KB] [GAME_FOLDER]
//
// Defaults: 2000 spins at 50 times real time, seed 1, 4096 kB. After every
// spin the balance must have moved by exactly the settlement's amounts:
// balance after = balance before - stake + total paid, or the starting
// balance of 2500 when that is not above zero; the meters must show it. The
// resident memory after the warm-up (the first tenth of the spins) may grow
// by no more than BOUND_KB to the end. Any mismatch ends the run with exit
// code 1, a memory growth beyond the bound with exit code 2.

#include "probe.h"

#include "game/amount.h"
#include "game/bets.h"
#include "game/random.h"
#include "game/shared_state.h"
#include "mainwindow/reelora.h"
#include "platform/graphical_button.h"
#include "platform/services.h"
#include "platform/time_source.h"
#include "tools/make-assets/assets.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

namespace {

using game::Amount;
using Wide = __int128;

constexpr Wide scale = Amount::scale;

// Raw amounts in a wide integer, so that the expected figures are worked out
// without the core's own arithmetic; held at the edges of whole amounts the
// way the meters are.
Wide raw(Amount a) {
    return a.raw();
}
// The limits are tested while the value is still wide, because the cast to 64 bits would cut off
// the upper bits of a larger one.
Amount held(Wide value) {
    if (value > raw(Amount::maxWhole()))
        return Amount::maxWhole();
    if (value < raw(Amount::minWhole()))
        return Amount::minWhole();
    return Amount::fromRaw(static_cast<std::int64_t>(value));
}

// Text that is no amount gives a default Amount with *ok false, so a caller has to look at *ok
// before it uses the result.
Amount meter(const QLineEdit *box, bool *ok) {
    const std::optional<Amount> value = Amount::fromText(box->text().toStdString());
    *ok = value.has_value();
    return value.value_or(Amount());
}

struct Failure {
    int spin;
    std::string what;
};

// Plays rounds through the window's own controls and checks each against figures worked out here.
// A seeded generator picks the bet changes, a click starts the spin, and the event loop runs until
// it is over. The meters, the shared state and the last settlement are then compared with what the
// balance read before the press leads to. The first mismatch ends the round.
class Soak {
public:
    Soak(reelora &window, game::SharedState &shared, std::uint32_t seed)
        : window_(window), shared_(shared), choices_(seed) {
        // The connection has no receiver whose end would cut it, and the lambda holds this, so no
        // spin may settle once this object is gone.
        QObject::connect(&window_, &reelora::spinSettled, [this] { ++settled_; });
    }

    // One round: some bet changes, then a spin (now and then through BET
    // MAX), checked. Returns false after reporting a mismatch.
    bool round(int spin) {
        spin_ = spin;
        changeBets();
        // Checked before the press, so that a stake meter already wrong is reported as such and
        // not as a wrong settlement.
        if (!checkStakeMeter())
            return false;

        bool readable = false;
        const Amount before = meter(c().Text3, &readable);
        if (!readable)
            return fail("the total-credits meter does not hold a number before the spin: " +
                        c().Text3->text().toStdString());
        const bool betMax = chance(0.04);
        if (betMax) {
            ++betMaxSpins_;
            c().Command6->click();
        } else {
            c().Command1->click();
        }
        // Counted after the press, so the settlement has to come while the event loop below runs.
        // A press that starts no spin ends the loop at once and leaves the count as it was, which
        // the next test reports.
        const int settledBefore = settled_;
        probe::runWhile([this] { return window_.spinInProgress(); });
        if (settled_ != settledBefore + 1)
            return fail("the press did not settle exactly one spin");
        if (betMax && !checkBetMax())
            return false;
        return checkSettlement(before);
    }

    int betChanges() const { return betChanges_; }
    int betMaxSpins() const { return betMaxSpins_; }
    int wins() const { return wins_; }
    int refills() const { return refills_; }
    int bigWins() const { return bigWins_; }
    int newGames() const { return newGames_; }
    int highestScale() const { return highestScale_; }

private:
    const reelora::Controls &c() const { return window_.controls(); }

    // This and pick draw from the same seeded generator, so the choices can be repeated; one more
    // draw anywhere shifts those that follow.
    bool chance(double p) { return std::bernoulli_distribution(p)(choices_); }
    int pick(int first, int last) { return std::uniform_int_distribution(first, last)(choices_); }

    // Makes none to three changes. Of the ten equally likely draws, three press a lines button,
    // three a credits button, and one each goes to Command3, the scale up, the scale down and a
    // new game. The count takes in draws that change nothing, such as those that find their menu
    // entry disabled.
    void changeBets() {
        const int changes = pick(0, 3);
        for (int i = 0; i < changes; ++i) {
            ++betChanges_;
            switch (pick(0, 9)) {
            case 0:
            case 1:
            case 2:
                c().Commandlines[static_cast<std::size_t>(pick(1, 5))]->click();
                break;
            case 3:
            case 4:
            case 5:
                c().Commandcre[static_cast<std::size_t>(pick(1, 10))]->click();
                break;
            case 6:
                c().Command3->click();
                break;
            case 7:
                // Up the scale in runs, so that the large stakes and their
                // refills come round too.
                for (int n = pick(1, 3); n > 0 && c().times->isEnabled(); --n)
                    c().times->trigger();
                break;
            case 8:
                for (int n = pick(1, 3); n > 0 && c().divides->isEnabled(); --n)
                    c().divides->trigger();
                break;
            case 9:
                if (chance(0.2)) {
                    c().newor->trigger();
                    ++newGames_;
                }
                break;
            }
            // Noted after each change, so a peak that a later change in the same round undoes
            // still counts.
            highestScale_ = std::max(highestScale_, window_.state().creditscale);
        }
    }

    // The lines are a plain count, so multiplying keeps the raw scale: 10 credits a line on 9
    // lines is 90, and 180 both ways. The product stays wide until it is held.
    Amount expectedStake() const {
        const Wide perDirection = raw(shared_.creditsperline) * window_.state().linesplayed;
        return held(window_.state().bothways ? 2 * perDirection : perDirection);
    }

    bool checkStakeMeter() {
        if (c().Text2->text().toStdString() != expectedStake().text())
            return fail("the total-bet meter shows " + c().Text2->text().toStdString() +
                        ", the bet is " + expectedStake().text());
        return true;
    }

    bool checkBetMax() {
        const game::GameState &state = window_.state();
        const std::optional<Amount> top = game::creditsButtonValue(state.creditscale, 10);
        if (state.linesplayed != 9 || !state.bothways || !top || shared_.creditsperline != *top)
            return fail("BET MAX did not bet 9 lines both ways at the top credits per line");
        return true;
    }

    // Expects the bet to be unchanged since the press, as the stake is worked out again from the
    // present state. The checks stop at the first mismatch, and the counters move only when all
    // have passed.
    bool checkSettlement(Amount before) {
        const game::Settlement &s = window_.lastSettlement();
        const Amount stake = expectedStake();
        if (s.stake != stake)
            return fail("the settlement staked " + s.stake.text() + ", the bet was " +
                        stake.text());
        if (s.total < Amount())
            return fail("the settlement paid a negative total " + s.total.text());

        // The balance moves by whole credits: the stake is debited and the
        // payout credited, each held at the edge of the whole amounts.
        Wide expected = raw(held(raw(before) - raw(stake)));
        // The debited balance may be below zero for a moment: 100 less a stake of 180 is -80, and
        // a payout of 200 brings it to 120, so there is no refill. With a payout of 50 it ends at
        // -30, and the refill sets it to 2500. Exactly zero is refilled as well.
        expected = raw(held(expected + raw(s.total)));
        const bool refill = expected <= 0;
        if (refill)
            expected = game::startingBalance * scale;
        const Amount balance = held(expected);

        if (s.refilled != refill)
            return fail(std::string("the settlement ") +
                        (s.refilled ? "refilled" : "did not refill") + " a balance of " +
                        held(raw(before) - raw(stake) + raw(s.total)).text());
        if (shared_.totalcredits != balance)
            return fail("the balance is " + shared_.totalcredits.text() + ", expected " +
                        balance.text() + " (" + before.text() + " - " + stake.text() + " + " +
                        s.total.text() + ")");
        if (c().Text3->text().toStdString() != balance.text())
            return fail("the total-credits meter shows " + c().Text3->text().toStdString() +
                        ", expected " + balance.text());
        // A spin that pays nothing must show a plain 0, whatever text a zero amount would give.
        const std::string paid = s.total > Amount() ? s.total.text() : std::string("0");
        if (c().Text1->text().toStdString() != paid)
            return fail("the credits-paid meter shows " + c().Text1->text().toStdString() +
                        ", the spin paid " + paid);
        // Measured from the starting balance: 2320 gives -180 and NET LOSS, while 2500, as after a
        // refill, gives zero and counts as NET GAIN.
        const Amount net = held(expected - game::startingBalance * scale);
        if (c().Text5->text().toStdString() != net.text())
            return fail("the net meter shows " + c().Text5->text().toStdString() + ", expected " +
                        net.text());
        const char *caption = net < Amount() ? "NET LOSS" : "NET GAIN";
        if (c().Label1->text() != QLatin1String(caption))
            return fail("the net caption reads " + c().Label1->text().toStdString());
        if (!c().Command1->isEnabled() || !c().filer->menuAction()->isVisible())
            return fail("SPIN or the menu was not given back after the spin");

        wins_ += s.total > Amount() ? 1 : 0;
        refills_ += refill ? 1 : 0;
        bigWins_ += s.bigWin ? 1 : 0;
        return true;
    }

    bool fail(const std::string &what) {
        std::fprintf(stderr, "soak: spin %d: %s\n", spin_, what.c_str());
        return false;
    }

    reelora &window_;
    game::SharedState &shared_;
    std::mt19937 choices_;
    int spin_ = 0;
    int settled_ = 0;
    int betChanges_ = 0;
    int betMaxSpins_ = 0;
    int wins_ = 0;
    int refills_ = 0;
    int bigWins_ = 0;
    int newGames_ = 0;
    int highestScale_ = 0;
};

} // namespace

int main(int argc, char **argv) {
    const double started = probe::wall();
    QApplication app(argc, argv);
    initAssets();
    const int spins = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const double speed = argc > 2 ? std::atof(argv[2]) : 50.0;
    const auto seed = static_cast<std::uint32_t>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1);
    const long boundKb = argc > 4 ? std::atol(argv[4]) : 4096;
    // Text that is no number gives 0 and is refused here too; code 64 keeps this apart from the
    // results 1 and 2.
    if (speed < 20) {
        std::fprintf(stderr, "soak: the speed must be at least 20 times real time\n");
        return 64;
    }
    if (!probe::enterGameFolder(argc > 5 ? argv[5] : nullptr))
        return 1;

    // The services are given a bare pointer to this source, so it must outlive them and the
    // window; both are declared after it. The window is made after the switch, so it starts on the
    // scaled time.
    const std::unique_ptr<platform::TimeSource> time = platform::makeScaledTimeSource(speed);
    const platform::ScopedServices scaledTime(
        [&](platform::Services &services) { services.time = time.get(); });
    const auto gameSeconds = [&] { return std::chrono::duration<double>(time->now()).count(); };

    game::SharedState shared;
    game::MersenneRandom random(seed);
    reelora window(shared, random);
    if (!window.Form_Load())
        return 1;
    QCoreApplication::processEvents();

    // Changing bits of the seed starts the bet choices from another seed than the game's, while
    // one SEED argument still fixes both.
    Soak soak(window, shared, seed ^ 0x5eed5eedu);
    // 2000 spins give a warm-up of 200; fewer than 10 still give 1, so the reading after the
    // warm-up is taken in every run that completes.
    const int warmUp = std::max(1, spins / 10);
    const long startKb = probe::statusKb("VmRSS");
    long warmKb = startKb;
    const double loopWall = probe::wall();
    const double loopGame = gameSeconds();
    const double loopCpu = probe::processCpu();
    int done = 0;
    for (int spin = 1; spin <= spins; ++spin) {
        if (!soak.round(spin)) {
            std::printf("soak_result MISMATCH at spin %d\n", spin);
            // _Exit need not flush the streams, so without this the line could be lost when the
            // output goes to a file or a pipe.
            std::fflush(nullptr);
            std::_Exit(1);
        }
        done = spin;
        if (spin == warmUp)
            warmKb = probe::statusKb("VmRSS");
        if (spin % 250 == 0) {
            std::fprintf(stderr, "soak: %d spins, %.1f s, VmRSS %ld kB\n", spin,
                         probe::wall() - loopWall, probe::statusKb("VmRSS"));
        }
    }
    const double wall = probe::wall() - loopWall;
    const double cpu = probe::processCpu() - loopCpu;
    const double played = gameSeconds() - loopGame;
    const long endKb = probe::statusKb("VmRSS");
    // Negative when memory shrank, which passes. With the default bound, 90000 kB after the
    // warm-up and 94096 at the end is still OK; 94097 is not.
    const long growthKb = endKb - warmKb;

    std::printf("soak_spins %d\n", done);
    std::printf("soak_wall_seconds %.1f\n", wall);
    std::printf("soak_game_seconds %.1f (%.1f times real time; source set to %.0f)\n", played,
                played / wall, speed);
    std::printf("soak_cpu_seconds %.1f\n", cpu);
    std::printf("soak_bet_changes %d (BET MAX spins %d, NEW GAME %d, highest scale %d)\n",
                soak.betChanges(), soak.betMaxSpins(), soak.newGames(), soak.highestScale());
    std::printf("soak_wins %d (big wins %d, refills %d)\n", soak.wins(), soak.bigWins(),
                soak.refills());
    std::printf("soak_vmrss_start_kb %ld\n", startKb);
    std::printf("soak_vmrss_after_warmup_kb %ld (after %d spins)\n", warmKb, warmUp);
    std::printf("soak_vmrss_end_kb %ld\n", endKb);
    std::printf("soak_vmhwm_kb %ld\n", probe::statusKb("VmHWM"));
    std::printf("soak_growth_after_warmup_kb %ld (bound %ld)\n", growthKb, boundKb);
    std::printf("soak_total_seconds %.1f\n", probe::wall() - started);
    const bool grew = growthKb > boundKb;
    std::printf("soak_result %s\n", grew ? "MEMORY GREW" : "OK");
    std::fflush(nullptr);
    // Every figure is out; the tear-down is not part of the run.
    std::_Exit(grew ? 2 : 0);
}
