// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Writes small EMF files record by record, so that tests can state exactly
// which bytes a picture holds, good or bad.

#include <QByteArray>
#include <QColor>
#include <QRect>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace emftest {

inline constexpr std::uint32_t kHeader = 1;
inline constexpr std::uint32_t kEndOfFile = 14;
inline constexpr std::uint32_t kSelectObject = 37;
inline constexpr std::uint32_t kCreatePen = 38;
inline constexpr std::uint32_t kCreateBrush = 39;
inline constexpr std::uint32_t kRectangle = 43;
inline constexpr std::uint32_t kFillRegion = 71;
inline constexpr std::uint32_t kExtTextOutW = 84;

// 0.01 mm that come out as `pixels` at 96 dpi.
inline std::int32_t pixelsToFrame(int pixels) {
    return static_cast<std::int32_t>(std::lround(pixels * 2540.0 / 96.0));
}

inline std::uint32_t colorRef(QColor c) {
    return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

class EmfBuilder {
public:
    // Bounds in device pixels, inclusive; the frame is given as a size in
    // pixels at 96 dpi.
    EmfBuilder(QRect bounds, QSize framePixels) {
        record(kHeader, {u(bounds.left()),
                         u(bounds.top()),
                         u(bounds.right()),
                         u(bounds.bottom()),
                         0,
                         0,
                         u(pixelsToFrame(framePixels.width())),
                         u(pixelsToFrame(framePixels.height())),
                         0x464D4520, // " EMF"
                         0x10000,    // version
                         0,
                         0, // bytes and records, set by finish()
                         8, // handles
                         0,
                         0, // description
                         0, // palette entries
                         u(framePixels.width()),
                         u(framePixels.height()),
                         100,
                         100});
    }

    EmfBuilder &record(std::uint32_t type, std::initializer_list<std::uint32_t> body) {
        words_.push_back(type);
        words_.push_back(static_cast<std::uint32_t>(8 + 4 * body.size()));
        words_.insert(words_.end(), body);
        ++records_;
        return *this;
    }

    EmfBuilder &record(std::uint32_t type, const std::vector<std::uint32_t> &body) {
        words_.push_back(type);
        words_.push_back(static_cast<std::uint32_t>(8 + 4 * body.size()));
        words_.insert(words_.end(), body.begin(), body.end());
        ++records_;
        return *this;
    }

    EmfBuilder &solidBrush(std::uint32_t handle, QColor colour) {
        return record(kCreateBrush, {handle, 0 /* solid */, colorRef(colour), 0});
    }
    EmfBuilder &nullPen(std::uint32_t handle) {
        return record(kCreatePen, {handle, 5 /* null */, 0, 0, 0});
    }
    EmfBuilder &select(std::uint32_t handle) { return record(kSelectObject, {handle}); }
    // A filled rectangle, right and bottom edges excluded.
    EmfBuilder &rectangle(QRect box) {
        return record(kRectangle, {u(box.left()), u(box.top()), u(box.left() + box.width()),
                                   u(box.top() + box.height())});
    }
    EmfBuilder &endOfFile() { return record(kEndOfFile, {0, 16, 20}); }

    QByteArray finish() const {
        std::vector<std::uint32_t> words = words_;
        words[12] = static_cast<std::uint32_t>(words.size() * 4);
        words[13] = records_;
        QByteArray bytes(static_cast<qsizetype>(words.size() * 4), '\0');
        std::memcpy(bytes.data(), words.data(), words.size() * 4);
        return bytes;
    }

private:
    static std::uint32_t u(std::int32_t v) { return static_cast<std::uint32_t>(v); }

    std::vector<std::uint32_t> words_;
    std::uint32_t records_ = 0;
};

// A picture of `size` pixels, white except for one rectangle.
inline QByteArray pictureWithRectangle(QRect bounds, QSize frame, QRect box, QColor colour) {
    return EmfBuilder(bounds, frame)
        .solidBrush(1, colour)
        .select(1)
        .nullPen(2)
        .select(2)
        .rectangle(box)
        .endOfFile()
        .finish();
}

inline void putU32(QByteArray &bytes, qsizetype offset, std::uint32_t value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

} // namespace emftest
