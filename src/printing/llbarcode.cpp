/*
 * Turns a barcode kind and a value into rectangles and texts on a page's display list.
 * DrawLLBarcode maps the kind to a zint symbology, encodes the cleaned value, has zint lay it out
 * as a vector and scales that into the frame in millimetres. Failures on the way end in Refuse,
 * which logs, draws the frame and gives back false. LLBarcodeKinds uses the same mapping to list
 * what a form can choose.
 */
#include "printing/llbarcode.h"

#include "base/diagnosissink.h"

#include <QSet>
#include <memory>
#include <zint.h>

namespace {

// The result 0 stands for an unknown kind. Kinds from LLBarcodeZint up carry zint's number as an
// offset: 0x103A gives 0x3A, which is 58 (BARCODE_QRCODE), if zint knows it. EAN-13 and EAN-8
// share BARCODE_EANX, where zint goes by the number of digits.
int Symbology(int kind)
{
    if (kind >= LLBarcodeZint)
        return ZBarcode_ValidID(kind - LLBarcodeZint) ? kind - LLBarcodeZint : 0;
    switch (kind) {
    case LLBarcodeEAN13:
    case LLBarcodeEAN8: return BARCODE_EANX;
    case LLBarcodeUPCA: return BARCODE_UPCA;
    case LLBarcodeUPCE: return BARCODE_UPCE;
    case LLBarcode3of9: return BARCODE_CODE39;
    case LLBarcode25Industrial: return BARCODE_C25IND;
    case LLBarcode25Datalogic: return BARCODE_C25LOGIC;
    case LLBarcode25Matrix: return BARCODE_C25STANDARD;
    case LLBarcodePostnet: return BARCODE_POSTNET;
    case LLBarcodeFIM: return BARCODE_FIM;
    case LLBarcodeCodabar: return BARCODE_CODABAR;
    case LLBarcodeEAN128: return BARCODE_GS1_128;
    case LLBarcodeCode128: return BARCODE_CODE128;
    default: return 0;
    }
}

struct TSymbolDeleter {
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

void DrawFrame(const QRectF &rectMm, double penWidthMm, TLLPage &page)
{
    TLLDisplayItem frame;
    frame.Kind = TLLDisplayItem::TKind::Rect;
    frame.RectMm = rectMm;
    frame.PenWidthMm = penWidthMm > 0 ? penWidthMm : 0.2;
    page.Items.push_back(frame);
}

bool Refuse(int kind, const QString &value, const QString &reason, const QRectF &rectMm, double penWidthMm,
            TLLPage &page)
{
    // Value and reason go in with one arg call, so a "%3" inside the value is printed as it is and
    // not replaced by the reason.
    WriteDiagnosis(QStringLiteral("ListLabel"),
                   QStringLiteral("Barcode %1 mit dem Wert \"%2\" nicht gedruckt: %3").arg(kind).arg(value, reason));
    DrawFrame(rectMm, penWidthMm, page);
    return false;
}

// Where the symbol goes in the frame: a matrix symbol (QR code, Data
// Matrix ...) keeps its modules square, in one scale centred in the frame;
// a linear code fills the frame, its bars stretched in width and height.
QRectF SymbolRect(int symbology, const zint_vector &vector, const QRectF &frameMm)
{
    if (!ZBarcode_Cap(symbology, ZINT_CAP_FIXED_RATIO))
        return frameMm;
    // The smaller scale makes the symbol fit both ways: 50 x 50 units in a frame of 40 x 20 mm
    // give min(0.8, 0.4) = 0.4, a symbol of 20 x 20 mm with 10 mm free at the left and right.
    const double scale = qMin(frameMm.width() / double(vector.width), frameMm.height() / double(vector.height));
    QRectF symbol(0, 0, double(vector.width) * scale, double(vector.height) * scale);
    symbol.moveCenter(frameMm.center());
    return symbol;
}

void AppendVector(const zint_vector &vector, const QRectF &rectMm, TLLPage &page)
{
    const double sx = rectMm.width() / double(vector.width);
    const double sy = rectMm.height() / double(vector.height);
    for (const zint_vector_rect *bar = vector.rectangles; bar; bar = bar->next) {
        TLLDisplayItem item;
        item.Kind = TLLDisplayItem::TKind::Rect;
        item.RectMm = QRectF(rectMm.x() + bar->x * sx, rectMm.y() + bar->y * sy, bar->width * sx, bar->height * sy);
        item.FillColor = bar->colour == 8 ? QColor(Qt::white) : QColor(Qt::black);
        page.Items.push_back(item);
    }
    for (const zint_vector_string *text = vector.strings; text; text = text->next) {
        TLLDisplayItem item;
        const double height = text->fsize * sy;
        const double width = (text->width > 0 ? text->width : text->fsize * text->length) * sx;
        const double x = rectMm.x() + text->x * sx;
        // x is the left edge for halign 1, the right edge for 2 and otherwise the middle: x = 10
        // and width 6 give left = 10, 4 or 7.
        const double left = text->halign == 1 ? x : (text->halign == 2 ? x - width : x - width / 2);
        item.RectMm = QRectF(left, rectMm.y() + text->y * sy - height, width, height);
        item.Text = QString::fromUtf8(reinterpret_cast<const char *>(text->text), text->length);
        // Millimetres become points (72 per 25.4 mm), with the box taken as 1.2 times the font
        // size: 3 mm give about 7.1 pt.
        item.Font.SizePt = qMax(1.0, height * 72.0 / 25.4 / 1.2);
        item.Align = TLLAlign::Center;
        page.Items.push_back(item);
    }
}

} // namespace

const std::vector<TLLBarcodeKindName> &LLBarcodeKinds()
{
    static const std::vector<TLLBarcodeKindName> kinds = [] {
        std::vector<TLLBarcodeKindName> list = {
            {LLBarcodeEAN13, QStringLiteral("EAN-13")},       {LLBarcodeEAN8, QStringLiteral("EAN-8")},
            {LLBarcodeUPCA, QStringLiteral("UPC-A")},         {LLBarcodeUPCE, QStringLiteral("UPC-E")},
            {LLBarcode3of9, QStringLiteral("Code 39 (3 aus 9)")},
            {LLBarcode25Industrial, QStringLiteral("2 aus 5 Industrial")},
            {LLBarcode25Datalogic, QStringLiteral("2 aus 5 Datalogic")},
            {LLBarcode25Matrix, QStringLiteral("2 aus 5 Matrix")}, {LLBarcodePostnet, QStringLiteral("Postnet")},
            {LLBarcodeFIM, QStringLiteral("FIM")},            {LLBarcodeCodabar, QStringLiteral("Codabar")},
            {LLBarcodeEAN128, QStringLiteral("EAN-128 (GS1-128)")}, {LLBarcodeCode128, QStringLiteral("Code 128")},
        };
        // Symbologies already reachable through an engine kind are collected here, so the loop
        // below does not offer them twice.
        QSet<int> engine;
        for (const TLLBarcodeKindName &kind : list)
            engine.insert(Symbology(kind.Kind));
        for (int symbology = 1; symbology < 0x100; ++symbology) {
            char name[32] = {};
            if (!ZBarcode_ValidID(symbology) || engine.contains(symbology) ||
                ZBarcode_BarcodeName(symbology, name) != 0)
                continue;
            QString text = QString::fromLatin1(name);
            text.remove(QLatin1String("BARCODE_"));
            list.push_back({LLBarcodeZint + symbology, QStringLiteral("zint: ") + text});
        }
        return list;
    }();
    return kinds;
}

bool DrawLLBarcode(int kind, const QString &value, const QRectF &rectMm, double penWidthMm, TLLPage &page)
{
    const int symbology = Symbology(kind);
    if (!symbology)
        return Refuse(kind, value, QStringLiteral("unbekannte Barcodeart"), rectMm, penWidthMm, page);
    QString data = value.trimmed();
    data.remove(u'|');
    std::unique_ptr<zint_symbol, TSymbolDeleter> symbol(ZBarcode_Create());
    symbol->symbology = symbology;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray bytes = data.toUtf8();
    const int result =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
    // Results below ZINT_ERROR are warnings and still print. The layout is tried only after a
    // successful encoding, and the vector's size is checked because it is a divisor later.
    if (result >= ZINT_ERROR || ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector ||
        symbol->vector->width <= 0 || symbol->vector->height <= 0)
        return Refuse(kind, value, QString::fromLatin1(symbol->errtxt), rectMm, penWidthMm, page);
    // The vector belongs to the symbol, so its bars are copied into the page before the unique_ptr
    // deletes it.
    AppendVector(*symbol->vector, SymbolRect(symbology, *symbol->vector, rectMm), page);
    return true;
}
