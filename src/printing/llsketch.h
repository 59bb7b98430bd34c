#pragma once
// The sketch of a print form (".lls", the blob LLSKETCH): a PNG of its
// first page, every name standing in for its value, as the form lists show
// it before anything is printed.

#include "printing/llproject.h"

#include <QImage>
#include <QString>

QImage LLSketchImage(const TLLProject &project, int widthPixels);
// Written to a temporary name and renamed when complete.
bool SaveLLSketch(const QString &fileName, const TLLProject &project, int widthPixels = 400);
