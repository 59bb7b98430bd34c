/*
 * Writes the rows of an export into a dBase file through TDBaseWriter. Init gives each exportable
 * column a unique short name, and OpenDestination turns the columns into field definitions, whose
 * order is the order of the values in every later row. AppendDestinationRow reduces dates to days,
 * writes the record and then logs texts with characters the code page lacks. CloseDestination
 * finishes the file only when the run did not fail.
 */
#include "forms/znexportdbase.h"

#include "db/field.h"
#include "db/sqltimestamp.h"
#include "forms/dbasewriter.h"
#include "forms/znexportpipe.h"

#include <algorithm>

TZNDBaseExport::TZNDBaseExport() = default;
TZNDBaseExport::~TZNDBaseExport() = default;

// The number takes the place of the last characters, so the result never exceeds ten: with
// BEZEICHNUN and BEZEICHNU1 to BEZEICHNU9 taken, the next is BEZEICHN10. Names that differ only in
// case count as equal, as the base class also matches them without case.
QString TZNDBaseExport::DBaseName(const QString &name, const QStringList &taken)
{
    const auto free = [&taken](const QString &candidate) { return !taken.contains(candidate, Qt::CaseInsensitive); };
    QString candidate = name.left(10);
    if (free(candidate))
        return candidate;
    for (int number = 1; number <= 999; ++number) {
        const QString digits = QString::number(number);
        candidate = name.left(10 - digits.size()) + digits;
        if (free(candidate))
            return candidate;
    }
    return candidate;
}

bool TZNDBaseExport::Init()
{
    // The base call comes first because it creates the TZNExportDBData objects that receive the
    // names below.
    const bool ready = TZNDatabaseExport::Init();
    if (!ZNExportPipe)
        return ready;
    QStringList taken;
    for (int i = 0; i < ZNExportPipe->Count(); ++i) {
        TZNExportBaseItem &item = ZNExportPipe->Items(i);
        if (!CanExportField(item))
            continue;
        const QString name = DBaseName(item.Name, taken);
        item.DataAs<TZNExportDBData>()->DstName = name;
        taken << name;
    }
    return ready;
}

namespace {

constexpr int DBaseMaxCharLength = 254;

// The day of a date or point in time, however the column delivers it; the
// stored wall clock's day, also in an hour a clock change skips.
QVariant DBaseDay(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<TSQLTimeStamp>()) {
        const TSQLTimeStamp stamp = value.value<TSQLTimeStamp>();
        return QDate(stamp.Year, stamp.Month, stamp.Day);
    }
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    // Anything else passes unchanged, a QDate as well as an empty value.
    return value;
}

// A text as a line of the protocol names it: on one line, a long memo cut.
QString DBaseShownText(const QString &text)
{
    constexpr int shown = 60;
    QString line = text.simplified();
    if (line.size() > shown)
        line = line.left(shown) + QStringLiteral("…");
    return line;
}

// A decimal field gives its Size, at most 15: Size 2 makes N(20) with 2 decimals, Size 18 is held
// to 15. Computed columns have no field and get 4.
int DBaseDecimalsOf(const TZNExportBaseItem &item)
{
    const auto *fieldItem = dynamic_cast<const TZNExportFieldItem *>(&item);
    if (fieldItem && fieldItem->Field() && fieldItem->Field()->IsDecimal())
        return std::min(fieldItem->Field()->Size(), 15);
    return 4;
}

} // namespace

TDBaseFieldDef TZNDBaseExport::FieldDefOf(const TZNExportBaseItem &item) const
{
    const QString name = item.DataAs<TZNExportDBData>()->DstName;
    switch (item.FieldKind) {
    case efkMemo:
    case efkBinary: return {name, 'M', 10, 0};
    case efkInteger: return {name, 'N', 11, 0};
    case efkNumeric: return {name, 'N', 20, DBaseDecimalsOf(item)};
    case efkBoolean: return {name, 'L', 1, 0};
    case efkDateTime: return {name, 'D', 8, 0};
    default:
        // A Size of 254 still fits a C field, 255 becomes a memo. A Size of 0 or less is raised to
        // 1, so that no field has zero length.
        if (item.Size > DBaseMaxCharLength)
            return {name, 'M', 10, 0};
        return {name, 'C', std::max(item.Size, 1), 0};
    }
}

QStringList TZNDBaseExport::OpenDestination()
{
    std::vector<TDBaseFieldDef> fields;
    QStringList names;
    // All results of the run before are reset here and below, so Unmapped can be read after a run
    // until the next one opens.
    FDateColumns.clear();
    FCaptions.clear();
    for (int i = 0; i < ZNExportPipe->Count(); ++i) {
        TZNExportBaseItem &item = ZNExportPipe->Items(i);
        if (!CanExportField(item) || item.DataAs<TZNExportDBData>()->DstName.isEmpty())
            continue;
        fields.push_back(FieldDefOf(item));
        // Holds the index of the field just added, which is also its index in the row values.
        if (fields.back().Type == 'D')
            FDateColumns.push_back(int(fields.size()) - 1);
        names << fields.back().Name;
        FCaptions << item.ShownCaption();
    }
    // Copied before the writer takes the vector over, since NoteUnmapped needs types and lengths
    // for every record.
    FFields = fields;
    FRecord = 0;
    FUnmapped.clear();
    FUnmappedRecords = 0;
    auto writer = std::make_unique<TDBaseWriter>(FileName, std::move(fields));
    if (LastUpdate.isValid())
        writer->LastUpdate = LastUpdate;
    writer->Open();
    // Taken over only after Open succeeded; if that throws, the local writer is destroyed and
    // FWriter is untouched.
    FWriter = std::move(writer);
    return names;
}

void TZNDBaseExport::AppendDestinationRow(const std::vector<QVariant> &values)
{
    std::vector<QVariant> row = values;
    for (const int column : FDateColumns)
        row[size_t(column)] = DBaseDay(row[size_t(column)]);
    FWriter->AppendRecord(row);
    // Raised before NoteUnmapped, so the first record is named "Satz 1".
    ++FRecord;
    NoteUnmapped(values);
}

void TZNDBaseExport::NoteUnmapped(const std::vector<QVariant> &values)
{
    bool noted = false;
    for (size_t i = 0; i < FFields.size() && i < values.size(); ++i) {
        const TDBaseFieldDef &field = FFields[i];
        // Only C and M fields hold text. An M field may also carry binary data, which has no
        // characters to check.
        if ((field.Type != 'C' && field.Type != 'M') || values[i].typeId() == QMetaType::QByteArray)
            continue;
        // A text field keeps only what fits its length.
        const QString text = field.Type == 'C' ? values[i].toString().left(field.Length) : values[i].toString();
        const QStringList lost = TDBaseWriter::OutsideCodePage850(text);
        if (lost.isEmpty())
            continue;
        // The record number is filled in first, the texts together in one call: a "%1" inside a
        // caption or memo is thus not taken for a placeholder.
        FUnmapped << QStringLiteral("Satz %1, Feld %2: \"%3\" als \"?\" geschrieben (\"%4\")")
                         .arg(FRecord)
                         .arg(FCaptions.value(qsizetype(i), field.Name), lost.join(QStringLiteral("\", \"")), DBaseShownText(text));
        noted = true;
    }
    // Adds 1 at most, however many fields of the record lost characters.
    FUnmappedRecords += noted;
}

void TZNDBaseExport::CloseDestination()
{
    // A failed run's files go with their writer: the old ones stay.
    std::unique_ptr<TDBaseWriter> writer = std::move(FWriter);
    if (!RunFailed())
        writer->Finish();
}
