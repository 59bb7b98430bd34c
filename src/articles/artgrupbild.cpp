/*
 * Shows a picture in a label, scaled to fit with its proportions kept; empty data leaves the label
 * blank, undecodable data shows "(Bild)".
 */
#include "articles/artgrupbild.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

void ZeigeArtgrupBild(QLabel &label, const QByteArray &bild)
{
    label.clear();
    QImage image;
    if (bild.isEmpty())
        return;
    if (!image.loadFromData(bild)) {
        label.setText(QStringLiteral("(Bild)"));
        return;
    }
    // The size is raised to at least 1 by 1, because scaling to an empty size would give a null
    // image.
    label.setPixmap(QPixmap::fromImage(image.scaled(label.size().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio)));
}
