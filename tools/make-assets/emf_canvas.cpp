// SPDX-License-Identifier: GPL-2.0-or-later
#include "emf_canvas.h"

#include <uemf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assets {

namespace {

// 96 dpi expressed as a reference device: 1920 × 1080 pixels on 508 × 285.75 mm.
constexpr std::int32_t deviceWidthPixels = 1920;
constexpr std::int32_t deviceHeightPixels = 1080;
constexpr std::int32_t deviceWidthMillimetres = 508;
// 285.75 rounded, because the header holds whole millimetres.
constexpr std::int32_t deviceHeightMillimetres = 286;

// The frame is in hundredths of a millimetre. It spans the whole picture, as
// other programs write it, so a reader that converts it back at 96 dpi gets
// the picture's own size in pixels.
std::int32_t pixelsToHundredthsOfMillimetre(int pixels) {
    // An inch is 2540 hundredths of a millimetre and 96 pixels, so 640 pixels give 16933.
    return static_cast<std::int32_t>(std::lround(pixels * 2540.0 / 96.0));
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
std::int32_t rounded(double value) {
    return static_cast<std::int32_t>(std::lround(value));
}

// Needs at least one point, since the box starts from the first; polygon() turns away lists
// shorter than three.
U_RECTL boundsOf(const std::vector<U_POINTL> &points, int outlineWidth) {
    // Half of the outline lies outside the points. Odd widths round up: width 3 grows the box by
    // 2, width 0 by nothing.
    const std::int32_t grow = (outlineWidth + 1) / 2;
    U_RECTL bounds{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const U_POINTL &p : points) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.top = std::min(bounds.top, p.y);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::max(bounds.bottom, p.y);
    }
    bounds.left -= grow;
    bounds.top -= grow;
    bounds.right += grow;
    bounds.bottom += grow;
    return bounds;
}

} // namespace

// A failure here does not throw: it sets failed_, the drawing calls then do nothing, and finish()
// returns false.
EmfCanvas::EmfCanvas(const std::string &path, int widthPixels, int heightPixels) {
    if (emf_start(path.c_str(), 16384, 4096, &track_) != 0 ||
        emf_htable_create(64, 32, &handles_) != 0) {
        failed_ = true;
        return;
    }
    // The bounds include their last pixel, so a width of 640 runs from 0 to 639, while the frame
    // below measures the full 640.
    const U_RECTL bounds{0, 0, widthPixels - 1, heightPixels - 1};
    const U_RECTL frame{0, 0, pixelsToHundredthsOfMillimetre(widthPixels),
                        pixelsToHundredthsOfMillimetre(heightPixels)};
    // The header has to be the first record of the metafile.
    append(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr,
                           sizel_set(deviceWidthPixels, deviceHeightPixels),
                           sizel_set(deviceWidthMillimetres, deviceHeightMillimetres), 0));
    append(U_EMRSETMAPMODE_set(U_MM_TEXT));
    // With winding fill, a polygon whose outline crosses itself in one direction, such as a
    // five-pointed star drawn in one stroke, is filled in the middle too.
    append(U_EMRSETPOLYFILLMODE_set(U_WINDING));
}

EmfCanvas::~EmfCanvas() {
    // The constructor stops at its first failure, so the handle table may never have been created.
    if (handles_)
        emf_htable_free(&handles_);
    if (track_)
        emf_free(&track_);
}

// Takes ownership of the record: emf_append frees it after copying, as its last argument asks, and
// the failure branch frees it here. A null record counts as a failure, and after the first failure
// every later record is dropped.
void EmfCanvas::append(char *record) {
    if (!record) {
        failed_ = true;
        return;
    }
    if (failed_ || emf_append(reinterpret_cast<U_ENHMETARECORD *>(record), track_, 1) != 0) {
        failed_ = true;
        std::free(record);
    }
}

// Each colour gets one brush object, created on first use and kept until finish() deletes it.
void EmfCanvas::useBrush(Rgb fill) {
    auto found = brushes_.find(fill);
    if (found == brushes_.end()) {
        std::uint32_t handle = 0;
        append(createbrushindirect_set(
            &handle, handles_,
            logbrush_set(U_BS_SOLID, colorref3_set(fill.red, fill.green, fill.blue), 0)));
        found = brushes_.emplace(fill, handle).first;
    }
    // A select record is written only when the brush changes, so a run of shapes in one colour
    // selects it once.
    if (currentBrush_ != found->second) {
        append(selectobject_set(found->second, handles_));
        currentBrush_ = found->second;
    }
}

void EmfCanvas::usePen(Rgb colour, int width) {
    // A null pen shows no colour, so all widths of zero or less share the key of black and 0
    // instead of filling the handle table with equal pens.
    if (width <= 0)
        colour = Rgb{0, 0, 0};
    const auto key = std::make_tuple(colour, std::max(width, 0));
    auto found = pens_.find(key);
    if (found == pens_.end()) {
        std::uint32_t handle = 0;
        const std::uint32_t style = width > 0 ? U_PS_SOLID : U_PS_NULL;
        append(createpen_set(&handle, handles_,
                             logpen_set(style, point32_set(std::max(width, 0), 0),
                                        colorref3_set(colour.red, colour.green, colour.blue))));
        found = pens_.emplace(key, handle).first;
    }
    if (currentPen_ != found->second) {
        append(selectobject_set(found->second, handles_));
        currentPen_ = found->second;
    }
}

void EmfCanvas::polygon(const std::vector<PointF> &points, Rgb fill, Rgb outline,
                        int outlineWidth) {
    // Too few points draw nothing but are not a failure; finish() can still succeed.
    if (points.size() < 3 || failed_)
        return;
    std::vector<U_POINTL> device;
    device.reserve(points.size());
    for (const PointF &p : points)
        device.push_back(point32_set(rounded(p.x), rounded(p.y)));
    useBrush(fill);
    usePen(outline, outlineWidth);
    append(U_EMRPOLYGON_set(boundsOf(device, outlineWidth),
                            static_cast<std::uint32_t>(device.size()), device.data()));
}

void EmfCanvas::ellipse(PointF centre, double radiusX, double radiusY, Rgb fill, Rgb outline,
                        int outlineWidth) {
    if (failed_)
        return;
    useBrush(fill);
    usePen(outline, outlineWidth);
    // The record takes the enclosing box, each edge rounded by itself: centre 10 with radius 2.5
    // spans 8 to 13.
    append(U_EMRELLIPSE_set(
        rectl_set(point32_set(rounded(centre.x - radiusX), rounded(centre.y - radiusY)),
                  point32_set(rounded(centre.x + radiusX), rounded(centre.y + radiusY)))));
}

void EmfCanvas::rectangle(PointF topLeft, PointF bottomRight, Rgb fill) {
    if (failed_)
        return;
    useBrush(fill);
    // Width 0 selects the null pen, so the colour passed here has no effect.
    usePen(fill, 0);
    append(
        U_EMRRECTANGLE_set(rectl_set(point32_set(rounded(topLeft.x), rounded(topLeft.y)),
                                     point32_set(rounded(bottomRight.x), rounded(bottomRight.y)))));
}

// Call once, after the last shape: it writes the closing records and reports any failure since
// construction.
bool EmfCanvas::finish() {
    if (failed_)
        return false;
    // Objects are deselected before they are deleted, as GDI wants it.
    append(U_EMRSELECTOBJECT_set(U_WHITE_BRUSH));
    append(U_EMRSELECTOBJECT_set(U_BLACK_PEN));
    // By reference, because deleteobject_set works on the handle through its address.
    for (auto &[colour, handle] : brushes_)
        append(deleteobject_set(&handle, handles_));
    for (auto &[key, handle] : pens_)
        append(deleteobject_set(&handle, handles_));
    // The end record must follow all others, the deletions included.
    append(U_EMREOF_set(0, nullptr, track_));
    if (failed_)
        return false;
    // Completes the header's totals, for which it needs the handle table, and writes the file out.
    return emf_finish(track_, handles_) == 0;
}

} // namespace assets
