#pragma once
// Three-dimensional edges and the dotted focus rectangle as the classic
// controls draw them: an edge is up to two one-pixel rings, the outer and
// the inner, each lit on the top-left and shaded on the bottom-right (raised)
// or the other way round (sunken), in the system colours of the button face.

#include "base/types.h"

#include <QtGlobal>

class QPainter;

// The rings of an edge.
inline constexpr quint32 BDR_RAISEDOUTER = 0x1;
inline constexpr quint32 BDR_SUNKENOUTER = 0x2;
inline constexpr quint32 BDR_RAISEDINNER = 0x4;
inline constexpr quint32 BDR_SUNKENINNER = 0x8;
inline constexpr quint32 EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr quint32 EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr quint32 EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr quint32 EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;

// Which sides are drawn, and how.
inline constexpr quint32 BF_LEFT = 0x1;
inline constexpr quint32 BF_TOP = 0x2;
inline constexpr quint32 BF_RIGHT = 0x4;
inline constexpr quint32 BF_BOTTOM = 0x8;
inline constexpr quint32 BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
inline constexpr quint32 BF_MIDDLE = 0x800; // fill the inside with the button face
inline constexpr quint32 BF_SOFT = 0x1000;  // the lighter colours on the outer ring
inline constexpr quint32 BF_ADJUST = 0x2000; // answer the rectangle inside the edge
inline constexpr quint32 BF_FLAT = 0x4000;   // one shadow-coloured line instead of relief
inline constexpr quint32 BF_MONO = 0x8000;   // one frame-coloured line

// Draws the edge inside rect; with BF_ADJUST rect becomes the inside.
void DrawEdge(QPainter &painter, TRect &rect, quint32 edge, quint32 flags);
// The dotted rectangle of the focused control, one pixel wide.
void DrawFocusRect(QPainter &painter, const TRect &rect);
