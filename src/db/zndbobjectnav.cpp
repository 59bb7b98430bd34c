// Table objects: rows and navigation, finding by key, the standard columns,
// single-record mode, display formats, the wiring of the dataset events and
// the object's diagnostic texts.

#include "db/zndbobject.h"

#include "base/assertion.h"
#include "base/dberror.h"
#include "base/formatsettings.h"
#include "base/onerror.h"
#include "base/verove.h"
#include "base/zdmsgbox.h"
#include "db/clientdataset.h"
#include "db/prgdata.h"
#include "db/sqldataset.h"
#include "db/sqlsingleds.h"
#include "db/vavoraror.h"
#include "db/zncurrentwindow.h"
#include "db/znfiltererror.h"
#include "db/znmetafield.h"
#include "db/znqueryinternalfields.h"
#include "db/znreadonlyselect.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// The message of any error.
QString ExceptionMessage(const std::exception &e)
{
    // An own Exception hands over its QString directly; for others the bytes of what() are read as
    // UTF-8.
    if (const auto *known = dynamic_cast<const Exception *>(&e))
        return known->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

// ---- rows ------------------------------------------------------------------------------

bool TZNDBObject::ExistsDS() const
{
    // In single-record mode FSingleDS answers, not the dataset.
    if (FSingleDS)
        return FSingleDS->ExistsDS();
    if (!FWorkDataset->Active())
        return false;
    const TDataSetState state = FWorkDataset->State();
    // A row being typed in counts as existing, even when it is the first one in an empty result
    // and has not been posted.
    if (state == TDataSetState::dsEdit || state == TDataSetState::dsInsert)
        return true;
    // Standing at the beginning and the end at once means there are no rows.
    return !(FWorkDataset->Bof() && FWorkDataset->Eof());
}

// Not simply the opposite of ExistsDS: outside single-record mode it looks at neither Active nor
// the edit state, just at Bof and Eof.
bool TZNDBObject::IsEmpty() const
{
    if (FSingleDS)
        return !FSingleDS->ExistsDS();
    return FWorkDataset->Bof() && FWorkDataset->Eof();
}

// From here on come plain passes to the work dataset, which do not ask whether single-record mode
// is on.
TDataSetState TZNDBObject::State() const { return FWorkDataset->State(); }
bool TZNDBObject::Get_Active() const { return FWorkDataset->Active(); }
int TZNDBObject::Get_FieldCount() const { return FWorkDataset->FieldCount(); }
TField *TZNDBObject::FindField(const QString &name) const { return FWorkDataset->FindField(name); }
TField &TZNDBObject::FieldByName(const QString &name) const { return FWorkDataset->FieldByName(name); }
void TZNDBObject::DisableControls() { FWorkDataset->DisableControls(); }
void TZNDBObject::EnableControls() { FWorkDataset->EnableControls(); }
bool TZNDBObject::ControlsDisabled() const { return FWorkDataset->ControlsDisabled(); }
bool TZNDBObject::BookmarkValid(TBookmark bookmark) const { return FWorkDataset->BookmarkValid(bookmark); }
void TZNDBObject::GotoBookmark(TBookmark bookmark) { FWorkDataset->GotoBookmark(bookmark); }

// Gives the index within the model's tables, or -1 when no table has the prefix.
int TZNDBObject::FindPrefix(const QString &prefix) const
{
    const TZNQueryTable *table = FModel.Tables().FindPrefix(prefix);
    return table ? FModel.Tables().IndexOf(table) : -1;
}

// ---- navigation ----------------------------------------------------------------------------

void TZNDBObject::First()
{
    // Pending changes are posted before the row is left. If Post throws, the move does not take
    // place. The other three moves keep the same order.
    Post();
    // In single-record mode FSingleDS just names the key of the wanted record; OpenLfdnr then
    // opens it.
    if (FSingleDS)
        OpenLfdnr(FSingleDS->First());
    else
        FWorkDataset->First();
}

void TZNDBObject::Next()
{
    Post();
    if (FSingleDS)
        OpenLfdnr(FSingleDS->Next());
    else
        FWorkDataset->Next();
}

void TZNDBObject::Prior()
{
    Post();
    if (FSingleDS)
        OpenLfdnr(FSingleDS->Prior());
    else
        FWorkDataset->Prior();
}

void TZNDBObject::Last()
{
    Post();
    if (FSingleDS)
        OpenLfdnr(FSingleDS->Last());
    else
        FWorkDataset->Last();
}

bool TZNDBObject::Eof() const
{
    // The dataset holds just the record opened by key, so its Eof would say nothing about the
    // table. A loop until Eof cannot be used in single-record mode.
    Assert(!FSingleDS, QStringLiteral("EOF wird nicht von TSQLSingleDS unterstützt!"));
    return FWorkDataset->Eof();
}

bool TZNDBObject::Bof() const
{
    Assert(!FSingleDS, QStringLiteral("BOF wird nicht von TSQLSingleDS unterstützt!"));
    return FWorkDataset->Bof();
}

// ---- finding -----------------------------------------------------------------------------------

// Steps from the first row to the key with OnData held back; result 0 found,
// 1 not found, 2 the deadline (when valid) passed first.
void TZNDBObject::ScanForLfdnr(qint64 key, const QDateTime &deadline, int &result)
{
    // Not found is assumed; just a match or the deadline changes it.
    result = 1;
    DisableControls();
    // A counter and not a flag, so that a scan inside another suppressed stretch does not release
    // OnData too early.
    ++FOnDataSuppressed;
    {
        // Controls back on while the row events are still held.
        TOnError restore([this] {
            EnableControls();
            --FOnDataSuppressed;
        });
        FWorkDataset->First();
        while (!FWorkDataset->Eof()) {
            // The key is compared before the clock is read, so a row already reached still counts.
            // With a deadline of 0 seconds the first row is still tested: 0 if it matches,
            // otherwise 2.
            if (Get_LFDNR() == key) {
                result = 0;
                break;
            }
            if (deadline.isValid() && QDateTime::currentDateTime() >= deadline) {
                result = 2;
                break;
            }
            FWorkDataset->Next();
        }
    }
    EnableControls();
    --FOnDataSuppressed;
    // The window hears of the found row once. Without a match no OnData is sent from here,
    // although the cursor has moved: to the end, or to the row where time ran out.
    if (result == 0)
        DoOnData();
}

// Finds a row in one of three ways: open it by its key, let the dataset locate it, or step through
// the rows. Pending changes are posted first in each case.
bool TZNDBObject::FindLfdnr(qint64 key)
{
    Post();
    // An object opened by key holds no list to search, so the record is opened anew, unless the
    // filters in FFilterList have changed since.
    if (FSingleDS || (FOpenedByKey && !FFilterList.Changed()))
        return OpenLfdnr(key);
    if (!ExistsDS())
        return false;
    Assert(FFldLFDNR, QStringLiteral("FindLfdnr ohne Feld LFDNR"));
    // A negative PacketRecords means the client dataset fetches all rows at once, and Locate can
    // search them. With packets the scan is used instead, where each Next can bring in further
    // rows.
    if (!FClientDataSet || FClientDataSet->PacketRecords() < 0)
        return FWorkDataset->Locate(FFldLFDNR->FieldName(), qint32(key));
    int result = 1;
    // The invalid QDateTime stands for no deadline, so the scan runs until the key or the end.
    ScanForLfdnr(key, QDateTime(), result);
    return result == 0;
}

// If the row is already the current one, nothing is posted and no event is raised, so an edit in
// progress stays open. Otherwise it does the same as FindLfdnr.
bool TZNDBObject::QFindLfdnr(qint64 key)
{
    // The field is tested before Get_LFDNR, which throws when the column is missing.
    if (ExistsDS() && FFldLFDNR && Get_LFDNR() == key)
        return true;
    return FindLfdnr(key);
}

// Returns 0 for found, 1 for not found and 2 for time run out. Opening by key takes no notice of
// the time limit.
int TZNDBObject::FindLfdnrTimeOut(qint64 key, int seconds)
{
    Post();
    if (FSingleDS || FOpenedByKey)
        return OpenLfdnr(key) ? 0 : 1;
    if (!ExistsDS())
        return 1;
    Assert(FFldLFDNR, QStringLiteral("FindLfdnrTimeOut ohne Feld LFDNR"));
    int result = 1;
    // The clock is read between rows, so one slow fetch can run past the limit.
    ScanForLfdnr(key, QDateTime::currentDateTime().addSecs(seconds), result);
    return result;
}

// Searches the rows already held and fetches no more. A miss leaves the current row where it was,
// and false does not mean that the table lacks the key.
bool TZNDBObject::FindLfdnrInRowsRead(qint64 key)
{
    Post();
    if (!ExistsDS() || !FFldLFDNR)
        return false;
    const int rows = FWorkDataset->RecordCount();
    for (int i = 0; i < rows; ++i) {
        // Kept outside the block, because the peek has to end before SetRecNo moves the real
        // cursor.
        bool match = false;
        {
            // Peeked: the rows passed over are no news to the window.
            TDataSetPeek peek(*FWorkDataset, i);
            match = FFldLFDNR->AsLargeInt() == key;
        }
        if (match) {
            // Peeks count from 0 and RecNo from 1, so i = 4 is record 5. If the cursor is already
            // there it is not moved, which spares the scroll events.
            if (FWorkDataset->RecNo() != i + 1)
                FWorkDataset->SetRecNo(i + 1);
            return true;
        }
    }
    return false;
}

// ---- standard columns ----------------------------------------------------------------------------

namespace {

// The message is made only when the field is missing: these accessors run
// for every row a list or a document's lines read.
TField &Standard(TField *field, const char *name)
{
    if (!field)
        throw EAssertionFailed(QStringLiteral("Das Objekt hat kein Feld %1").arg(QLatin1String(name)));
    return *field;
}

QDateTime ReadStamp(const TField &field)
{
    // A NULL time stamp becomes an invalid QDateTime and is not converted.
    if (field.DataType() == TFieldType::ftTimeStamp)
        return field.IsNull() ? QDateTime() : field.AsSQLTimeStamp().ToDateTime();
    return field.AsDateTime();
}

void WriteStamp(TField &field, const QDateTime &value)
{
    // An invalid date has no time stamp to convert to, so it goes through SetAsDateTime even for a
    // time stamp column.
    if (field.DataType() == TFieldType::ftTimeStamp && value.isValid())
        field.SetAsSQLTimeStamp(TSQLTimeStamp::FromDateTime(value));
    else
        field.SetAsDateTime(value);
}

} // namespace

// The accessors work on field pointers kept in the object. A query without the column leaves its
// pointer null, and Standard turns that into an exception that names the column.
int TZNDBObject::Get_LFDNR() const { return Standard(FFldLFDNR, "LFDNR").AsInteger(); }
void TZNDBObject::Set_LFDNR(int value) { Standard(FFldLFDNR, "LFDNR").SetAsInteger(value); }
QDateTime TZNDBObject::Get_GEAENDERTAM() const { return ReadStamp(Standard(FFldGEAENDERTAM, "GEAENDERTAM")); }
void TZNDBObject::Set_GEAENDERTAM(const QDateTime &value) { WriteStamp(Standard(FFldGEAENDERTAM, "GEAENDERTAM"), value); }
QDateTime TZNDBObject::Get_ANGELEGTAM() const { return ReadStamp(Standard(FFldANGELEGTAM, "ANGELEGTAM")); }
void TZNDBObject::Set_ANGELEGTAM(const QDateTime &value) { WriteStamp(Standard(FFldANGELEGTAM, "ANGELEGTAM"), value); }
QString TZNDBObject::Get_GEAENDERTVON() const { return Standard(FFldGEAENDERTVON, "GEAENDERTVON").AsString(); }
void TZNDBObject::Set_GEAENDERTVON(const QString &value) { Standard(FFldGEAENDERTVON, "GEAENDERTVON").SetAsString(value); }
QString TZNDBObject::Get_ANGELEGTVON() const { return Standard(FFldANGELEGTVON, "ANGELEGTVON").AsString(); }
void TZNDBObject::Set_ANGELEGTVON(const QString &value) { Standard(FFldANGELEGTVON, "ANGELEGTVON").SetAsString(value); }

// ---- single-record mode --------------------------------------------------------------------------

void TZNDBObject::EnableSingleDS()
{
    // The mode is on as soon as FSingleDS exists; the methods above test just the pointer. It is
    // made once, but dataset, key and table are set at each call, so calling again after a change
    // of the work dataset connects the new one.
    if (!FSingleDS) {
        FSingleDS = std::make_unique<TSQLSingleDS>();
        FSingleDS->SetZNDBProvider(FProvider);
    }
    FSingleDS->WorkDataset = FWorkDataset;
    FSingleDS->SetKeyFeld(QStringLiteral("LFDNR"));
    FSingleDS->SetTabellenname(FMainTableName);
}

// ---- copying rows -------------------------------------------------------------------------------

void TZNDBObject::Assign(const TZNDBObject &other)
{
    // Fields are copied by position, not by name, and the count is the sole check. Both objects
    // must therefore have their columns in the same order.
    Assert(Get_FieldCount() == other.Get_FieldCount(), QStringLiteral("ZNDBObject: assign nicht erlaubt!"));
    DisableControls();
    try {
        for (int i = 0; i < Get_FieldCount(); ++i) {
            const TField &source = other.WorkDataset().Fields()[i];
            // Calculated fields get their values from OnCalcFields and are not assigned.
            if (!source.Calculated())
                FWorkDataset->Fields()[i].SetAsVariant(source.AsVariant());
        }
    } catch (const std::exception &e) {
        // Controls come back on before the error leaves the method. Fields copied before the
        // failing one keep their new values.
        EnableControls();
        LogException(e, QStringLiteral("In ") + ClassName() + QStringLiteral(".assign"));
        RethrowWithMessage(e, ClassName() + QStringLiteral(".Assign-Fehler: ") + ExceptionMessage(e));
    }
    EnableControls();
}

// ---- display formats ----------------------------------------------------------------------------

namespace {

// Integer columns do not count as numbers here, so keys and counters keep their plain display.
// Floats count just when the caller asks for them.
bool IsNumberField(const TField &field, bool withFloat)
{
    const TFieldType type = field.DataType();
    return type == TFieldType::ftBCD || type == TFieldType::ftFMTBcd || (withFloat && type == TFieldType::ftFloat);
}

bool IsStampField(const TField &field)
{
    return field.DataType() == TFieldType::ftTimeStamp || field.DataType() == TFieldType::ftDateTime;
}

QString NumberFormat(TZNVerwendungszweck purpose)
{
    const TPrgData &prg = PrgData();
    switch (purpose) {
    case vzBTKVMenge:
        return prg.FormatMenge();
    case vzBTKVPreis:
        return prg.FormatPreis();
    case vzBTKVGPreis:
        return prg.FormatGPreis();
    // Any purpose without a format of its own, including none at all, is shown as an amount.
    default:
        return prg.FormatBetrag;
    }
}

QString DateFormat(TZNVerwendungszweck purpose)
{
    const TPrgData &prg = PrgData();
    switch (purpose) {
    case vzDate:
        return prg.FormatDatum;
    case vzTime:
        return prg.FormatZeit;
    default:
        return prg.FormatDatumZeit;
    }
}

// Typed numbers may carry thousands separators in the user's notation.
void NumFldSetText(TField &field, const QString &text)
{
    field.SetAsString(PlainTypedNumber(text));
}

void ApplyFormat(TField &field, TZNVerwendungszweck purpose, bool withFloat)
{
    if (IsNumberField(field, withFloat)) {
        // Set together with the display format, because a user who sees separators will also type
        // them.
        field.OnSetText = NumFldSetText;
        field.SetDisplayFormat(NumberFormat(purpose));
    } else if (IsStampField(field)) {
        field.SetDisplayFormat(DateFormat(purpose));
    }
}

} // namespace

// Formats the columns of the model's tables first and then the internal fields. Internal floats
// are left as they are, while floats from tables get a number format.
void TZNDBObject::LoadDisplayFormat()
{
    FModel.LinkTablefields();
    for (const TZNQueryTable &table : FModel.Tables())
        for (const TZNQueryField &modelField : table.Fields()) {
            // Without a meta field there is no purpose to choose a format by.
            if (modelField.NotUse() || !modelField.MetaField())
                continue;
            // FindField and not FieldByName: a model field that the dataset does not hold is
            // passed over and raises no error.
            if (TField *field = FWorkDataset->FindField(modelField.FieldID()))
                ApplyFormat(*field, modelField.MetaField()->Verwendungszweck, true);
        }
    for (const TZNQueryInternalField &internal : FModel.InternalFields())
        if (TField *field = FWorkDataset->FindField(internal.FieldName))
            ApplyFormat(*field, internal.Verwendungszweck, false);
}

// ---- dataset events ---------------------------------------------------------------------------------

void TZNDBObject::WireDatasetEvents()
{
    // Wraps a method of this object as a handler and drops the dataset argument. The handler holds
    // a bare this, so the object must live as long as the dataset can raise events. A call through
    // the member pointer still reaches an override of a virtual method.
    auto hook = [this](void (TZNDBObject::*callback)()) {
        return [this, callback](TDataSet &) { (this->*callback)(); };
    };
    // The object hooks are tried first; they lie beside the dataset's own events and leave those
    // free.
    if (auto *hooks = dynamic_cast<TZNObjectHookSet *>(FWorkDataset)) {
        hooks->ObjOnNewRecord = hook(&TZNDBObject::cbOnNewRecord);
        hooks->ObjBeforeDelete = hook(&TZNDBObject::cbBeforeDelete);
        hooks->ObjBeforeInsert = hook(&TZNDBObject::cbBeforeInsert);
        hooks->ObjBeforeEdit = hook(&TZNDBObject::cbBeforeEdit);
        hooks->ObjAfterEdit = hook(&TZNDBObject::cbAfterEdit);
        hooks->ObjBeforePost = hook(&TZNDBObject::cbBeforePost);
        hooks->ObjAfterPost = hook(&TZNDBObject::cbAfterPost);
        hooks->ObjBeforeCancel = hook(&TZNDBObject::cbBeforeCancel);
        hooks->ObjAfterCancel = hook(&TZNDBObject::cbAfterCancel);
        hooks->ObjAfterOpen = hook(&TZNDBObject::cbAfterOpen);
        hooks->ObjAfterScroll = hook(&TZNDBObject::cbAfterScroll);
        hooks->ObjOnCalcFields = hook(&TZNDBObject::cbCalcFields);
        return;
    }
    // The generic driver layer's plain dataset (an uncached forward-only
    // object) has no object hooks: its own events serve.
    if (auto *plain = dynamic_cast<TSQLDataSet *>(FWorkDataset)) {
        // Assigning here replaces a handler that was set on the dataset earlier. The list must
        // match the one above, or an event would reach the object with one kind of dataset and not
        // with the other.
        plain->OnNewRecord = hook(&TZNDBObject::cbOnNewRecord);
        plain->BeforeDelete = hook(&TZNDBObject::cbBeforeDelete);
        plain->BeforeInsert = hook(&TZNDBObject::cbBeforeInsert);
        plain->BeforeEdit = hook(&TZNDBObject::cbBeforeEdit);
        plain->AfterEdit = hook(&TZNDBObject::cbAfterEdit);
        plain->BeforePost = hook(&TZNDBObject::cbBeforePost);
        plain->AfterPost = hook(&TZNDBObject::cbAfterPost);
        plain->BeforeCancel = hook(&TZNDBObject::cbBeforeCancel);
        plain->AfterCancel = hook(&TZNDBObject::cbAfterCancel);
        plain->AfterOpen = hook(&TZNDBObject::cbAfterOpen);
        plain->AfterScroll = hook(&TZNDBObject::cbAfterScroll);
        plain->OnCalcFields = hook(&TZNDBObject::cbCalcFields);
        return;
    }
    // Without callbacks the object would miss its events silently, so an unknown kind of dataset
    // is refused at once.
    throw Exception(QStringLiteral("Dataset hat keine ZN-Callbacks"));
}

// ---- diagnostics --------------------------------------------------------------------------------------

namespace {

QString XmlFlag(bool on)
{
    return on ? QStringLiteral("X") : QStringLiteral("-");
}

bool IsMainThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    // Without an application object the answer is no, and MsgDebug then shows no box.
    return application && QThread::currentThread() == application->thread();
}

// The error again, of the same kind, with another message.
template <class... TKinds>
struct TRethrow;

// The end of the list: an error of none of the kinds is thrown as a plain Exception.
template <>
struct TRethrow<> {
    [[noreturn]] static void As(const std::exception &, const QString &text) { throw Exception(text); }
};

template <class TKind, class... TRest>
struct TRethrow<TKind, TRest...> {
    // Tries the kinds in the order given and throws the first that fits. A derived kind must stand
    // before its base, or it would come out as the base. Each kind is built from the text alone,
    // so other data in the error is not carried over.
    [[noreturn]] static void As(const std::exception &e, const QString &text)
    {
        if (dynamic_cast<const TKind *>(&e))
            throw TKind(text);
        TRethrow<TRest...>::As(e, text);
    }
};

} // namespace

QString TZNDBObject::MakeXMLObjAtr() const
{
    // The mark stays "-" when no transaction runs or the provider's has no known owner. "Auto" and
    // "X" are the object's own transaction, started automatically or not, and "Provider(...)"
    // names the owner of a shared one.
    QString transaction = QStringLiteral("-");
    if (FOwnTransaction) {
        transaction = FAutoStarted ? QStringLiteral("Auto") : QStringLiteral("X");
    } else if (FProvider->Get_InTransaction()) {
        const QString owner = TransactionOwner(*FProvider);
        if (!owner.isEmpty())
            transaction = QStringLiteral("Provider(") + owner + u')';
    }
    const TDataSetState state = FWorkDataset->State();
    const QString editState = state == TDataSetState::dsEdit     ? QStringLiteral("E")
                              : state == TDataSetState::dsInsert ? QStringLiteral("I")
                                                                 : QStringLiteral("-");
    return QStringList{XMLLogAttribute(QStringLiteral("Name"), ClassName()),
                       XMLLogAttribute(QStringLiteral("ID"), QString::number(FLogID)),
                       XMLLogAttribute(QStringLiteral("PID"), QString::number(FProvider->PID())),
                       XMLLogAttribute(QStringLiteral("TR"), transaction),
                       XMLLogAttribute(QStringLiteral("ST"), editState),
                       XMLLogAttribute(QStringLiteral("AT"), XmlFlag(AutoTransaction)),
                       XMLLogAttribute(QStringLiteral("AL"), XmlFlag(AutoLock)),
                       XMLLogAttribute(QStringLiteral("AR"), XmlFlag(AutoRefresh))}
        .join(u' ');
}

// Writes the log entry in every case; whether a box appears as well is decided at the end.
void TZNDBObject::MsgDebug(const QString &message, bool force) const
{
    const QString active = ZNActiveWindowName();
    QString text = message + QStringLiteral("\r\nObjekt: ") + ClassName() + QStringLiteral("\r\n");
    if (!CreatedBy.isEmpty())
        text += QStringLiteral("Erzeugt von: ") + CreatedBy + QStringLiteral("\r\n");
    if (!active.isEmpty())
        text += QStringLiteral("Aktives Formular: ") + active;
    // The log gets the bare message, since class and window are already in its attributes; the box
    // needs them in the text.
    DGS().LogXML(QStringLiteral("MsgDebug"), MakeXMLObjAtr() + u' ' + XMLLogAttribute(QStringLiteral("Formular"), active),
                 XMLLogText(message));
    // force overrides the switch for debug boxes but not the thread test, because a window may be
    // shown from the main thread only.
    if ((!DGS().dbgNoMsgBox || force) && IsMainThread())
        MsgBox(text);
}

// Only puts the text together; logging and throwing are left to the caller.
QString TZNDBObject::ObjException(const std::exception &e, const QString &prefix) const
{
    QString text = prefix.isEmpty() ? ExceptionMessage(e) : prefix + u' ' + ExceptionMessage(e);
    text += QStringLiteral("\r\nObjekt: ") + ClassName();
    if (!CreatedBy.isEmpty())
        text += QStringLiteral("\r\nErzeugt von: ") + CreatedBy;
    const QString active = ZNActiveWindowName();
    if (!active.isEmpty())
        text += QStringLiteral("\r\nAktives Formular: ") + active;
    return text;
}

// Does not return: each path ends in a throw. Callers can still catch by kind, because just the
// message is extended.
void TZNDBObject::RethrowWithContext(const std::exception &e, const QString &prefix, const QString &statement) const
{
    // A refusal of the user's condition says all in German: the object and
    // the statement go to the diagnosis log, not into the message.
    if (const auto *refusal = dynamic_cast<const EZNReadOnlySelect *>(&e)) {
        // Logged here because the new error no longer carries the prefix and the statement.
        LogException(e, prefix + QStringLiteral("\r\n") + statement);
        throw EZNReadOnlySelect(refusal->Message());
    }
    QString text = ObjException(e, prefix);
    if (!statement.isEmpty())
        text += QStringLiteral("\r\n") + statement;
    RethrowWithMessage(e, text);
}

void TZNDBObject::RethrowWithMessage(const std::exception &e, const QString &text)
{
    // Database errors are handled apart from the list below, since they carry codes that callers
    // may need to decide by.
    if (const auto *database = dynamic_cast<const EDatabaseError *>(&e)) {
        // A new error is built with the longer text and the old details. A property added to
        // EDatabaseError must be copied here too, or it is lost on the way up.
        EDatabaseError error(text, database->IscCode(), database->SqlCode(), database->GdsCodes(),
                             database->ConstraintName());
        error.SetFileProblem(database->FileProblem());
        error.SetAtCommit(database->AtCommit());
        // The server's own words stay unchanged beside the extended message.
        error.SetServerText(database->ServerText());
        throw error;
    }
    TRethrow<EZNReadOnlySelect, EFilterError, EDSChangedException, EZNKeyCollision, EAssertionFailed, EConvertError,
             ERangeError>::As(e, text);
}

void TZNDBObject::LogActive(const QString &name, const QString &content) const
{
    // Tested first, so that the attributes are not put together when this log is off.
    if (DGS().dbgActive)
        DGS().LogXML(name, MakeXMLObjAtr(), XMLLogText(content));
}

void TZNDBObject::LogEdit(const QString &name) const
{
    if (!DGS().dbgDBEdit)
        return;
    // The number is read just when the column exists and the dataset is open; otherwise the entry
    // is written without it.
    const QString lfdnr = FFldLFDNR && FWorkDataset->Active() ? QString::number(FFldLFDNR->AsInteger()) : QString();
    DGS().LogXML(name, MakeXMLObjAtr(), lfdnr.isEmpty() ? QString() : QStringLiteral("Lfdnr: ") + lfdnr);
}

// Logs whatever the debug switches say and neither shows nor throws anything; the callers do that
// themselves afterwards.
void TZNDBObject::LogException(const std::exception &e, const QString &where) const
{
    DGS().LogExceptionEx(e, QStringLiteral("Exception"), MakeXMLObjAtr(),
                         DGS().MakeXML(QStringLiteral("Bemerkung"), QString(), XMLLogText(where)));
}
