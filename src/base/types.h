#pragma once
// Small value types shared across the program.

#include <QtGlobal>

// A rectangle by its four edges (not by width and height).
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRect &) const = default;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint &) const = default;
};
