// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/symbol_set.h"

#include "platform/animation_frames.h"

#include "game/symbols.h"
#include "platform/emf_records.h"
#include "platform/picture.h"
#include "platform/regular_file.h"
#include "platform/translations.h"

#include <QDir>
#include <QFile>
#include <QFuture>
#include <QThread>
#include <QtConcurrent/QtConcurrent>

#include <algorithm>
#include <cstdint>
#include <future>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>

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

// The pictures read, walked and converted, up to the one that ended the set.
struct ConvertedSet {
    std::vector<ConvertedEmf> pictures;
    int failedIndex = -1; // the picture that ended the set; -1: all converted
    QString failure;      // why, when the conversion knows; else asked when drawn
};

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

// One converted picture drawn on its symbol canvas.
struct DrawnSymbol {
    QString error; // empty when drawn
    QImage canvas;
};

// Draws the converted set for a screen of the given ratio on Qt's thread
// pool, the calling thread taking its part; the set ends at the first
// picture that cannot be drawn. Needs the application object.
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

// The set converted on a thread of its own from the top of main, and drawn,
// with its frames, on Qt's thread pool once the application exists.
struct Started {
    QString folder;
    std::shared_future<ConvertedSet> converted;
    qreal drawnRatio = 1;
    QFuture<SymbolSet> drawn;
};

Started &started() {
    static Started instance;
    return instance;
}

} // namespace

void startLoadingSymbolSet() {
    // Qt takes the first thread that uses it for its main thread.
    QThread::currentThread();
    Started &s = started();
    s.folder = QDir::currentPath();
    s.drawn = {};
    // The workers are started from that thread too: the calling thread has
    // the display to set up.
    s.converted = std::async(std::launch::async, [] { return SymbolSetConversion().result(); });
}

void startDrawingSymbolSet(qreal devicePixelRatio) {
    Started &s = started();
    if (!s.converted.valid() || s.drawn.isValid())
        return;
    s.drawnRatio = devicePixelRatio;
    s.drawn = QtConcurrent::run([converted = s.converted, devicePixelRatio] {
        SymbolSet set = drawSymbolSet(converted.get(), devicePixelRatio);
        if (!set.canvases.empty())
            set.frames = animationFrames(set.canvases);
        return set;
    });
}

SymbolSet takeSymbolSet(qreal devicePixelRatio) {
    Started &s = started();
    const bool sameFolder = s.folder == QDir::currentPath();
    std::shared_future<ConvertedSet> converted = std::exchange(s.converted, {});
    QFuture<SymbolSet> drawn = std::exchange(s.drawn, {});
    if (drawn.isValid()) {
        SymbolSet set = drawn.result();
        if (sameFolder && s.drawnRatio == devicePixelRatio)
            return set;
    }
    // A window on another screen than the one the set was drawn for draws
    // the converted pictures again.
    if (converted.valid()) {
        const ConvertedSet &pictures = converted.get();
        if (sameFolder)
            return drawSymbolSet(pictures, devicePixelRatio);
    }
    // Another folder.
    return drawSymbolSet(SymbolSetConversion().result(), devicePixelRatio);
}

} // namespace platform
