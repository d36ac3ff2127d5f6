// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/game_pictures.h"

#include "emf_builder.h"
#include "platform/picture.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The names of the files opened in a folder, as the kernel reports them.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString &folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedFiles() {
        if (fd_ >= 0)
            close(fd_);
    }
    bool watching() const { return fd_ >= 0; }
    // How often each was opened since the last call.
    QHash<QString, int> opens() {
        QHash<QString, int> opens;
        alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
        for (ssize_t n; (n = read(fd_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer.data() + at);
                if (event->len > 0)
                    ++opens[QFile::decodeName(event->name)];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opens;
    }
    QSet<QString> names() {
        const QList<QString> opened = opens().keys();
        return QSet<QString>(opened.begin(), opened.end());
    }

private:
    int fd_;
};

struct Case {
    const char *what;
    int broken;   // the picture replaced by a file the loader refuses, or -1
    int missing;  // the picture left out, or -1
    int expected; // symbols in the set
    bool started; // loaded on threads from before the window asks
};

TEST(SymbolSet, EndsAtTheFirstPictureThatFailsAndOpensNoFileAboveIt) {
    const Case cases[] = {
        {"refused record walk", 7, -1, 7, false},
        {"refused record walk, started early", 7, -1, 7, true},
        {"missing picture, started early", -1, 12, 12, true},
        {"only the first fifty", -1, -1, 50, true},
    };
    const QDir game(QStringLiteral(REELORA_GAME_DIR));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // Copies, not links: the kernel reports an open where the file lies.
        for (int i = 0; i <= 50; ++i) {
            const QString name = QStringLiteral("%1.emf").arg(i);
            if (i == c.missing)
                continue;
            QFile source(game.filePath(QStringLiteral("%1.emf").arg(i % 50)));
            ASSERT_TRUE(source.open(QIODevice::ReadOnly));
            QFile copy(folder.filePath(name));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(i == c.broken ? QByteArray("EMF? not a picture at all") : source.readAll());
        }
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        OpenedFiles opened(folder.path());
        ASSERT_TRUE(opened.watching());

        platform::GamePictures pictures;
        if (c.started)
            pictures.startConverting();
        const platform::SymbolSet set = pictures.takeSymbolSet(1);
        const QSet<QString> names = opened.names();

        EXPECT_EQ(set.canvases.size(), static_cast<std::size_t>(c.expected));
        EXPECT_EQ(set.failedIndex, c.expected == 50 ? -1 : c.expected);
        for (int i = 0; i <= 50; ++i) {
            const QString name = QStringLiteral("%1.emf").arg(i);
            EXPECT_EQ(names.contains(name), i <= c.expected && i < 50 && i != c.missing)
                << name.toStdString();
        }
        if (c.expected < 50) {
            const QString failed = QStringLiteral("%1.emf").arg(c.expected);
            EXPECT_FALSE(set.failure.isEmpty());
            EXPECT_EQ(set.failure, platform::loadPicture(failed).error);
        }
        // Each canvas is its picture drawn on the white symbol canvas.
        for (const int i : {0, c.expected - 1}) {
            const platform::PictureLoad load =
                platform::loadPicture(QStringLiteral("%1.emf").arg(i));
            ASSERT_TRUE(load.image);
            EXPECT_EQ(set.canvases.at(static_cast<std::size_t>(i)),
                      platform::drawOnCanvas(*load.image, platform::symbolCanvasSize, Qt::white)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        QDir::setCurrent(previous);
    }
}

// The set converted before the application object exists is drawn for
// the ratio the window asks for: by the pool when it was started for that
// ratio (with its frames), else when it is taken; either way each picture
// is read once.
TEST(SymbolSet, StartedEarlyItIsDrawnForTheRatioTakenAndReadOnce) {
    struct RatioCase {
        const char *what;
        std::optional<qreal> drawnFor; // the ratio its drawing was started for
        qreal takenFor;
    };
    const RatioCase cases[] = {
        {"drawn by the pool for the ratio taken", 1, 1},
        {"drawn by the pool for a denser screen", 2, 2},
        {"drawn by the pool for another ratio", 1, 2},
        {"never handed to the pool", std::nullopt, 1.5},
    };
    const QDir game(QStringLiteral(REELORA_GAME_DIR));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (int i = 0; i < 50; ++i) {
        const QString name = QStringLiteral("%1.emf").arg(i);
        ASSERT_TRUE(QFile::copy(game.filePath(name), folder.filePath(name)));
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    for (const RatioCase &c : cases) {
        SCOPED_TRACE(c.what);
        OpenedFiles opened(folder.path());
        ASSERT_TRUE(opened.watching());
        platform::GamePictures pictures;
        pictures.startConverting();
        if (c.drawnFor)
            pictures.startDrawing(*c.drawnFor);
        const platform::SymbolSet set = pictures.takeSymbolSet(c.takenFor);
        const QHash<QString, int> opens = opened.opens();

        ASSERT_EQ(set.canvases.size(), 50u);
        EXPECT_EQ(set.failedIndex, -1);
        EXPECT_EQ(set.devicePixelRatio, c.takenFor);
        EXPECT_EQ(set.frames.empty(), c.drawnFor != c.takenFor);
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(opens.value(QStringLiteral("%1.emf").arg(i)), 1) << i;
        for (const int i : {0, 49}) {
            const platform::PictureLoad load = platform::loadPicture(
                QStringLiteral("%1.emf").arg(i), Qt::white, platform::symbolCanvasSize, c.takenFor);
            ASSERT_TRUE(load.image);
            EXPECT_EQ(set.canvases.at(static_cast<std::size_t>(i)),
                      platform::drawOnCanvas(*load.image, platform::symbolCanvasSize, Qt::white)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
    QDir::setCurrent(previous);
}

// Fifty pictures each inside the budget of one picture would together take
// the game minutes: the set ends at the picture that passes the set's own
// budget, and says so.
TEST(SymbolSet, EndsWhereThePicturesTogetherAreTooMuchWork) {
    // 600 saved states, each holding a copy of a 2,000-point clip path.
    emftest::EmfBuilder b(QRect(0, 0, 72, 72), QSize(73, 73));
    std::vector<std::uint32_t> polygon = {0, 0, 72, 72, 2000};
    for (std::uint32_t i = 0; i < 2000; ++i)
        polygon.push_back(i % 73 | ((i * 31) % 73) << 16);
    b.record(59, {}).record(86, polygon).record(60, {}).record(67, {5});
    for (int i = 0; i < 600; ++i)
        b.record(33, {});
    const QByteArray costly = b.solidBrush(1, Qt::red).select(1).endOfFile().finish();
    ASSERT_TRUE(platform::loadEmf(costly).image);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (int i = 0; i < 50; ++i) {
        QFile copy(folder.filePath(QStringLiteral("%1.emf").arg(i)));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(costly);
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const platform::SymbolSet set = platform::loadSymbolSet();
    QDir::setCurrent(previous);
    // Each costs about 1.2 million units: two fit in the set's 3 million.
    EXPECT_EQ(set.canvases.size(), 2u);
    EXPECT_EQ(set.failedIndex, 2);
    EXPECT_TRUE(set.failure.contains(QStringLiteral("too much work"))) << set.failure.toStdString();
}

} // namespace
