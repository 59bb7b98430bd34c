#pragma once
// Small types the library's controls share: events, alignment of captions,
// bevels and the edges they are drawn on.

#include <QFlags>
#include <functional>

class QObject;

// An event that only names its sender; called only when assigned.
using TNotifyEvent = std::function<void(QObject *sender)>;

// Horizontal alignment of a caption.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The cut of a bevel: sunk in, raised, or an empty space of its width.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

enum TBevelEdge { beLeft = 0x1, beTop = 0x2, beRight = 0x4, beBottom = 0x8 };
Q_DECLARE_FLAGS(TBevelEdges, TBevelEdge)
Q_DECLARE_OPERATORS_FOR_FLAGS(TBevelEdges)
inline constexpr TBevelEdges AllBevelEdges = TBevelEdges(beLeft | beTop | beRight | beBottom);

// The border of a scroll box or edit field: none, or a sunken single line.
enum TBorderStyle { bsNone, bsSingle };
