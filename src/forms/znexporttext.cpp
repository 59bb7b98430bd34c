/*
 * Turns each row into one line of text, with separators written before every field and row except
 * the first. With Fixed set, Open runs MeasureWidths once over the data and stores a width per
 * column in its TZNExportTextData, which Init attached; the title and field methods later pad to
 * that width. PreparedValue serves both passes, so the measured text is the text that gets padded.
 */
#include "forms/znexporttext.h"

#include "base/zdstr.h"
#include "forms/znexportpipe.h"

#include <algorithm>

namespace {

QString TextExportQuoted(QString value)
{
    value.replace(u'"', QLatin1String("\"\""));
    return u'"' + value + u'"';
}

} // namespace

QString TZNTextExport::SeparatorText(const QString &separator)
{
    if (separator == QLatin1String("<Tabulator>"))
        return QStringLiteral("\t");
    if (separator == QLatin1String("<Zeilenumbruch>"))
        return QStringLiteral("\r\n");
    return separator;
}

bool TZNTextExport::CanExportField(TZNExportBaseItem &item)
{
    return TZNStreamExport::CanExportField(item) && item.FieldKind != efkBinary &&
           !(MemoFilter && item.FieldKind == efkMemo);
}

bool TZNTextExport::Init()
{
    const bool ready = TZNStreamExport::Init();
    if (ZNExportPipe)
        for (int i = 0; i < ZNExportPipe->Count(); ++i)
            ZNExportPipe->Items(i).SetZNExportData(std::make_unique<TZNExportTextData>());
    return ready;
}

bool TZNTextExport::Open()
{
    const bool opened = TZNStreamExport::Open();
    // Measuring needs the per-column records from Init, so Init has to run before Open.
    if (opened && Fixed)
        MeasureWidths();
    return opened;
}

int TZNTextExport::KindWidth(const TZNExportBaseItem &item) const
{
    switch (item.FieldKind) {
    case efkNumeric: return FixedNumLen;
    case efkDateTime: return 10;
    case efkMemo: return FixedMemo ? 0 : item.Size; // FixedMemo: the longest value decides
    default: return item.Size;
    }
}

// Starts each exportable column at its kind's width, then lets longer values widen it. A numeric
// column with FixedNumLen 10 and a label of 6 characters starts at 10; a value of 12 characters
// raises it to 12.
void TZNTextExport::MeasureWidths()
{
    std::vector<TZNExportBaseItem *> columns;
    for (int i = 0; i < ZNExportPipe->Count(); ++i)
        if (TZNExportBaseItem &item = ZNExportPipe->Items(i); CanExportField(item)) {
            int width = KindWidth(item);
            if (WithTitle)
                width = std::max(width, int(item.Get_DisplayLabel().size()));
            item.DataAs<TZNExportTextData>()->Width = width;
            columns.push_back(&item);
        }
    const auto widen = [&] {
        for (TZNExportBaseItem *item : columns) {
            auto *data = item->DataAs<TZNExportTextData>();
            data->Width = std::max(data->Width, int(PreparedValue(*item).size()));
        }
    };
    // For a single row only the current one is measured, and the pipe does not move.
    if (SingleRow) {
        widen();
        return;
    }
    for (ZNExportPipe->First(); !ZNExportPipe->EOF_(); ZNExportPipe->Next())
        widen();
}

int TZNTextExport::WidthOf(const TZNExportBaseItem &item)
{
    const auto *data = item.DataAs<TZNExportTextData>();
    return data ? data->Width : 0;
}

void TZNTextExport::ExportTitleField(TZNExportBaseItem &item)
{
    if (WrittenFields() > 0)
        WriteTrenner(FeldTrenner);
    QString text = item.Get_DisplayLabel();
    // leftJustified fills up with blanks and cuts nothing, so a longer title stays whole.
    if (WidthOf(item) > 0 && FixedTitle)
        text = text.leftJustified(WidthOf(item));
    if (InDQuote)
        text = u'"' + text + u'"';
    WriteStream(text);
    TZNStreamExport::ExportTitleField(item);
}

void TZNTextExport::ExportRow()
{
    if (WrittenRows() > 0)
        WriteTrenner(DatensatzTrenner);
    TZNStreamExport::ExportRow();
}

// The value before padding: trimmed, quotes converted, and quoted when it
// holds the field separator (so the width pass measures what is written).
QString TZNTextExport::PreparedValue(const TZNExportBaseItem &item) const
{
    QString value = ValueOf(item);
    if (Trim)
        value = ::Trim(value);
    if (ConvertDQuote)
        value.replace(u'"', u'\'');
    const QString separator = SeparatorText(FeldTrenner);
    // The search ignores case, so a letter used as separator also matches its other case. With ";"
    // as separator, a;"b" becomes "a;""b""".
    if (!InDQuote && !separator.isEmpty() && value.contains(separator, Qt::CaseInsensitive))
        value = TextExportQuoted(value);
    return value;
}

void TZNTextExport::ExportField(TZNExportBaseItem &item)
{
    if (WrittenFields() > 0)
        WriteTrenner(FeldTrenner);
    QString value = PreparedValue(item);
    // Width 0 stands for no padding.
    if (WidthOf(item) > 0)
        value = value.leftJustified(WidthOf(item));
    if (NoCRLF)
        value = RemoveCRLF(value);
    // Quoting follows padding, so the filling blanks stand inside the quotes and each quoted
    // column starts at the same place.
    if (InDQuote)
        value = TextExportQuoted(value);
    WriteStream(value);
    TZNStreamExport::ExportField(item);
}
