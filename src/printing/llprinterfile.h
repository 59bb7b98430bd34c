#pragma once
// The printer file of a print form (".llp", the per-user blob LLPRINT):
// which printer the form prints on and, when the user chose one, the
// orientation. A magic line with the format version, then JSON:
//
//   TESSARO-LLP 1
//   {"printer": "Buero", "orientation": "landscape"}
//
// A missing or unreadable file is no printer file: the form then prints on
// the default printer in its own orientation.

#include <QString>

struct TLLPrinterSettings {
    QString Printer;
    enum TOrientation { FormOrientation, Portrait, Landscape };
    TOrientation Orientation = FormOrientation;
};

// False when the file is missing or not a printer file.
bool LoadLLPrinterFile(const QString &fileName, TLLPrinterSettings &settings);
// Written to a temporary name and renamed when complete.
bool SaveLLPrinterFile(const QString &fileName, const TLLPrinterSettings &settings);
