/*
 * Keeps the rows fetched from a source in memory, with one of them current, and records what is
 * changed in them until it is applied or taken back. Derived classes deliver rows as packed
 * records or as values; a packed row is converted once it is edited or its values are needed as a
 * whole. Opening binds the fields to slots, and further packets are fetched as navigation asks for
 * rows beyond those held. An edit works on a separate buffer that Post swaps into the row. After a
 * move or a post the calculated fields are computed first and the linked controls told afterwards.
 */
#include "db/dataset.h"

#include "base/exceptions.h"
#include "base/onerror.h"
#include "base/zdstr.h"
#include "db/fieldname.h"

#include <QScopeGuard>
#include <algorithm>
#include <new>

namespace {

const QString kNotEditing = QStringLiteral("Die Datenmenge befindet sich nicht im Editier- oder Einfügemodus");

} // namespace

TDataSet::TDataSet() = default;

TDataSet::~TDataSet()
{
    DropRows();
}

void TDataSet::Error(const QString &message) const
{
    throw EDatabaseError(message);
}

// ---- fields ---------------------------------------------------------------

TField &TDataSet::AddField(std::unique_ptr<TField> field)
{
    if (Active())
        Error(QStringLiteral("Felder können einer geöffneten Datenmenge nicht hinzugefügt werden"));
    if (FFields.FindField(field->FieldName()))
        Error(QStringLiteral("Feld '%1' ist doppelt vorhanden").arg(field->FieldName()));
    field->FDataSet = this;
    FFields.FFields.push_back(std::move(field));
    FFields.Changed();
    // One added field is enough to make the list persistent: BindFields then creates no default
    // fields, so a column without a field stays unseen, and a close leaves the list alone.
    FPersistentFields = true;
    return *FFields.FFields.back();
}

void TDataSet::ClearFields()
{
    if (Active())
        Error(QStringLiteral("Felder einer geöffneten Datenmenge können nicht entfernt werden"));
    FFields.FFields.clear();
    FFields.Changed();
    FKeptFields.clear();
    FPersistentFields = false;
}

// Compares by position and exact name, so one moved, renamed or added column rejects the whole
// set. Required and ReadOnly are left out because BindFields sets them again on reused fields.
bool TDataSet::KeptFieldsFit() const
{
    if (FKeptFields.size() != FFieldDefs.size())
        return false;
    for (size_t i = 0; i < FFieldDefs.size(); ++i) {
        const TField &field = *FKeptFields[i];
        const TFieldDef &def = FFieldDefs[i];
        if (field.FieldName() != def.Name || field.DataType() != def.DataType || field.Size() != def.Size
            || field.Precision() != def.Precision)
            return false;
    }
    return true;
}

void TDataSet::DropDefaultFields()
{
    if (FPersistentFields)
        return;
    // Only the owning pointers move: the field objects keep their addresses, so a caller's pointer
    // to a field stays valid when the dataset is reopened with the same columns.
    if (FKeepDefaultFields)
        FKeptFields = std::move(FFields.FFields);
    FFields.FFields.clear();
    FFields.Changed();
}

void TDataSet::BindFields()
{
    // Data fields get the index of their column as slot, calculated fields the slots behind all
    // columns. With 5 columns and 2 calculated fields, FDataSlots is 5, the calculated fields get
    // 5 and 6, and FSlots becomes 7.
    FDataSlots = int(FFieldDefs.size());
    if (!FPersistentFields)
        FFields.Changed();
    if (!FPersistentFields && KeptFieldsFit()) {
        FFields.FFields = std::move(FKeptFields);
        for (size_t i = 0; i < FFieldDefs.size(); ++i) {
            FFields.FFields[i]->SetRequired(FFieldDefs[i].Required);
            FFields.FFields[i]->SetReadOnly(FFieldDefs[i].ReadOnly);
        }
    } else if (!FPersistentFields) {
        for (const TFieldDef &def : FFieldDefs) {
            std::unique_ptr<TField> field = CreateDefaultField(def);
            field->FDataSet = this;
            FFields.FFields.push_back(std::move(field));
        }
    }
    int calcSlot = FDataSlots;
    int next = 0; // fields mostly stand in the order of the columns: a row re-read binds without a search
    for (auto &field : FFields.FFields) {
        if (field->Calculated()) {
            field->FFieldNo = calcSlot++;
            continue;
        }
        // -1 marks the field as unbound and keeps the search below going; a field still at -1
        // afterwards has no column, and the error raised makes Open undo itself.
        field->FFieldNo = -1;
        if (next < FDataSlots && SameFieldName(FFieldDefs[size_t(next)].Name, field->FieldName()))
            field->FFieldNo = next;
        for (int i = 0; i < FDataSlots && field->FFieldNo < 0; ++i)
            if (SameFieldName(FFieldDefs[size_t(i)].Name, field->FieldName()))
                field->FFieldNo = i;
        next = field->FFieldNo + 1;
        if (field->FFieldNo < 0)
            Error(QStringLiteral("Feld '%1' nicht gefunden").arg(field->FieldName()));
    }
    FSlots = calcSlot;
}

// ---- opening ----------------------------------------------------------------

void TDataSet::Open()
{
    if (Active())
        return;
    DoBeforeOpen();
    {
        // From here on a failure has to be undone: rows, default and kept fields go, and the
        // source is closed. DoBeforeOpen stands outside, since nothing has been opened when it
        // raises.
        TOnError closed([this] {
            FState = TDataSetState::dsInactive;
            DropRows();
            if (!FPersistentFields) {
                FFields.FFields.clear();
                FFields.Changed();
            }
            FKeptFields.clear();
            InternalClose();
        });
        FFieldDefs.clear();
        InternalOpen(FFieldDefs);
        BindFields();
        // This and the state are set before the first fetch: FetchPacket returns at once while the
        // source counts as exhausted, and FetchAll raises on an inactive dataset.
        FSourceExhausted = false;
        FState = TDataSetState::dsBrowse;
        if (FUnidirectional)
            FetchPacket();
        else if (FPacketRecords < 0)
            FetchAll();
        else
            FetchPacket();
    }
    // Opened at its end, the list stands on its last row as after Last.
    SetCurrent(FRows.empty() ? -1 : (FFromEnd ? int(FRows.size()) - 1 : 0));
    // With 3 rows read from the start the current index is 0, FBof true and FEof false; read from
    // the end it is 2, FBof false and FEof true. An empty dataset has both flags set and the index
    // -1.
    FBof = !FFromEnd || FRows.empty();
    FEof = FFromEnd || FRows.empty();
    CalculateFields();
    Notify(TDataEvent::deDataSetChange);
    DoAfterOpen();
    if (!IsEmpty())
        DoAfterScroll();
}

void TDataSet::Close()
{
    if (!Active())
        return;
    // Close itself posts nothing: an edit still in the buffer and changes not yet applied are
    // dropped with the rows.
    DoBeforeClose();
    InternalClose();
    FState = TDataSetState::dsInactive;
    DropRows();
    FDeletedRows.clear();
    FEditBuffer.clear();
    FInsertedRow = 0;
    FCurrent = -1;
    FBof = FEof = true;
    DropDefaultFields();
    Notify(TDataEvent::deDataSetChange);
    DoAfterClose();
}

void TDataSet::Refresh()
{
    CheckActive();
    // A pending edit is posted first, but the change log is not kept: the rows are dropped with
    // their status, and so are the deleted ones.
    CheckBrowseMode();
    const int recNo = RecNo();
    // Read from its end, the position counts from there.
    const int behind = int(FRows.size()) - recNo;
    InternalClose();
    DropRows();
    FDeletedRows.clear();
    // The columns reported here are ignored. The fields stay bound as at the opening, so the
    // source has to deliver the same columns in the same order.
    std::vector<TFieldDef> defs;
    InternalOpen(defs);
    FSourceExhausted = false;
    if (FPacketRecords < 0 && !FUnidirectional)
        FetchAll();
    else
        FetchPacket();
    // If row 8 of 10 was current, `behind` is 2; with 12 rows now held the index becomes 12 - 1 -
    // 2 = 9, again with two rows behind it. Packets are fetched until more than `behind` rows are
    // held.
    if (FFromEnd) {
        while (recNo > 0 && int(FRows.size()) <= behind && FetchPacket()) {
        }
        SetCurrent(FRows.empty() ? -1 : std::max(int(FRows.size()) - 1 - std::max(behind, 0), 0));
        FBof = FCurrent <= 0;
        FEof = FRows.empty();
        CalculateFields();
        Notify(TDataEvent::deDataSetChange);
        return;
    }
    if (!FUnidirectional && recNo > 0)
        EnsureRow(recNo - 1);
    // The position is kept by number, not by content: 8 with only 5 rows left gives index 4, and 0
    // counts as 1.
    SetCurrent(FRows.empty() ? -1 : std::min(std::max(recNo, 1), int(FRows.size())) - 1);
    FBof = FCurrent <= 0;
    FEof = FRows.empty();
    CalculateFields();
    Notify(TDataEvent::deDataSetChange);
}

void TDataSet::DropRows()
{
    // These point to rows by address. The arena hands the same room out again, and a new row there
    // would otherwise be taken for the old one.
    FCurrentCalc.Row = FPeekCalc.Row = nullptr;
    // Destructors run before the arena is reset, because a row's compact values lie in that same
    // arena.
    for (TRow *row : FRows)
        row->~TRow();
    FRows.clear();
    // RowAt remembers the last row it looked up, so each change to FRows here is followed by this
    // call.
    RowsChanged();
    FRecords.Reset();
    FLoggedRows = 0;
}

// The rows lie in the record arena beside their records; FRows orders them.
TDataSet::TRow &TDataSet::PlaceRow(int position, TRow &&from)
{
    static_assert(sizeof(TRow) == 24, "a row entry is written once per fetched row: keep it small");
    TRow *row = new (FRecords.Allocate(sizeof(TRow), alignof(TRow))) TRow(std::move(from));
    // Fetched rows all come at the end: no walk to the place of an insert.
    if (position == int(FRows.size()))
        FRows.push_back(row);
    else
        FRows.insert(FRows.begin() + position, row);
    RowsChanged();
    return *row;
}

TDataSet::TRow &TDataSet::AddRow(int position)
{
    TRow &row = PlaceRow(position, TRow());
    // The counter is not set back when rows are dropped, so a bookmark taken before a Refresh does
    // not hit a different row afterwards.
    row.Id = FNextId++;
    return row;
}

void TDataSet::RemoveRow(std::deque<TRow *>::iterator at)
{
    TRow *row = *at;
    FRows.erase(at);
    RowsChanged();
    if (FCurrentCalc.Row == row)
        FCurrentCalc.Row = nullptr;
    if (FPeekCalc.Row == row)
        FPeekCalc.Row = nullptr;
    row->~TRow();
}

bool TDataSet::FetchRecord(TRecordArena &, const char *&record, std::vector<QVariant> &values)
{
    record = nullptr;
    values.reserve(size_t(FSlots));
    return FetchRow(values);
}

void TDataSet::FetchRecords(TRecordArena &, const char **, int, int &count)
{
    count = 0;
}

QVariant TDataSet::RecordValue(const char *, int) const
{
    return {};
}

// Appends the source's next row; `replace`: it takes the place of the rows
// held so far (forward only), which stay until it has come.
bool TDataSet::FetchOneRow(bool replace)
{
    // Forward only, the next row is read into the second arena, so that at the end of the source
    // or after an error the row held so far can still be read.
    TRecordArena &arena = replace ? FSpareRecords : FRecords;
    if (replace)
        FSpareRecords.Reset();
    const char *record = nullptr;
    // Forward only, the row dropped hands its value storage to the next one:
    // no allocation per row for a source that delivers values.
    std::vector<QVariant> values = replace ? std::move(FSpareValues) : std::vector<QVariant>();
    values.clear();
    if (!FetchRecord(arena, record, values)) {
        FSourceExhausted = true;
        return false;
    }
    std::unique_ptr<TOwnValues> own;
    if (replace) {
        // The storage object of the dropped row is taken over as well. Its compact values must be
        // destroyed before DropRows resets the arena they lie in.
        if (FRows.size() == 1)
            own = std::move(FRows.front()->Own);
        if (own)
            own->Compact = {}; // its room goes with the rows
        DropRows();
        // The arena just filled becomes the one in use and the emptied one the spare. AddRow has
        // to follow this, or the new row would be placed in the spare arena and lost at the next
        // read.
        std::swap(FRecords, FSpareRecords);
    }
    TRow &row = AddRow(replace ? int(FRows.size()) : FetchPosition());
    if (record) {
        row.Record = record;
    } else {
        values.resize(size_t(FSlots));
        if (!own)
            own = std::make_unique<TOwnValues>();
        own->Original.reset();
        own->Values.swap(values); // `values` now holds the dropped row's, if any
        row.Own = std::move(own);
    }
    // The row's vector and the spare one take turns: the swap above put the dropped row's vector
    // into `values`, and the next call reads into it.
    if (replace) {
        values.clear();
        FSpareValues = std::move(values);
    }
    return true;
}

int TDataSet::FetchPosition()
{
    // From the end, the source delivers its last row first, so each further row goes to the front.
    // The rows held move up by one, and FCurrent with them: at 4, after three fetched rows, it is
    // 7 and still names the same row. Call this exactly once per added row.
    if (!FFromEnd)
        return int(FRows.size());
    if (FCurrent >= 0)
        ++FCurrent;
    return 0;
}

void TDataSet::AddRecords(const char *const *records, int count)
{
    for (int i = 0; i < count; ++i)
        AddRow(FetchPosition()).Record = records[i];
}

// Appends up to `count` rows (-1: all) of the source; how many came. The
// source packs them a batch at a time where it can, else they come one by one.
int TDataSet::FetchRows(int count)
{
    constexpr int kBatch = 64;
    const char *records[kBatch];
    int fetched = 0;
    while (!FSourceExhausted && (count < 0 || fetched < count)) {
        // For a count of 100 the batches are at most 64 and 36, so no row is read that was not
        // asked for.
        const int capacity = count < 0 ? kBatch : std::min(kBatch, count - fetched);
        int packed = 0;
        try {
            FetchRecords(FRecords, records, capacity, packed);
        } catch (...) {
            AddRecords(records, packed); // the rows before the failure stay, as one by one
            throw;
        }
        AddRecords(records, packed);
        fetched += packed;
        // A short batch does not prove the end of the source: it may be unable to pack at all, or
        // unable to pack the next row. FetchOneRow decides, and sets FSourceExhausted when nothing
        // comes.
        if (packed < capacity) {
            if (!FetchOneRow(false))
                break;
            ++fetched;
        }
    }
    return fetched;
}

bool TDataSet::FetchPacket()
{
    if (FSourceExhausted)
        return false;
    if (FUnidirectional)
        return FetchOneRow(true);
    return FetchRows(FPacketRecords > 0 ? FPacketRecords : 1) > 0;
}

void TDataSet::FetchAll()
{
    CheckActive();
    CheckBidirectional("FetchAll");
    FetchRows(-1);
}

QVariant TDataSet::RowValue(const TRow &row, int slot) const
{
    if (slot >= FDataSlots && !HasOwnValues(row)) {
        // A packed or settled row has no room for newly calculated values, so they lie beside it,
        // for the peeked row and the current one separately; the address tells whose they are.
        const TCalcSlots &calc = FPeek >= 0 && FPeekCalc.Row == &row ? FPeekCalc : FCurrentCalc;
        if (calc.Row == &row)
            return slot < int(calc.Values.size()) ? calc.Values[size_t(slot)] : QVariant();
        // A settled row keeps what was calculated when it was posted.
        return row.Own ? row.Own->Compact.Value(slot) : QVariant();
    }
    if (row.Own) {
        const std::vector<QVariant> &values = row.Own->Values;
        // Empty Values mean that Settle has moved the row's values into Compact; the two are not
        // filled at the same time.
        if (values.empty())
            return row.Own->Compact.Value(slot);
        return slot < int(values.size()) ? values[size_t(slot)] : QVariant();
    }
    if (row.Record && slot < FDataSlots)
        return RecordValue(row.Record, slot);
    return {};
}

// The row's own values, converted from its packed record the first time.
std::vector<QVariant> &TDataSet::Materialize(TRow &row)
{
    // Once a row has own values they win over its record in RowValue, so all data slots are
    // converted together; one left out would read as empty. A row without a record starts with
    // empty slots.
    if (!row.Own) {
        row.Own = std::make_unique<TOwnValues>();
        row.Own->Values.resize(size_t(FSlots));
        for (int i = 0; row.Record && i < FDataSlots; ++i)
            row.Own->Values[size_t(i)] = RecordValue(row.Record, i);
    } else if (row.Own->Values.empty()) {
        row.Own->Values = row.Own->Compact.Expand(FSlots);
    }
    if (row.Own->Values.size() < size_t(FSlots))
        row.Own->Values.resize(size_t(FSlots));
    // The calculated values it had beside it become its own.
    if (FCurrentCalc.Row == &row) {
        for (int i = FDataSlots; i < FSlots && i < int(FCurrentCalc.Values.size()); ++i)
            row.Own->Values[size_t(i)] = FCurrentCalc.Values[size_t(i)];
        FCurrentCalc.Row = nullptr;
    }
    if (FPeekCalc.Row == &row)
        FPeekCalc.Row = nullptr;
    return row.Own->Values;
}

// A modified row gets its values from before the first change back.
void TDataSet::RestoreOriginal(TRow &row)
{
    if (row.Status == TUpdateStatus::usModified && row.Own && row.Own->Original) {
        row.Own->Values = std::move(*row.Own->Original);
        row.Own->Compact = {};
    }
    if (row.Own)
        row.Own->Original.reset();
}

bool TDataSet::FetchNextPacket()
{
    CheckActive();
    CheckBidirectional("FetchNextPacket");
    return FetchPacket();
}

void TDataSet::BeginPeek(int index)
{
    CheckActive();
    if (index < 0 || index >= int(FRows.size()))
        Error(QStringLiteral("Datensatz nicht gefunden"));
    // While FPeek is set, field reads go to that row although FCurrent does not move and no scroll
    // event is fired. It is a plain index, so EndPeek must come before rows are inserted or
    // removed.
    FPeek = index;
    // The calculated slots of a row are filled only while it is current;
    // a peeked row computes its own without a notice to the controls, when
    // one of them is first read: a grid peeks a row for each of its cells,
    // most of which show no calculated field.
    FPeekCalcPending = FSlots != FDataSlots && !EditsRow(index);
}

bool TDataSet::EditsRow(int index) const
{
    // The current row under edit counts as not peeked: its cells show the edit buffer with what
    // was set so far, not the stored row.
    return index == FCurrent && (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert);
}

void TDataSet::EndPeek()
{
    FPeek = -1;
    FPeekCalcPending = false;
}

// Fetches packets until the index is held or the source ends. Holding 500 rows in packets of 500,
// index 1200 takes two more packets and ends at 1500 rows. It does not raise when the index is not
// reached, so callers compare with the size again.
void TDataSet::EnsureRow(int index)
{
    // Read from the end, the rows behind those held are all there.
    while (!FFromEnd && index >= int(FRows.size()) && !FSourceExhausted && FetchPacket()) {
    }
}

void TDataSet::CheckActive() const
{
    if (!Active())
        Error(QStringLiteral("Die Operation ist bei einer geschlossenen Datenmenge nicht möglich"));
}

void TDataSet::CheckBidirectional(const char *operation) const
{
    if (FUnidirectional)
        Error(QStringLiteral("%1 ist bei einer unidirektionalen Datenmenge nicht erlaubt")
                  .arg(QString::fromLatin1(operation)));
}

// ---- navigation ---------------------------------------------------------------

void TDataSet::SetCurrent(int index)
{
    FCurrent = index;
}

void TDataSet::Scrolled()
{
    CalculateFields();
    Notify(TDataEvent::deDataSetScroll);
    DoAfterScroll();
}

void TDataSet::First()
{
    CheckActive();
    CheckBrowseMode();
    if (FUnidirectional && FCurrent > 0)
        CheckBidirectional("First");
    if (FUnidirectional && !FRows.empty() && !FBof && FEof)
        CheckBidirectional("First");
    DoBeforeScroll();
    // Read from its end, the source delivers its first row last, so all the rest has to be fetched
    // before index 0 is really the first row.
    if (FFromEnd && !FUnidirectional)
        FetchRows(-1);
    SetCurrent(FRows.empty() ? -1 : 0);
    FBof = true;
    FEof = FRows.empty();
    Scrolled();
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::Prior()
{
    CheckBidirectional("Prior");
    MoveBy(-1);
}

void TDataSet::Last()
{
    CheckActive();
    CheckBidirectional("Last");
    CheckBrowseMode();
    DoBeforeScroll();
    if (!FFromEnd)
        FetchAll();
    SetCurrent(int(FRows.size()) - 1);
    FEof = true;
    FBof = FRows.empty();
    Scrolled();
}

int TDataSet::MoveBy(int distance)
{
    // Returns how many rows were really moved, negative when going back. With 3 rows and the
    // current index 1, MoveBy(5) goes to index 2, finds no further row, sets FEof and returns 1. A
    // call that cannot move at all still fires the scroll events.
    CheckActive();
    if (distance < 0)
        CheckBidirectional("MoveBy");
    CheckBrowseMode();
    DoBeforeScroll();
    int moved = 0;
    if ((distance > 0 && !FEof) || (distance < 0 && !FBof)) {
        FBof = FEof = false;
        while (distance > 0) {
            if (FUnidirectional) {
                if (!FetchPacket()) {
                    FEof = true;
                    break;
                }
                FCurrent = 0;
            } else {
                EnsureRow(FCurrent + 1);
                if (FCurrent + 1 >= int(FRows.size())) {
                    FEof = true;
                    break;
                }
                ++FCurrent;
            }
            --distance;
            ++moved;
        }
        while (distance < 0) {
            // FetchPosition raises FCurrent by the rows put in front: from index 0 a packet of 100
            // makes it 100, and the step back below then leads to 99. Without new rows it stays 0
            // and FBof is set.
            if (FCurrent <= 0 && FFromEnd && !FSourceExhausted)
                FetchPacket();
            if (FCurrent <= 0) {
                FBof = true;
                break;
            }
            --FCurrent;
            ++distance;
            --moved;
        }
        if (FRows.empty())
            FBof = FEof = true;
    }
    Scrolled();
    return moved;
}

int TDataSet::RecNo() const
{
    if (!Active() || FRows.empty() || FCurrent < 0)
        return 0;
    // Counts from 1 among the rows held: forward only it stays 1, and read from the end it grows
    // as earlier rows are fetched.
    return FCurrent + 1;
}

void TDataSet::SetRecNo(int recNo)
{
    CheckActive();
    CheckBidirectional("RecNo");
    CheckBrowseMode();
    EnsureRow(recNo - 1);
    if (recNo < 1 || recNo > int(FRows.size()))
        return;
    DoBeforeScroll();
    SetCurrent(recNo - 1);
    FBof = FEof = false;
    Scrolled();
}

bool TDataSet::RowMatches(const TRow &row, const std::vector<TField *> &fields, const QVariantList &values,
                          TLocateOptions options) const
{
    for (size_t i = 0; i < fields.size(); ++i) {
        const QVariant stored = RowValue(row, fields[i]->FieldNo());
        // Fewer values than fields gives an invalid variant here, which matches only a slot
        // without a value.
        const QVariant wanted = values.value(qsizetype(i));
        if (!stored.isValid() || !wanted.isValid()) {
            if (stored.isValid() != wanted.isValid())
                return false;
            continue;
        }
        const TFieldType type = fields[i]->DataType();
        if (type == TFieldType::ftString || type == TFieldType::ftFixedChar || type == TFieldType::ftMemo) {
            QString a = stored.toString();
            QString b = wanted.toString();
            if (options.CaseInsensitive) {
                a = AnsiUpperCase(a);
                b = AnsiUpperCase(b);
            }
            // With PartialKey the stored text only has to begin with the wanted one: "Mei" finds
            // "Meier".
            if (options.PartialKey ? !a.startsWith(b) : a != b)
                return false;
        } else if (stored.metaType() == QMetaType::fromType<TBcd>()) {
            TBcd b;
            if (wanted.metaType() == QMetaType::fromType<TBcd>())
                b = wanted.value<TBcd>();
            else if (!TBcd::TryParse(wanted.toString(), b))
                return false;
            if (stored.value<TBcd>() != b)
                return false;
        } else if (type == TFieldType::ftInteger || type == TFieldType::ftSmallint || type == TFieldType::ftLargeint) {
            bool ok = false;
            const qint64 w = wanted.toLongLong(&ok);
            if (!ok || stored.toLongLong() != w)
                return false;
        } else if (stored != wanted) {
            return false;
        }
    }
    return true;
}

bool TDataSet::Locate(const QString &keyFields, const QVariantList &values, TLocateOptions options)
{
    CheckActive();
    CheckBidirectional("Locate");
    CheckBrowseMode();
    std::vector<TField *> fields;
    for (const QString &name : keyFields.split(u';', Qt::SkipEmptyParts))
        fields.push_back(&FieldByName(name.trimmed()));
    // Read from the end, a row not among those held is sought in the rest.
    if (FFromEnd && !FSourceExhausted
        && std::none_of(FRows.begin(), FRows.end(),
                        [&](const TRow *row) { return RowMatches(*row, fields, values, options); }))
        FetchRows(-1);
    // Searches from the first row, not from the current one, fetching packets on the way; a key
    // that does not exist costs the whole source. Without a match the current row stays and no
    // scroll event is fired.
    for (int i = 0;; ++i) {
        EnsureRow(i);
        if (i >= int(FRows.size()))
            return false;
        if (RowMatches(*FRows[size_t(i)], fields, values, options)) {
            DoBeforeScroll();
            SetCurrent(i);
            FBof = FEof = false;
            Scrolled();
            return true;
        }
    }
}

// Zero means no row. The id belongs to the row, so it outlives inserts and deletions around it but
// not a Refresh, which builds new rows.
TBookmark TDataSet::Bookmark() const
{
    if (!Active() || FCurrent < 0 || FCurrent >= int(FRows.size()))
        return 0;
    return FRows[size_t(FCurrent)]->Id;
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const
{
    return bookmark != 0 && std::any_of(FRows.begin(), FRows.end(), [&](const TRow *r) { return r->Id == bookmark; });
}

void TDataSet::GotoBookmark(TBookmark bookmark)
{
    CheckActive();
    CheckBidirectional("GotoBookmark");
    CheckBrowseMode();
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i]->Id == bookmark) {
            DoBeforeScroll();
            SetCurrent(int(i));
            FBof = FEof = false;
            Scrolled();
            return;
        }
    Error(QStringLiteral("Datensatz nicht gefunden"));
}

// ---- editing -------------------------------------------------------------------

template <typename Op>
void TDataSet::CheckOperation(Op operation, const TErrorNotify &handler)
{
    // The operation is repeated until it succeeds or the action is daFail, the default, or
    // daAbort; the first passes the original exception on, the second raises EAbort instead.
    // Exceptions that are no EDatabaseError leave at once.
    for (;;) {
        try {
            operation();
            return;
        } catch (EDatabaseError &e) {
            TDataAction action = TDataAction::daFail;
            if (handler)
                handler(*this, e, action);
            if (action == TDataAction::daFail)
                throw;
            if (action == TDataAction::daAbort)
                throw EAbort(QString());
        }
    }
}

void TDataSet::SetState(TDataSetState state)
{
    if (FState == state)
        return;
    FState = state;
    Notify(TDataEvent::deUpdateState);
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    // Moving away posts the pending edit; if Post raises, the caller's move does not take place.
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        Post();
}

void TDataSet::Edit()
{
    CheckActive();
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        return;
    if (FRows.empty()) {
        Insert();
        return;
    }
    if (!CanModify())
        Error(QStringLiteral("Die Datenmenge kann nicht bearbeitet werden"));
    DoBeforeEdit();
    CheckOperation([this] {
        // The buffer is a copy of the row's values, so Cancel only has to drop it. The row itself
        // is no longer read from its packed record from now on.
        TakeSpareValues(FEditBuffer);
        FEditBuffer = Materialize(*FRows[size_t(FCurrent)]);
    }, OnEditError);
    SetState(TDataSetState::dsEdit);
    Notify(TDataEvent::deRecordChange);
    DoAfterEdit();
}

void TDataSet::Insert()
{
    CheckActive();
    CheckBrowseMode();
    InsertRowAt(FRows.empty() ? 0 : std::max(FCurrent, 0));
}

void TDataSet::Append()
{
    CheckActive();
    CheckBidirectional("Append");
    CheckBrowseMode();
    // All rows are fetched first, or later packets would be added behind the new row.
    FetchAll();
    InsertRowAt(int(FRows.size()));
}

void TDataSet::InsertRowAt(int position)
{
    if (!CanModify())
        Error(QStringLiteral("Die Datenmenge kann nicht bearbeitet werden"));
    DoBeforeInsert();
    DoBeforeScroll();
    TRow &row = AddRow(position);
    // The id lets Cancel find the row even if its index has changed meanwhile. The row enters the
    // change log only at Post.
    FInsertedRow = row.Id;
    SetCurrent(position);
    // The new row gets values of its own at the post; until then the edit
    // buffer is all there is of it.
    TakeSpareValues(FEditBuffer);
    FEditBuffer.assign(size_t(FSlots), QVariant());
    FBof = FEof = false;
    SetState(TDataSetState::dsInsert);
    {
        // If the handler raises, the half-made row is taken out again and the dataset is back in
        // browse mode.
        TOnError cancel([this] { Cancel(); });
        DoOnNewRecord();
    }
    Notify(TDataEvent::deDataSetChange);
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::Post()
{
    CheckActive();
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        return;
    // Controls first write what was typed into the fields, so that the handlers before the post
    // see those values. An exception in either leaves the dataset in its edit state.
    UpdateRecord();
    DoBeforePost();
    // The row's calculated fields are computed again once it is current in
    // browse mode; only a control told of that state change could read them
    // before.
    if (!FLinks.empty())
        CalculatePendingFields();
    CheckOperation([this] {
        TRow &row = *FRows[size_t(FCurrent)];
        if (row.Status == TUpdateStatus::usUnmodified)
            ++FLoggedRows;
        if (FState == TDataSetState::dsInsert) {
            row.Status = TUpdateStatus::usInserted;
        } else if (row.Status == TUpdateStatus::usUnmodified) {
            // Original is taken at the first change only. A value going from 10 to 20 and then to
            // 30 in two posts keeps 10 as its original, and a row inserted here stays usInserted
            // when it is edited again.
            std::vector<QVariant> &values = Materialize(row);
            row.Own->Original = std::make_unique<std::vector<QVariant>>(values);
            row.Status = TUpdateStatus::usModified;
        }
        // The buffer is cleared next: the row takes its values without a copy.
        if (row.Own)
            Materialize(row).swap(FEditBuffer);
        else
            (row.Own = std::make_unique<TOwnValues>())->Values.swap(FEditBuffer);
    }, OnPostError);
    // Reached only after the operation succeeded; when it raises, the edit state stays and the
    // input can be corrected.
    FEditBuffer.clear();
    FInsertedRow = 0;
    SetState(TDataSetState::dsBrowse);
    CalculateFields();
    Notify(TDataEvent::deDataSetChange);
    DoAfterPost();
}

void TDataSet::Cancel()
{
    CheckActive();
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        return;
    DoBeforeCancel();
    if (FState == TDataSetState::dsInsert && FInsertedRow) {
        const bool atCurrent =
            FCurrent >= 0 && FCurrent < int(FRows.size()) && FRows[size_t(FCurrent)]->Id == FInsertedRow;
        const auto it = atCurrent ? FRows.begin() + FCurrent
                                  : std::find_if(FRows.begin(), FRows.end(),
                                                 [this](const TRow *row) { return row->Id == FInsertedRow; });
        if (it != FRows.end()) {
            Unlog(**it);
            RemoveRow(it);
        }
        FInsertedRow = 0;
        SetCurrent(FRows.empty() ? -1 : std::min(FCurrent, int(FRows.size()) - 1));
        FBof = FCurrent <= 0;
        FEof = FRows.empty();
    }
    FEditBuffer.clear();
    SetState(TDataSetState::dsBrowse);
    CalculateFields();
    Notify(TDataEvent::deDataSetChange);
    DoAfterCancel();
}

void TDataSet::Delete()
{
    CheckActive();
    if (FState == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (FRows.empty())
        Error(QStringLiteral("Die Operation kann bei einer leeren Datenmenge nicht ausgeführt werden"));
    if (!CanModify())
        Error(QStringLiteral("Die Datenmenge kann nicht bearbeitet werden"));
    DoBeforeDelete();
    DoBeforeScroll();
    CheckOperation([this] {
        TRow row = std::move(*FRows[size_t(FCurrent)]);
        RemoveRow(FRows.begin() + FCurrent);
        if (row.Status != TUpdateStatus::usUnmodified)
            --FLoggedRows;
        // A row inserted and deleted before it was applied leaves no trace, as the source never
        // had it. Any other goes to the log with the values from before its first change, which
        // are those the source knows.
        if (row.Status != TUpdateStatus::usInserted) {
            RestoreOriginal(row);
            // Must come before Record is cleared, since the values are converted from it; it also
            // brings compact values out of the arena.
            Materialize(row);
            row.Record = nullptr; // the change log outlives the packed records
            row.Status = TUpdateStatus::usDeleted;
            FDeletedRows.push_back(std::move(row));
        }
    }, OnDeleteError);
    FEditBuffer.clear();
    SetState(TDataSetState::dsBrowse);
    // The last row held was deleted: the next packet may bring the row that follows, so it is
    // fetched before the index is clamped.
    if (FCurrent >= int(FRows.size()))
        EnsureRow(FCurrent);
    SetCurrent(FRows.empty() ? -1 : std::min(FCurrent, int(FRows.size()) - 1));
    FBof = FCurrent <= 0;
    FEof = FRows.empty();
    CalculateFields();
    Notify(TDataEvent::deDataSetChange);
    DoAfterDelete();
    DoAfterScroll();
}

TUpdateStatus TDataSet::UpdateStatus() const
{
    if (!Active() || FCurrent < 0 || FCurrent >= int(FRows.size()))
        return TUpdateStatus::usUnmodified;
    return FRows[size_t(FCurrent)]->Status;
}

int TDataSet::ChangeCount() const
{
    return FLoggedRows + int(FDeletedRows.size());
}

// A table object merges after every post: then the current row is the only
// one logged, and nothing needs a walk over all rows.
bool TDataSet::OnlyCurrentRowLogged() const
{
    return FLoggedRows == 1 && FCurrent >= 0 && FCurrent < int(FRows.size())
           && FRows[size_t(FCurrent)]->Status != TUpdateStatus::usUnmodified;
}

void TDataSet::Unlog(TRow &row)
{
    if (row.Status != TUpdateStatus::usUnmodified)
        --FLoggedRows;
    row.Status = TUpdateStatus::usUnmodified;
    if (row.Own)
        row.Own->Original.reset();
}

// A row leaving the change log is seldom read again (a table object keeps
// every row it inserted): it keeps only the slots that hold a value, and its
// full slot vector is kept for the next new row.
void TDataSet::Settle(TRow &row)
{
    const bool logged = row.Status != TUpdateStatus::usUnmodified;
    Unlog(row);
    if (!logged || !row.Own || row.Own->Values.empty())
        return;
    std::vector<QVariant> &values = row.Own->Values;
    row.Own->Compact = TCompactValues::TakeFrom(values, FRecords);
    values.clear();
    // The larger of the two vectors is kept as the spare. The swap with a temporary frees the
    // other, which clear() would not do; Values ends empty, which is how RowValue knows to look in
    // Compact.
    if (FSpareValues.capacity() < values.capacity())
        FSpareValues.swap(values);
    std::vector<QVariant>().swap(values);
}

// Value storage given back by a row, if `values` has too little room for
// one: a new row or an edit then needs no fresh memory.
void TDataSet::TakeSpareValues(std::vector<QVariant> &values)
{
    if (values.capacity() < size_t(FSlots) && FSpareValues.capacity() >= size_t(FSlots))
        values.swap(FSpareValues);
}

int TDataSet::ApplyUpdates(int maxErrors)
{
    CheckActive();
    CheckBrowseMode();
    // Counts the rows not applied, which stay in the log for another try. Inserted and changed
    // rows go first, deleted ones last.
    int errors = 0;
    auto apply = [&](TRow &row) {
        TUpdateKind kind = row.Status == TUpdateStatus::usInserted  ? TUpdateKind::ukInsert
                           : row.Status == TUpdateStatus::usDeleted ? TUpdateKind::ukDelete
                                                                    : TUpdateKind::ukModify;
        bool applied = true;
        DoUpdateRecord(kind, Materialize(row), applied);
        if (!applied)
            ++errors;
        return applied;
    };
    if (OnlyCurrentRowLogged()) {
        TRow &row = *FRows[size_t(FCurrent)];
        if (apply(row))
            Settle(row);
    } else {
        // In row order; the walk ends after the last logged row.
        const int logged = FLoggedRows;
        int seen = 0;
        for (auto it = FRows.begin(); it != FRows.end() && seen < logged; ++it) {
            TRow &row = **it;
            if (row.Status == TUpdateStatus::usUnmodified)
                continue;
            ++seen;
            // A negative maxErrors sets no limit; with 0 the first failure makes errors 1 and the
            // walk stops at the next logged row.
            if (maxErrors >= 0 && errors > maxErrors)
                break;
            if (apply(row))
                Settle(row);
        }
    }
    for (auto it = FDeletedRows.begin(); it != FDeletedRows.end();) {
        if ((maxErrors < 0 || errors <= maxErrors) && apply(*it))
            it = FDeletedRows.erase(it);
        else
            ++it;
    }
    return errors;
}

void TDataSet::DoUpdateRecord(TUpdateKind kind, const std::vector<QVariant> &, bool &applied)
{
    if (OnUpdateRecord)
        OnUpdateRecord(*this, kind, applied);
}

void TDataSet::MergeChangeLog()
{
    if (OnlyCurrentRowLogged()) {
        Settle(*FRows[size_t(FCurrent)]);
    } else {
        // Settle lowers FLoggedRows, so the walk ends at the last logged row. Nothing is sent to
        // the source: the current values simply count as unmodified from now on.
        for (auto it = FRows.begin(); it != FRows.end() && FLoggedRows > 0; ++it)
            Settle(**it);
    }
    FDeletedRows.clear();
}

void TDataSet::CancelUpdates()
{
    CheckActive();
    Cancel();
    std::deque<TRow *> kept;
    for (TRow *row : FRows) {
        if (row->Status == TUpdateStatus::usInserted) {
            row->~TRow();
            continue;
        }
        RestoreOriginal(*row);
        row->Status = TUpdateStatus::usUnmodified;
        kept.push_back(row);
    }
    FRows.swap(kept);
    RowsChanged();
    for (TRow &row : FDeletedRows) {
        row.Status = TUpdateStatus::usUnmodified;
        // Deleted rows come back at the end, as their old place is not recorded. PlaceRow, unlike
        // AddRow, gives out no new id.
        PlaceRow(int(FRows.size()), std::move(row));
    }
    FDeletedRows.clear();
    FLoggedRows = 0;
    SetCurrent(FRows.empty() ? -1 : std::min(std::max(FCurrent, 0), int(FRows.size()) - 1));
    FBof = FCurrent <= 0;
    FEof = FRows.empty();
    CalculateFields();
    Notify(TDataEvent::deDataSetChange);
}

// ---- field values ---------------------------------------------------------------

// The fields read the edit buffer while the current row is edited and not
// another row peeked; else the row ActiveRow names.
bool TDataSet::ReadsEditBuffer() const
{
    if (FPeek >= 0 && FPeek < int(FRows.size()) && !EditsRow(FPeek))
        return false;
    return FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert;
}

// The row at `index`, nullptr outside FRows.
inline const TDataSet::TRow *TDataSet::RowAt(int index) const
{
    if (index != FReadIndex) {
        if (index < 0 || index >= int(FRows.size()))
            return nullptr;
        FReadIndex = index;
        FReadRow = FRows[size_t(index)];
    }
    return FReadRow;
}

const TDataSet::TRow *TDataSet::ActiveRow() const
{
    if (FPeek >= 0 && FPeek < int(FRows.size()) && !EditsRow(FPeek))
        return RowAt(FPeek);
    return RowAt(FCurrent);
}

QVariant TDataSet::GetFieldValue(const TField &field) const
{
    if (FPeekCalcPending && field.Calculated())
        const_cast<TDataSet *>(this)->CalculatePeekedFields();
    else if (FCalcPending && field.Calculated())
        const_cast<TDataSet *>(this)->CalculatePendingFields();
    const int slot = field.FieldNo();
    if (slot < 0)
        return {};
    if (ReadsEditBuffer())
        return slot < int(FEditBuffer.size()) ? FEditBuffer[size_t(slot)] : QVariant();
    const TRow *row = ActiveRow();
    return row ? RowValue(*row, slot) : QVariant();
}

// The row a data field reads its value from, nullptr while it reads the
// edit buffer. ReadsEditBuffer and ActiveRow in one pass: every direct field
// read asks here.
// Inline in ReadFieldDirect: it runs for every field read of every row.
inline const TDataSet::TRow *TDataSet::DataRowOf(const TField &field) const
{
    // Calculated fields are refused, as their values may still be pending; reading them is left to
    // GetFieldValue, which computes them first.
    if (field.FieldNo() < 0 || field.FieldNo() >= FDataSlots)
        return nullptr;
    int index = FCurrent;
    if (FPeek >= 0 && FPeek < int(FRows.size()) && !EditsRow(FPeek))
        index = FPeek;
    else if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        return nullptr;
    return RowAt(index);
}

const char *TDataSet::CurrentRecord() const
{
    if (ReadsEditBuffer())
        return nullptr;
    const TRow *row = ActiveRow();
    return row && !row->Own ? row->Record : nullptr;
}

bool TDataSet::ReadFieldDirect(const TField &field, TDirectValue &value) const
{
    const TRow *row = DataRowOf(field);
    if (!row)
        return false;
    if (!row->Own)
        return row->Record && RecordDirect(row->Record, field.FieldNo(), value);
    // A row of values (a forward-only source delivers every row so, an
    // edited row keeps them) is read in place: no QVariant copied and
    // converted for each field of each row.
    const std::vector<QVariant> &values = row->Own->Values;
    // A settled row has empty Values and gives false here; GetFieldValue still finds its values in
    // Compact.
    return size_t(field.FieldNo()) < values.size() && DirectFromVariant(values[size_t(field.FieldNo())], value);
}

bool TDataSet::ReadFieldDirect(const char *record, const TField &field, TDirectValue &value) const
{
    return record && field.FieldNo() >= 0 && field.FieldNo() < FDataSlots
           && RecordDirect(record, field.FieldNo(), value);
}

bool TDataSet::RecordDirect(const char *, int, TDirectValue &) const
{
    return false;
}

QVariant TDataSet::GetOldFieldValue(const TField &field) const
{
    if (FCurrent < 0 || FCurrent >= int(FRows.size()) || field.FieldNo() < 0)
        return {};
    const TRow &row = *FRows[size_t(FCurrent)];
    // A value of 10 posted as 20 and now being edited to 30 gives 10. Without an earlier change
    // the stored row is read, which an unposted edit has not touched.
    if (row.Status == TUpdateStatus::usModified && row.Own && row.Own->Original) {
        const std::vector<QVariant> &original = *row.Own->Original;
        return field.FieldNo() < int(original.size()) ? original[size_t(field.FieldNo())] : QVariant();
    }
    return RowValue(row, field.FieldNo());
}

void TDataSet::SetFieldValue(TField &field, const QVariant &value)
{
    CheckActive();
    if (field.Calculated()) {
        if (!FCalculating)
            Error(QStringLiteral("Das berechnete Feld '%1' kann nur beim Berechnen gesetzt werden").arg(field.FieldName()));
        if (std::vector<QVariant> *values = CalculatedValues())
            (*values)[size_t(field.FieldNo())] = value;
        return;
    }
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        Error(kNotEditing);
    if (field.ReadOnly())
        Error(QStringLiteral("Feld '%1' kann nicht verändert werden").arg(field.FieldName()));
    if (field.OnValidate)
        field.OnValidate(field);
    FEditBuffer[size_t(field.FieldNo())] = value;
    if (field.OnChange)
        field.OnChange(field);
    // Only marked here: several fields set one after the other cost one calculation, at the next
    // read of a calculated field.
    FCalcPending = FSlots != FDataSlots;
    Notify(TDataEvent::deFieldChange, &field);
}

// Where the calculated fields of the row the fields read are stored: the
// edit buffer, or the row's own values (a packed row gets them here).
std::vector<QVariant> *TDataSet::CalculatedValues()
{
    if (ReadsEditBuffer())
        return &FEditBuffer;
    TRow *row = const_cast<TRow *>(ActiveRow());
    if (!row)
        return nullptr;
    // Only a row that has its full values stores them in place. For others they are put beside the
    // row, so that peeking at a packed row does not turn it into a row of values.
    if (HasOwnValues(*row))
        return &Materialize(*row);
    const bool peeked = FPeek >= 0 && row == FRows[size_t(FPeek)];
    TCalcSlots &calc = peeked ? FPeekCalc : FCurrentCalc;
    if (!peeked && FPeekCalc.Row == row)
        FPeekCalc.Row = nullptr;
    calc.Row = row;
    calc.Values.resize(size_t(FSlots));
    return &calc.Values;
}

void TDataSet::CalculatePendingFields()
{
    if (FCalcPending && !FCalculating && ReadsEditBuffer())
        CalculateFields();
}

void TDataSet::CalculatePeekedFields()
{
    FPeekCalcPending = false;
    CalculateFields();
}

void TDataSet::CalculateFields()
{
    // The handler reads and sets fields, which can lead back here; the flag ends that.
    if (FCalculating || FSlots == FDataSlots)
        return;
    std::vector<QVariant> *values = CalculatedValues();
    if (!values)
        return;
    if (values == &FEditBuffer)
        FCalcPending = false; // not for a row peeked meanwhile
    // A calculated field the handler does not set must read as empty, not with the value of an
    // earlier calculation.
    for (int i = FDataSlots; i < FSlots; ++i)
        (*values)[size_t(i)] = QVariant();
    FCalculating = true;
    // Reset on an exception too; otherwise no later calculation would run and calculated fields
    // could be set at any time.
    const auto calculated = qScopeGuard([this] { FCalculating = false; });
    DoOnCalcFields();
}

// ---- controls --------------------------------------------------------------------

void TDataSet::DisableControls()
{
    ++FDisableCount;
}

void TDataSet::EnableControls()
{
    // Calls nest: only the one that brings the count to 0 sends a single deDataSetChange for all
    // notices held back. One call too many is ignored.
    if (FDisableCount > 0 && --FDisableCount == 0 && FPendingChange) {
        FPendingChange = false;
        Notify(TDataEvent::deDataSetChange);
    }
}

void TDataSet::AddDataLink(TDataLink *link)
{
    if (std::find(FLinks.begin(), FLinks.end(), link) == FLinks.end())
        FLinks.push_back(link);
}

void TDataSet::RemoveDataLink(TDataLink *link)
{
    FLinks.erase(std::remove(FLinks.begin(), FLinks.end(), link), FLinks.end());
}

void TDataSet::UpdateRecord()
{
    // Disabled controls show nothing of the row and hold nothing typed.
    if (FDisableCount > 0 || FLinks.empty())
        return;
    const std::vector<TDataLink *> links = FLinks;
    for (TDataLink *link : links)
        link->DataEvent(TDataEvent::deUpdateRecord, nullptr);
}

void TDataSet::Notify(TDataEvent event, TField *field)
{
    if (FDisableCount > 0) {
        FPendingChange = true;
        return;
    }
    if (FLinks.empty())
        return; // most datasets are read without a window: no copy of the list per row
    // A link may add or remove links while it handles the event, so the loop runs over a copy.
    const std::vector<TDataLink *> links = FLinks;
    for (TDataLink *link : links)
        link->DataEvent(event, field);
}
