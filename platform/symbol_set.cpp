// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/symbol_set.h"

#include "platform/animation_frames.h"

#include "game/symbols.h"
#include "platform/early_work.h"
#include "platform/emf_records.h"
#include "platform/picture.h"
#include "platform/regular_file.h"
#include "platform/translations.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <future>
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
// state per call.
class SymbolSetLoad {
public:
    // Without a ratio, the pictures are drawn for the screen the application
    // finds once it has been made.
    explicit SymbolSetLoad(std::optional<qreal> devicePixelRatio = std::nullopt)
        : devicePixelRatio_(devicePixelRatio), loads_(static_cast<std::size_t>(game::maxSymbols)),
          canvases_(static_cast<std::size_t>(game::maxSymbols)) {
        const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
        for (int t = 0; t < threads; ++t)
            workers_.emplace_back([this] { work(); });
    }

    // Joins the workers (the jthreads do on destruction) and puts the set
    // together.
    SymbolSet result() {
        workers_.clear();
        SymbolSet set;
        set.devicePixelRatio = ratio();
        for (int i = 0; i < game::maxSymbols; ++i) {
            PictureLoad &load = loads_[static_cast<std::size_t>(i)];
            if (!load.image) {
                set.failedIndex = i;
                // Read once more on its own for the loader's own words about
                // it; the files above it stay unopened.
                set.failure =
                    load.error.isEmpty() ? loadPicture(symbolFileName(i)).error : load.error;
                break;
            }
            set.canvases.push_back(std::move(canvases_[static_cast<std::size_t>(i)]));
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
                    loads_[static_cast<std::size_t>(index)].error =
                        translate("picture", "this picture and the symbol pictures before it "
                                             "are together too much work to draw");
                    stopped_ = true;
                    return;
                }
                bytes = std::move(accepted->bytes);
                ++next_;
            }
            const auto k = static_cast<std::size_t>(index);
            waitForApplication();
            loads_[k] = loadEmf(bytes, Qt::white, symbolCanvasSize, ratio());
            if (loads_[k].image)
                canvases_[k] = drawOnCanvas(*loads_[k].image, symbolCanvasSize, Qt::white)
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }

    // Read only once the application has been made.
    qreal ratio() const { return devicePixelRatio_.value_or(applicationScreenRatio()); }

    const std::optional<qreal> devicePixelRatio_;
    std::mutex mutex_;
    int next_ = 0;
    bool stopped_ = false;
    std::uint64_t setWork_ = 0;
    // Each entry written by one worker only.
    std::vector<PictureLoad> loads_;
    std::vector<QImage> canvases_;
    std::vector<std::jthread> workers_;
};

// The set put together, and its frames built, on a thread of its own.
struct Started {
    QString folder;
    std::future<SymbolSet> set;
};

Started &started() {
    static Started instance;
    return instance;
}

} // namespace

void startLoadingSymbolSet() {
    expectApplication();
    Started &s = started();
    s.folder = QDir::currentPath();
    // The workers are started from that thread too: the calling thread has
    // the display to set up.
    s.set = std::async(std::launch::async, [] {
        SymbolSet set = SymbolSetLoad().result();
        if (!set.canvases.empty())
            set.frames = animationFrames(set.canvases);
        return set;
    });
}

SymbolSet takeSymbolSet(qreal devicePixelRatio) {
    applicationMade(); // it has been, since there is a window to take the set
    Started &s = started();
    if (s.set.valid()) {
        SymbolSet set = s.set.get();
        if (s.folder == QDir::currentPath() && set.devicePixelRatio == devicePixelRatio)
            return set;
    }
    // Another folder, or a window on another screen than the one the set
    // was drawn for.
    return SymbolSetLoad(devicePixelRatio).result();
}

} // namespace platform
