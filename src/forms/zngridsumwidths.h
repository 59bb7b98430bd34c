#pragma once
// A grid's column is at least as wide as the sums it shows: its footer text
// and, in a grouping view, the texts of the group rows in it (the caption
// of each group, indented by its level in the tree, and the group sums).
// A narrower column is widened; a wider one stays as the user made it.

class TfraGridBase;

void WidenColumnsForSums(TfraGridBase &frame);
