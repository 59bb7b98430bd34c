#pragma once
// The images of the list windows' shared actions, by the index the actions
// carry (0 first row, 1 previous, 2 next, 3 last, 4 new, 5 delete, 6 help,
// ...). Drawn from the style's standard icons (printing and the clipboard copy
// painted, so that no floppy disk stands for both); an index without a fitting
// icon gets a neutral one, so that every image button keeps its size.

class TImageList;

// The one list, made on first use (needs the application object).
TImageList *BaseActionImages();
