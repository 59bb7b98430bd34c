#pragma once
// The German text of a result code of the accounting hand-over's DATEV
// format library; "Unbekannt: <code>" for a code it does not know.

#include <QString>

QString GetSelf32Error(quint32 code);
