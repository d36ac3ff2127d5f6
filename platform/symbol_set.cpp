// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/symbol_set.h"

#include "game/symbols.h"
#include "platform/emf_records.h"
#include "platform/picture.h"
#include "platform/regular_file.h"
#include "platform/translations.h"

#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrent>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

namespace platform {
namespace {

QString symbolFileName(int index) {
    return QStringLiteral("%1.emf").arg(index);
}

// A symbol picture that can be read and whose records pass the walk: its
// bytes and what drawing it costs.
struct AcceptedPicture {
    QByteArray bytes;
    std::uint64_t work = 0;
};

// Nothing when the file cannot be read or is refused, and then the picture
// ends the set.
std::optional<AcceptedPicture> readAcceptedPicture(const QString &name) {
    try {
        QFile file;
        if (!openRegularFile(file, name).isEmpty() || file.size() > kMaxPictureFileBytes)
            return std::nullopt;
        // One byte more than the size shows a file that grew meanwhile.
        QByteArray bytes = file.read(file.size() + 1);
        if (bytes.size() > kMaxPictureFileBytes)
            return std::nullopt;
        const EmfCheck check = checkEmfRecords(bytes);
        if (!check.layout)
            return std::nullopt;
        return AcceptedPicture{std::move(bytes), check.layout->work};
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

// Opens the pictures one after the other, each only once the one below it
// has been read and its records walked, and converts the accepted ones side
// by side: the conversion is most of the work, and the converter keeps its
// state per call. None of it needs the application object.
class SymbolSetConversion {
public:
    SymbolSetConversion() : converted_(static_cast<std::size_t>(game::maxSymbols)) {
        const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
        for (int t = 0; t < threads; ++t)
            workers_.emplace_back([this] { work(); });
    }

    // Joins the workers (the jthreads do on destruction) and puts the set
    // together.
    ConvertedSet result() {
        workers_.clear();
        ConvertedSet set;
        for (int i = 0; i < game::maxSymbols; ++i) {
            ConvertedEmf &picture = converted_[static_cast<std::size_t>(i)];
            if (!picture.error.isEmpty() || picture.svg.isEmpty()) {
                set.failedIndex = i;
                set.failure = picture.error;
                break;
            }
            set.pictures.push_back(std::move(picture));
        }
        return set;
    }

private:
    void work() {
        for (;;) {
            int index = 0;
            QByteArray bytes;
            {
                const std::lock_guard lock(mutex_);
                if (stopped_ || next_ >= game::maxSymbols)
                    return;
                index = next_;
                std::optional<AcceptedPicture> accepted =
                    readAcceptedPicture(symbolFileName(index));
                if (!accepted) {
                    stopped_ = true;
                    return;
                }
                // Each picture within the budget of one, the set within its
                // own: fifty costly pictures would take the game minutes.
                setWork_ += accepted->work;
                if (setWork_ > kSymbolSetWorkBudget) {
                    converted_[static_cast<std::size_t>(index)].error =
                        translate("picture", "this picture and the symbol pictures before it "
                                             "are together too much work to draw");
                    stopped_ = true;
                    return;
                }
                bytes = std::move(accepted->bytes);
                ++next_;
            }
            converted_[static_cast<std::size_t>(index)] = convertEmf(bytes);
        }
    }

    std::mutex mutex_;
    int next_ = 0;
    bool stopped_ = false;
    std::uint64_t setWork_ = 0;
    // Each entry written by one worker only.
    std::vector<ConvertedEmf> converted_;
    std::vector<std::jthread> workers_;
};

} // namespace

ConvertedSet convertSymbolSet() {
    return SymbolSetConversion().result();
}

namespace {

// One converted picture drawn on its symbol canvas.
struct DrawnSymbol {
    QString error; // empty when drawn
    QImage canvas;
};

} // namespace

SymbolSet drawSymbolSet(const ConvertedSet &converted, qreal devicePixelRatio) {
    const std::vector<DrawnSymbol> drawn = QtConcurrent::blockingMapped<std::vector<DrawnSymbol>>(
        converted.pictures, [devicePixelRatio](const ConvertedEmf &picture) {
            const PictureLoad load =
                drawConvertedEmf(picture, Qt::white, symbolCanvasSize, devicePixelRatio);
            if (!load.image)
                return DrawnSymbol{load.error, {}};
            return DrawnSymbol{{},
                               drawOnCanvas(*load.image, symbolCanvasSize, Qt::white)
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied)};
        });
    SymbolSet set;
    set.devicePixelRatio = devicePixelRatio;
    set.failedIndex = converted.failedIndex;
    set.failure = converted.failure;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].error.isEmpty()) {
            set.failedIndex = static_cast<int>(i);
            set.failure = drawn[i].error;
            break;
        }
        set.canvases.push_back(drawn[i].canvas);
    }
    // Read once more on its own for the loader's own words about it; the
    // files above it stay unopened.
    if (set.failedIndex >= 0 && set.failure.isEmpty())
        set.failure = loadPicture(symbolFileName(set.failedIndex)).error;
    return set;
}

SymbolSet loadSymbolSet(qreal devicePixelRatio) {
    return drawSymbolSet(convertSymbolSet(), devicePixelRatio);
}

} // namespace platform
