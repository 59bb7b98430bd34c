#pragma once
// The layout strings of the list grids: the lines (name=value) in which a
// user's arrangement of a grid is kept per user in SETUPBIN and restored when
// the window opens again. There are three formats, one per kind of grid, and
// they differ on purpose (stored layouts of every generation must stay
// readable):
//
//   view grids (SaveCXGridToStrings): "ShowHyperLink" first, then per table
//     view, prefixed "V<n>." from the second view on, ShowGrid,
//     ShowGroupPanel, Filter, FilterActive, per column .Index, .BandIndex
//     (banded only), .Width, .Sorted (1 ascending, 2 descending),
//     .SortIndex, then GroupColumnCount and GroupColumns<k>. A card view
//     counts in the numbering and writes nothing.
//   plain grids (SaveDXGridToStrings): ShowGrid, ShowPreviewGrid,
//     ShowGroupPanel, per column .Index, .Width, .Sorted (1 descending,
//     2 ascending), GroupColumnCount, GroupColumns<k>; no prefixes.
//   tree lists (SaveDXTreeToStrings): as plain grids without the group panel
//     and the group lines.
//
// Loading looks lines up by name (case ignored) and is forgiving: unknown
// names, values that are no numbers, columns the design no longer has are
// ignored line by line. Only "J" reads as yes. A column without stored lines
// grows one pixel and, having no stored position, leaves the order and the
// grouping of its view as designed.

#include "forms/zngridview.h"

#include <optional>
#include <vector>

class TStringList;

// A grid of views (the grid behind nearly every list window).
struct TCXGridDesign {
    std::vector<TGridView> Views;
    // The program's own grid class carries the hyperlink switch.
    bool IsZNcxGrid = true;
    bool ShowHyperLink = false;
};

// A plain grid or tree list of one set of columns. The caching grid class
// remembers the layout it last loaded, so that an unchanged layout is not
// written again when its window closes.
struct TDXGridDesign {
    TGridView View;
    bool IsZNdxDBGrid = true;
    std::optional<TGridView> Cache;

    void SaveToCache() { Cache = View; }
    void RemoveCache() { Cache.reset(); }
    // False without a cache; otherwise whether flags, group count and every
    // column (name, visibility, position, width, sort) are as cached.
    bool SameCacheValues() const;
};

void SaveCXGridToStrings(const TCXGridDesign &grid, TStringList &lines);
void LoadCXGridFromStrings(TCXGridDesign &grid, const TStringList &lines);
void SaveDXGridToStrings(const TDXGridDesign &grid, TStringList &lines);
void LoadDXGridFromStrings(TDXGridDesign &grid, const TStringList &lines);
void SaveDXTreeToStrings(const TDXGridDesign &tree, TStringList &lines);
void LoadDXTreeFromStrings(TDXGridDesign &tree, const TStringList &lines);
