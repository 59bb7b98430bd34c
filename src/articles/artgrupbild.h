#pragma once
// The picture of an article group in a label: the image, or "(Bild)" for
// data that is kept but cannot be shown here (a metafile), or nothing.

#include <QByteArray>

class QLabel;

void ZeigeArtgrupBild(QLabel &label, const QByteArray &bild);
