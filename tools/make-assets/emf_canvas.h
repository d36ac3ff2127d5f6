// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <uemf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace assets {

struct Rgb {
    std::uint8_t red, green, blue;
    friend auto operator<=>(const Rgb &, const Rgb &) = default;
};

struct PointF {
    double x, y;
};

// A plain enhanced metafile in pixel units at 96 dpi: solid brushes and pens,
// polygons, ellipses and rectangles only, so that every EMF reader draws it
// the same way.
class EmfCanvas {
public:
    // Starts the file at `path`; ok() tells whether it could be opened.
    EmfCanvas(const std::string &path, int widthPixels, int heightPixels);
    ~EmfCanvas();
    EmfCanvas(const EmfCanvas &) = delete;
    EmfCanvas &operator=(const EmfCanvas &) = delete;

    // An outline width of 0 draws no outline.
    void polygon(const std::vector<PointF> &points, Rgb fill, Rgb outline, int outlineWidth);
    void ellipse(PointF centre, double radiusX, double radiusY, Rgb fill, Rgb outline,
                 int outlineWidth);
    void rectangle(PointF topLeft, PointF bottomRight, Rgb fill);

    bool ok() const { return !failed_; }
    // Ends and writes the file; false when anything failed on the way.
    bool finish();

private:
    void append(char *record);
    void useBrush(Rgb fill);
    void usePen(Rgb colour, int width);

    EMFTRACK *track_ = nullptr;
    EMFHANDLES *handles_ = nullptr;
    std::map<Rgb, std::uint32_t> brushes_;
    std::map<std::tuple<Rgb, int>, std::uint32_t> pens_;
    std::uint32_t currentBrush_ = 0;
    std::uint32_t currentPen_ = 0;
    bool failed_ = false;
};

} // namespace assets
