#pragma once
// The gallery: tests render controls in their states into PNG files in the
// build folder (build/gallery/<name>.png) so that they can be looked at.

#include <QImage>
#include <QString>

class QWidget;

// The gallery folder, created on first use.
QString GalleryFolder();
// Renders the widget (shown or not) and saves it as <name>.png; answers the
// rendered image.
QImage SaveToGallery(QWidget &widget, const QString &name);
// Renders a widget into an image (the widget need not be shown).
QImage RenderWidget(QWidget &widget);
