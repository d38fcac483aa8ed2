#pragma once

// What a child window's title bar shows at its two ends, read from the
// frame's picture: a close box is ink at the right end; a window icon would
// be ink at the left end. The caption, centred, lies between them.

#include <QImage>
#include <QMdiSubWindow>
#include <QRect>

#include <algorithm>
#include <vector>

namespace TitleBarLook {

// Pixels of `area` that stand out from the area's own middle shade.
inline int inkIn(const QImage &image, const QRect &area)
{
    std::vector<int> shades;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            shades.push_back(qGray(image.pixel(x, y)));
    if (shades.empty())
        return 0;
    std::nth_element(shades.begin(), shades.begin() + shades.size() / 2, shades.end());
    const int middle = shades[shades.size() / 2];
    return int(std::count_if(shades.begin(), shades.end(), [middle](int s) { return std::abs(s - middle) > 60; }));
}

struct Ends {
    int left = 0;
    int right = 0;
};

// Ink in a square of the title bar's height at each end, inside the frame.
inline Ends titleBarEnds(QMdiSubWindow *frame)
{
    const QImage image = frame->grab().toImage();
    const int top = 3, bottom = frame->widget()->y() - 3;
    const int side = bottom - top;
    const QRect left(5, top, side, side);
    const QRect right(frame->width() - 5 - side, top, side, side);
    return {inkIn(image, left), inkIn(image, right)};
}

} // namespace TitleBarLook
