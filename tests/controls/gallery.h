#pragma once
// The gallery: tests render controls in their states into PNG files in the
// build folder (build/gallery/<name>.png) so that they can be looked at,
// and check the pictures for the faults that would be seen in them.

#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

class QWidget;

// The gallery folder, created on first use.
QString GalleryFolder();
// Renders the widget (shown or not) and saves it as <name>.png; answers the
// rendered image.
QImage SaveToGallery(QWidget &widget, const QString &name);
// Renders a widget into an image (the widget need not be shown).
QImage RenderWidget(QWidget &widget);
// A plain widget in the face colour of the dialogs, to place controls on.
std::unique_ptr<QWidget> FaceHost(int width, int height);

// ---- what the pictures are checked for ------------------------------------

// How much is drawn in an area: the pixels' darkness beyond that of the
// background (the colour of the area's top-left pixel), summed. A bold
// text has clearly more than the same text regular.
qint64 Ink(const QImage &image, const QRect &area);
// Whether the dots of a capital umlaut are drawn: the picture of a text
// with "Ä" is darker somewhere than the same picture with "A" in its
// place. Not so when the row of the dots is cut off.
bool ShowsUmlautDots(const QImage &withUmlaut, const QImage &withoutUmlaut);
// The smallest rectangle holding everything drawn in an area (pixels
// clearly darker than the area's top-left one); empty when nothing is. A
// glyph cut at a control's edge, or touching its neighbour, shows as ink
// on the control's outermost pixels.
QRect InkBounds(const QImage &image, const QRect &area);
