#pragma once
// Barcodes of the print forms, drawn by zint as vector bars into a page's
// display list: a linear code fills its frame, a matrix symbol (QR code,
// Data Matrix) keeps square modules, centred in the frame. The kinds are
// the engine's (the value type LL_BARCODE + kind); the separators "|" of
// the EAN forms are not encoded. A value that zint refuses draws the empty
// frame of the barcode and is written to the diagnosis log, so a wrong
// article number never stops a print.

#include "printing/lldisplaylist.h"

#include <QRectF>
#include <QString>
#include <vector>

// The engine's barcode kinds.
enum TLLBarcodeKind {
    LLBarcodeEAN13 = 0, LLBarcodeEAN8 = 1, LLBarcodeUPCA = 2, LLBarcodeUPCE = 3, LLBarcode3of9 = 4,
    LLBarcode25Industrial = 5, LLBarcode25Datalogic = 7, LLBarcode25Matrix = 8, LLBarcodePostnet = 9,
    LLBarcodeFIM = 10, LLBarcodeCodabar = 11, LLBarcodeEAN128 = 12, LLBarcodeCode128 = 13
};
// A form may also name any of zint's symbologies: LLBarcodeZint + its
// number (BARCODE_QRCODE ...).
inline constexpr int LLBarcodeZint = 0x1000;

struct TLLBarcodeKindName {
    int Kind;
    QString Name;
};
// The kinds a form may choose: the engine's, then every symbology of zint
// not among them, by zint's name.
const std::vector<TLLBarcodeKindName> &LLBarcodeKinds();

// Appends the barcode's items; false (with the frame drawn and the refusal
// logged) when the kind is unknown or zint refuses the value.
bool DrawLLBarcode(int kind, const QString &value, const QRectF &rectMm, double penWidthMm, TLLPage &page);
