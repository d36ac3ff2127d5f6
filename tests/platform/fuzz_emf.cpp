// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer entry point for the EMF picture loader: any bytes must give a
// picture or a reason, never a crash, a hang or a read outside the input.
// The loader's work budget applies here as in the game, so a picture that
// takes the fuzzer past its time or memory limit is a fault too, and so is
// one that takes much longer than the work the walk charged it.

#include "platform/emf_records.h"
#include "platform/picture.h"

#include <QGuiApplication>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Text in pictures needs the font database, which needs the application.
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

// The budget counts about a microsecond of conversion per work unit in a
// release build; the instrumented converter is some ten times slower. A
// load that takes far longer than its picture was charged means the walk
// undercounts some record's work, whether the picture was drawn or not.
constexpr auto kInstrumentedTimePerWork = std::chrono::microseconds(50);
constexpr auto kTimeWithoutWork = std::chrono::milliseconds(500);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const platform::EmfCheck check = platform::checkEmfRecords(bytes);
    const auto started = std::chrono::steady_clock::now();
    const platform::PictureLoad load = platform::loadEmf(bytes);
    const auto took = std::chrono::steady_clock::now() - started;
    const std::uint64_t work = check.layout ? check.layout->work : 0;
    if (took > kTimeWithoutWork + kInstrumentedTimePerWork * work)
        std::abort();
    // The walk refuses what is over the budget.
    if (check.layout && check.layout->work > platform::kPictureWorkBudget)
        std::abort();
    if (check.layout.has_value() != check.error.isEmpty())
        std::abort();
    // A picture and a reason never come together.
    if (load.image.has_value() == !load.error.isEmpty())
        std::abort();
    if (load.image && (load.image->width() > 4096 || load.image->height() > 4096))
        std::abort();
    // As a symbol canvas: refused for the same bytes, and never larger.
    const platform::PictureLoad shown =
        platform::loadEmf(bytes, Qt::white, platform::symbolCanvasSize);
    if (shown.image.has_value() != load.image.has_value())
        std::abort();
    if (shown.image && (shown.image->width() > platform::symbolCanvasSize.width() ||
                        shown.image->height() > platform::symbolCanvasSize.height()))
        std::abort();
    return 0;
}
