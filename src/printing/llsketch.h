#pragma once
// The sketch of a print form (".lls", the blob LLSKETCH): a PNG of its
// first page, every name standing in for its value, as the form lists show
// it before anything is printed.

#include "printing/lldisplaylist.h"
#include "printing/lljobvalues.h"
#include "printing/llproject.h"

#include <QImage>
#include <QString>

// The first page of the form printed with the values given (one record,
// one table row); false when the form makes no page. An expression whose
// value is an error (a division by zero) is named in errorText.
bool LLFirstPage(const TLLProject &project, const TLLJobValues &values, TLLPage &page,
                 QString *errorText = nullptr);

QImage LLSketchImage(const TLLProject &project, int widthPixels);
// Written to a temporary name and renamed when complete.
bool SaveLLSketch(const QString &fileName, const TLLProject &project, int widthPixels = 400);
