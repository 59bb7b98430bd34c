#pragma once
// Whether a picture shows a user anything. A desktop's style may hand out
// its standard pictures empty (no icon theme there); a button that relied
// on such a picture shows a sign or its text instead of a blank face.

class QIcon;
class QImage;

// A pixel neither transparent nor of the colour that stands for
// transparent (fuchsia, in glyph strips).
bool PictureShowsAnything(const QImage &picture);
// The icon drawn at the size of a small button's picture.
bool PictureShowsAnything(const QIcon &icon);
