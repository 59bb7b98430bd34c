// The .xls reader of the master-data import, on freexl (Excel 97 to 2003
// and the BIFF5 workbooks before them). freexl gives texts as UTF-8 and
// dates already as ISO texts; numbers come as decimals at their 15
// significant digits. An encrypted workbook is refused: freexl cannot
// read its cells.

#include "tools/impquelle.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <freexl.h>

namespace {

// Holds one freexl handle from the constructor to the destructor. Copying is deleted because two
// objects with the same handle would close it twice.
class TXls {
public:
    explicit TXls(const QString &datei)
    {
        if (freexl_open(QFile::encodeName(datei).constData(), &FHandle) != FREEXL_OK) {
            FHandle = nullptr;
            throw EImpQuelle(QStringLiteral("Die Datei ist keine Excel-Arbeitsmappe (.xls)."));
        }
        unsigned int password = 0;
        if (freexl_get_info(FHandle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED)
            throw EImpQuelle(QStringLiteral("Die Arbeitsmappe ist verschlüsselt."));
    }
    ~TXls()
    {
        if (FHandle)
            freexl_close(FHandle);
    }
    TXls(const TXls &) = delete;
    TXls &operator=(const TXls &) = delete;

    QStringList Blaetter() const
    {
        // The position of a name in this list is the freexl sheet number, so an index found here
        // can go straight to Zeilen.
        unsigned int count = 0;
        Check(freexl_get_info(FHandle, FREEXL_BIFF_SHEET_COUNT, &count));
        QStringList names;
        for (unsigned int i = 0; i < count; ++i) {
            const char *name = nullptr;
            Check(freexl_get_worksheet_name(FHandle, static_cast<unsigned short>(i), &name));
            names << QString::fromUtf8(name);
        }
        return names;
    }

    QList<QVariantList> Zeilen(int blatt) const
    {
        // The selection is state inside the handle: the dimensions and each later cell read refer
        // to the sheet selected last, so this call has to come first.
        Check(freexl_select_active_worksheet(FHandle, static_cast<unsigned short>(blatt)));
        unsigned int rows = 0;
        unsigned short columns = 0;
        Check(freexl_worksheet_dimensions(FHandle, &rows, &columns));
        QList<QVariantList> result;
        // The result is a full rectangle. A sheet of 3 rows and 2 columns gives 3 lists of 2
        // values, with a null QVariant where a cell is empty.
        for (unsigned int r = 0; r < rows; ++r) {
            QVariantList row;
            for (unsigned short c = 0; c < columns; ++c)
                row << Cell(r, c);
            result << row;
        }
        return result;
    }

private:
    // Turns a freexl result code into an exception, so that callers can go on without testing it.
    static void Check(int result)
    {
        if (result != FREEXL_OK)
            throw EImpQuelle(QStringLiteral("Die Arbeitsmappe ist beschädigt (freexl-Fehler %1).").arg(result));
    }

    QVariant Cell(unsigned int row, unsigned short column) const
    {
        FreeXL_CellValue cell;
        Check(freexl_get_cell_value(FHandle, row, column, &cell));
        // The cell type says which member of the value union is filled; reading another one would
        // give garbage. A pure time stays a text, while a date becomes a QDate, which is invalid
        // if its text is no ISO date. Types not listed, the empty cell among them, give a null
        // value.
        switch (cell.type) {
        case FREEXL_CELL_INT:
            return ImpZahl(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return ImpZahl(cell.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_TIME:
            return QString::fromUtf8(cell.value.text_value);
        case FREEXL_CELL_DATE:
            return QDate::fromString(QString::fromLatin1(cell.value.text_value), Qt::ISODate);
        case FREEXL_CELL_DATETIME:
            return ImpWandzeit(QString::fromLatin1(cell.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        default:
            return QVariant();
        }
    }

    const void *FHandle = nullptr;
};

} // namespace

QList<QVariantList> LeseXlsZeilen(const QString &datei, const QString &blatt)
{
    const TXls xls(datei);
    // The names and the rows come from the same open workbook, so the index found in the first is
    // valid for the second.
    return xls.Zeilen(ImpTabellenIndex(xls.Blaetter(), blatt, QStringLiteral("kein Tabellenblatt")));
}

QStringList XlsBlaetter(const QString &datei)
{
    return TXls(datei).Blaetter();
}
