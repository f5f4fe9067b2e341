/*
 * Places the children of a layout group inside its padded rectangle as a row, a column or a grid.
 * Each Arrange measures the block its children form, uses AlignShare to divide the free space
 * around it, writes one rectangle per child and returns the size the content takes with padding.
 * `out` must have room for as many entries as `sizes`. With y up, children are placed by their top
 * edge and rows go down by subtracting.
 */
#include "platform/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace {
// padding is left, bottom, right, top.
Rect Inner(const Rect& r, Vec4 padding) {
    return {r.x + padding.x, r.y + padding.y, r.width - padding.x - padding.z,
            r.height - padding.y - padding.w};
}
}  // namespace

// Splits the enum value into a column (remainder by 3) and a row (quotient), each giving 0, 0.5 or
// 1. A value of 5 gives (1, 0.5): right, halfway down. A y share of 0 means the top.
Vec2 LayoutGroup::AlignShare() const {
    int i = static_cast<int>(childAlignment);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

Vec2 RowLayout::Arrange(const Rect& own, std::span<const Vec2> sizes, std::span<Rect> out) const {
    Rect area = Inner(own, padding);
    Vec2 share = AlignShare();
    float total = 0, tallest = 0;
    for (Vec2 s : sizes) {
        total += s.x;
        tallest = std::max(tallest, s.y);
    }
    // Gaps lie only between children; the check also keeps size() - 1 from wrapping round when
    // there are none.
    if (!sizes.empty()) total += spacing * static_cast<float>(sizes.size() - 1);
    // In a width of 100, children of 20 and 30 with spacing 10 total 60; centred, they start at 20
    // and 50. Content that is too wide makes the free space negative and, when centred, sticks out
    // on both sides.
    float x = area.x + (area.width - total) * share.x;
    for (size_t i = 0; i < sizes.size(); ++i) {
        float h = stretchChildren ? area.height : sizes[i].y;
        float top = area.y + area.height - (area.height - h) * share.y;
        out[i] = {x, top - h, sizes[i].x, h};
        x += sizes[i].x + spacing;
    }
    // Stretched children take the height they are given, so the height returned is then the
    // group's own.
    return {total + padding.x + padding.z, (stretchChildren ? area.height : tallest) + padding.y + padding.w};
}

Vec2 ColumnLayout::Arrange(const Rect& own, std::span<const Vec2> sizes, std::span<Rect> out) const {
    Rect area = Inner(own, padding);
    Vec2 share = AlignShare();
    float total = 0, widest = 0;
    for (Vec2 s : sizes) {
        total += s.y;
        widest = std::max(widest, s.x);
    }
    if (!sizes.empty()) total += spacing * static_cast<float>(sizes.size() - 1);
    // In a height of 100 from y = 0, a centred total of 60 puts the first top at 80.
    float top = area.y + area.height - (area.height - total) * share.y;
    for (size_t i = 0; i < sizes.size(); ++i) {
        float w = stretchChildren ? area.width : sizes[i].x;
        float x = area.x + (area.width - w) * share.x;
        out[i] = {x, top - sizes[i].y, w, sizes[i].y};
        top -= sizes[i].y + spacing;
    }
    return {(stretchChildren ? area.width : widest) + padding.x + padding.z, total + padding.y + padding.w};
}

int GridLayout::ColumnsFor(float width) const {
    if (columns > 0) return columns;
    float step = cellSize.x + cellSpacing.x;
    if (step <= 0) return 1;
    // The last column needs no gap after it, so one gap is added to the width: cells of 100 with
    // gaps of 10 in 320 give 330 / 110 = 3. The small addition keeps rounding from losing that
    // third column.
    return std::max(1, static_cast<int>(std::floor((width + cellSpacing.x + 1e-3f) / step)));
}

// Only the number of sizes matters here; each child gets cellSize.
Vec2 GridLayout::Arrange(const Rect& own, std::span<const Vec2> sizes, std::span<Rect> out) const {
    Rect area = Inner(own, padding);
    Vec2 share = AlignShare();
    int n = static_cast<int>(sizes.size());
    int cols = ColumnsFor(area.width);
    // An unfilled single row is aligned by the cells it uses, not by all the columns that would
    // fit.
    int usedCols = std::min(cols, n);
    // Rounds up: 7 children in 3 columns need 9 / 3 = 3 rows.
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    float blockW = usedCols > 0 ? usedCols * cellSize.x + (usedCols - 1) * cellSpacing.x : 0;
    float blockH = rows > 0 ? rows * cellSize.y + (rows - 1) * cellSpacing.y : 0;
    float left = area.x + (area.width - blockW) * share.x;
    float top = area.y + area.height - (area.height - blockH) * share.y;
    for (int i = 0; i < n; ++i) {
        int r = i / cols, c = i % cols;
        out[static_cast<size_t>(i)] = {
            left + static_cast<float>(c) * (cellSize.x + cellSpacing.x),
            top - static_cast<float>(r) * (cellSize.y + cellSpacing.y) - cellSize.y, cellSize.x, cellSize.y};
    }
    return {blockW + padding.x + padding.z, blockH + padding.y + padding.w};
}
