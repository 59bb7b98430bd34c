#pragma once
// The report engine's own windows (preview, designer) on the screen of
// their parent: as large as they want, as far as the screen's work area
// allows, centred over it.

#include <QSize>

class QWidget;

void LLPlaceInsideWorkArea(QWidget *window, const QSize &wanted);
