#pragma once
// Free-field captions: the columns of free fields (component names holding
// "FREIFELD", case ignored) take as caption the company setting prefix +
// "Freifeld" + what follows "FREIFELD" in the name ("colKUNFREIFELD3" with
// prefix "Kun": the setting "KunFreifeld3").

#include <QString>

struct TGridView;

void LabelGridFreifeld(TGridView &view, const QString &prefix);
