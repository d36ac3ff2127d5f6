// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>

#include <cstdlib>

// Mean difference of the colour channels of two pictures of one size, as a
// fraction of full scale.
inline double meanDifference(const QImage &a, const QImage &b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * 255.0 * a.width() * a.height());
}
