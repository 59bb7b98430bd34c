// Table objects: creation, reset for a new use, the filter inputs and the
// field classes of the subclasses.

#include "db/zndbobject.h"

#include "base/assertion.h"
#include "base/zdstr.h"
#include "db/clientdataset.h"
#include "db/datamodule.h"
#include "db/datasetprovider.h"
#include "db/prgdata.h"
#include "db/sqlsingleds.h"
#include "db/vavoraror.h"
#include "db/zndefaultgenerator.h"
#include "db/znfields.h"
#include "db/znleakpool.h"
#include "db/znprovideribo.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

// The static is built at the first call, and its members are atomic, so objects on several threads
// count without a lock.
TZNDBObjectCounters &ZNDBObjectCounters()
{
    static TZNDBObjectCounters counters;
    return counters;
}

namespace {

// Prefers the provider passed in to the model's own. It is called from the constructor's
// initialiser list, so the choice is checked before a query is requested.
TZNDBProvider &RequireProvider(TZNQuery &model, TZNDBProvider *provider)
{
    TZNDBProvider *result = provider ? provider : model.ZNDBProvider();
    Assert(result, QStringLiteral("Die Abfrage %1 hat keine Datenbankverbindung.").arg(model.Name));
    return *result;
}

} // namespace

// ---- creation ----------------------------------------------------------------------

TZNDBObject::TZNDBObject(TZNQuery &model, TZNDBProvider *provider, TSQLGenerator *generator, bool unidirectional)
    : FModel(model), FProvider(&RequireProvider(model, provider)), FGenerator(generator),
      FThreadMode(provider != nullptr), FUnidirectional(unidirectional), FLogID(DGS().Get_LogID()),
      FObservable(this)
{
    FZNDBQuery = FProvider->GetZNDBQuery(QString(), false);
    // The object writes its rows itself: the native layer only keeps them.
    if (auto *native = dynamic_cast<TZNDBIBOQuery *>(FZNDBQuery.get()))
        native->Query().OnUpdateRecord = [](TDataSet &, TUpdateKind, bool &applied) { applied = true; };

    // Either the wrapper or the model can ask for the cache, but a forward-only object never gets
    // one and works on the wrapper's dataset directly.
    if ((FZNDBQuery->NeedsCache() || model.UseClientDataSet) && !unidirectional) {
        FCacheModule = std::make_unique<TDataModule>();
        const QString providerName = QStringLiteral("prov") + QString::number(FLogID);
        FDataSetProvider = &FCacheModule->Add<TDataSetProvider>(FCacheModule.get(), providerName);
        // The cache is the only reader of the wrapper's rows: read forward
        // from the cursor, the source holds one row, and a packet costs only
        // its own rows instead of the whole result at open.
        FZNDBQuery->Dataset().SetUnidirectional(true);
        FDataSetProvider->SetDataSet(&FZNDBQuery->Dataset());
        FDataSetProvider->SetOptions(FDataSetProvider->Options() | poRetainServerOrder);
        // Reports each record as applied, so the provider sends no statement of its own for a row
        // the object writes itself.
        FDataSetProvider->BeforeUpdateRecord = [](TDataSetProvider &, TDataSet &, TDataSet &, TUpdateKind,
                                                  bool &applied) { applied = true; };
        FClientDataSet = &FCacheModule->Add<TZNClientDataSet>(FCacheModule.get());
        FClientDataSet->SetProviderName(providerName);
        FWorkDataset = FClientDataSet;
    } else {
        FWorkDataset = &FZNDBQuery->Dataset();
        if (unidirectional)
            FWorkDataset->SetUnidirectional(true);
    }

    FQuerySlave = std::make_unique<TZNQuerySlave>();
    FQuerySlave->SetZNDBQuery(FZNDBQuery.get());
    FQuerySlave->SetFieldDataset(FWorkDataset);
    FQuerySlave->SetZNQuery(&FModel);
    FQuerySlave->SetThreadZNDBProvider(FThreadMode ? FProvider : nullptr);
}

// Runs after the constructor because virtual calls made there would not reach the subclass.
// InitOnce needs FMainTable, so the table names are set before it; the default order is read last,
// once the subclass's Init has set it.
void TZNDBObject::AfterConstruction()
{
    CreateFields();
    FQuerySlave->LoadFromQuery();
    // A model without tables leaves both names empty.
    if (!FModel.Tables().IsEmpty()) {
        const TZNQueryTable &main = FModel.Tables()[0];
        FMainTable = main.GetAliasOrTablename();
        FMainTableName = main.TableName;
    }
    // Objects of the main thread draw their numbers from the program's
    // generator; a background thread brings its own on its own connection.
    if (!FThreadMode)
        FGenerator = DefaultLfdnrGenerator();
    LoadDisplayFormat();
    WireDatasetEvents();
    InitOnce();
    Init();
    FDefaultOrderBy = FQuerySlave->OrderByText;
}

TZNDBObject::~TZNDBObject()
{
    // An exception that left the destructor would end the program, so a failed Release is logged
    // and the freeing below still takes place.
    try {
        Release();
    } catch (const std::exception &e) {
        LogException(e, QStringLiteral("In Destroy"));
    }
    FObservable.Clear();
    FSingleDS.reset();
    // The cache reads through the wrapper's dataset: it goes first.
    FClientDataSet = nullptr;
    // Both pointers lead into the cache module without owning anything there, so they are emptied
    // before the module frees their targets.
    FDataSetProvider = nullptr;
    FCacheModule.reset();
    // The builder holds plain pointers to the wrapper and the work dataset, so it goes before the
    // wrapper.
    FQuerySlave.reset();
    FCountQuery.reset();
    FListQuery.reset();
    FZNDBQuery.reset();
    ReleaseLeakPool(this);
}

// While a constructor or destructor of this base runs, typeid sees only the base, so the name is
// then TZNDBObject and not the subclass.
QString TZNDBObject::ClassName() const
{
    const char *mangled = typeid(*this).name();
    int status = 0;
    // The returned buffer comes from malloc and must be released with free, which accepts null. On
    // failure the mangled name is used.
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    // Drops the namespaces: in "db::TAdressen" the last "::" stands at 2, so the text from 4 on
    // remains.
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    return scope >= 0 ? name.mid(scope + 2) : name;
}

// Repeats only the resettable part of the creation; the fields and filter items made earlier are
// kept. Init empties the order and the subclass sets it again, so it is stored afterwards.
void TZNDBObject::InitFromPool()
{
    Init();
    FDefaultOrderBy = FQuerySlave->OrderByText;
}

// ---- field classes ------------------------------------------------------------------

bool TZNDBObject::UsesFloatFields() const
{
    return false; // a double would round money
}

bool TZNDBObject::UsesDateTimeFields() const
{
    return FZNDBQuery->UseDateTimeFields() || PrgData().UseDateTimeField;
}

TField &TZNDBObject::AddDecimalField(const QString &name, int scale, int precision)
{
    return AddField<TZNFmtBcdField>(name, scale, precision);
}

TField &TZNDBObject::AddTimeStampField(const QString &name)
{
    if (UsesDateTimeFields())
        return AddField<TDateTimeField>(name);
    return WorkDataset().AddField(CreateDefaultField({name, TFieldType::ftTimeStamp}));
}

TField &TZNDBObject::AddTimeField(const QString &name)
{
    return WorkDataset().AddField(CreateDefaultField({name, TFieldType::ftTime}));
}

// ---- lifecycle ----------------------------------------------------------------------

void TZNDBObject::InitOnce()
{
    // The list keeps the items and the members only point to them. Init merely clears their
    // values, so adding them there would pile up duplicates with each reuse.
    FFltGEAENDERTVON = FFilterList.Add(FMainTable, QStringLiteral("GEAENDERTVON"), 3,
                                       TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
    // The per-user mark table that models with marks join under the alias MARK.
    FFltMark = FFilterList.AddBool(QStringLiteral("MARK"), QStringLiteral("MARK"), QStringLiteral("MARK"));
}

void TZNDBObject::Init()
{
    // The field belongs to another object, which may not live until the next use.
    FLinkfield = nullptr;
    // A disable call left without its counterpart in the last use ends with this reset.
    FObservableDisabled = 0;
    FObservable.Clear();
    FInOnData = 0;
    FOnDataSuppressed = 0;
    FRefreshingRow = false;
    FDBWriteDisabled = 0;
    ShowHourglass = true;
    CheckRefreshAge = true;
    WarnPostWithoutTransaction = true;
    FQuerySlave->OrderByText.clear();
    FOwnTransaction = false;
    FAutoStarted = false;
    AutoLock = false;
    AutoRefresh = false;
    AutoTransaction = false;
    NoChangeStamp = false;
    // Callbacks of the previous user may refer to a window that is gone.
    OnNewRecord = OnCalcFields = OnData = OnBeforeEdit = OnAfterEdit = OnBeforePost = OnAfterDBWrite = nullptr;
    if (PrgData().PacketRecords > 0)
        EnableFetchDynamic(PrgData().PacketRecords);
    else
        DisableFetchDynamic();
    FSingleDS.reset();
    ++ZNDBObjectCounters().Inits;
    FFilterList.ClearLinkObjValues();
    // Virtual, so filter members of the subclass are reset as well.
    InitFilter();
}

// Calls nest: after two disables, one enable leaves the counter at 1 and observers stay off.
// Stopping at 0 keeps a surplus enable from cancelling a later disable.
void TZNDBObject::EnableObservable()
{
    if (FObservableDisabled > 0)
        --FObservableDisabled;
}

// Counts the same way; DBWriteEnabled holds only at 0.
void TZNDBObject::EnableDBWrite()
{
    if (FDBWriteDisabled > 0)
        --FDBWriteDisabled;
}

// ---- filters ------------------------------------------------------------------------

void TZNDBObject::InitFilter()
{
    FQuerySlave->Set_Filterart(0);
    FFltAngelegtAmBis = QDateTime();
    FFltAngelegtAmVon = QDateTime();
    FFltEmpty = false;
    FFltFilter.clear();
    FFltGeaendertAmBis = QDateTime();
    FFltGeaendertAmVon = QDateTime();
    FFltInvLfdnr = 0;
    FFltLFdnr = 0;
    FFltMaxRows = 0;
    FFltStartRow = 0;
    FFltRowsBehindPage = -1;
    FFltVolltext.clear();
    FFilterList.ClearValues();
    // The members above were written past their setters, so the select is marked for generation
    // here.
    FFilterList.SetChanged(true);
    FOpenedByKey = false;
    FFilterItems.Clear();
    // A free filter switched off in the last use would otherwise ignore conditions added in the
    // next.
    FFilterItems.SetActive(true);
}

// Overrides add their own members. The link field and the order are not copied here; Clone carries
// the order over itself.
void TZNDBObject::CopyFilter(const TZNDBObject &source)
{
    FOpenedByKey = false;
    FQuerySlave->Set_Filterart(source.Get_Filterart());
    FFltLFdnr = source.FFltLFdnr;
    FFltInvLfdnr = source.FFltInvLfdnr;
    FFltEmpty = source.FFltEmpty;
    FFltGeaendertAmVon = source.FFltGeaendertAmVon;
    FFltGeaendertAmBis = source.FFltGeaendertAmBis;
    FFltAngelegtAmVon = source.FFltAngelegtAmVon;
    FFltAngelegtAmBis = source.FFltAngelegtAmBis;
    // Assigned directly, because the setters for size and start would put FFltRowsBehindPage back
    // to -1 and lose a page counted from the end.
    FFltMaxRows = source.FFltMaxRows;
    FFltStartRow = source.FFltStartRow;
    FFltPageRowsFromEnd = source.FFltPageRowsFromEnd;
    FFltRowsBehindPage = source.FFltRowsBehindPage;
    FFltVolltext = source.FFltVolltext;
    FFltFilter = source.FFltFilter;
    FFilterItems = source.FFilterItems;
    FFilterList.SetChanged(true);
    // A failed copy of the list is only reported; the members copied above stay in force.
    if (!FFilterList.CopyFilter(source.FFilterList))
        MsgDebug(QStringLiteral("CopyFilter"), false);
}

// Like the setters below, only stores the value and marks the select, so several changes before an
// open cost one generation.
void TZNDBObject::Set_FltLFdnr(qint64 value)
{
    FFltLFdnr = value;
    MustGenQuery();
}

void TZNDBObject::Set_FltInvLfdnr(qint64 value)
{
    FFltInvLfdnr = value;
    MustGenQuery();
}

void TZNDBObject::Set_FltGeaendertAmVon(const QDateTime &value)
{
    FFltGeaendertAmVon = value;
    MustGenQuery();
}

void TZNDBObject::Set_FltGeaendertAmBis(const QDateTime &value)
{
    FFltGeaendertAmBis = value;
    MustGenQuery();
}

void TZNDBObject::Set_FltAngelegtAmVon(const QDateTime &value)
{
    FFltAngelegtAmVon = value;
    MustGenQuery();
}

void TZNDBObject::Set_FltAngelegtAmBis(const QDateTime &value)
{
    FFltAngelegtAmBis = value;
    MustGenQuery();
}

void TZNDBObject::Set_FltMaxRows(qint64 value)
{
    FFltMaxRows = value;
    FFltRowsBehindPage = -1;
    MustGenQuery();
}

void TZNDBObject::Set_FltStartRow(qint64 value)
{
    FFltStartRow = value;
    // The count behind the page fits one start only: with 95 rows and pages of 10, start 80 has 5
    // rows behind its page and start 90 none.
    FFltRowsBehindPage = -1;
    MustGenQuery();
}

void TZNDBObject::Set_FltFilter(const QString &condition)
{
    FFltFilter = condition;
    MustGenQuery();
}

void TZNDBObject::Set_FltVolltext(const QString &text)
{
    FFltVolltext = text;
    MustGenQuery();
}

void TZNDBObject::Set_FilterItems(const TFilterItems &items)
{
    FFilterItems = items;
    MustGenQuery();
}

int TZNDBObject::Get_Filterart() const
{
    return FQuerySlave->Get_Filterart();
}

void TZNDBObject::Set_Filterart(int kind)
{
    FQuerySlave->Set_Filterart(kind);
    MustGenQuery();
}

// The field is not owned and must exist as long as it is linked; null ends the link.
void TZNDBObject::Set_Linkfield(TField *field)
{
    FLinkfield = field;
    MustGenQuery();
}

void TZNDBObject::Set_FltMark(int value)
{
    // The item exists from InitOnce on, so this cannot be called earlier in the creation.
    FFltMark->Set_Value(quint8(value));
}

bool TZNDBObject::HasRawSQL() const
{
    // Uses the same test as RawSQLConditions: an FFltFilter of blanks is not empty and counts as
    // SQL text.
    return !FFltFilter.isEmpty() || FFilterItems.HasRawSQL();
}

QStringList TZNDBObject::RawSQLConditions() const
{
    QStringList conditions;
    if (!FFltFilter.isEmpty())
        conditions << FFltFilter;
    return conditions + FFilterItems.RawSQL();
}

int TZNDBObject::SetFltBoolean(const QString &text, const QString &yesText, const QString &noText)
{
    // Yes is tested first, so equal yes and no texts give 1. With "Ja" and "Nein", "ja" gives 1,
    // "NEIN" gives 2 and "x" gives 0.
    if (SameText(text, yesText))
        return 1;
    if (SameText(text, noText))
        return 2;
    return 0;
}

// ---- cloning ----------------------------------------------------------------------------

TZNDBObject *TZNDBObject::Clone()
{
    TZNDBObject *copy = CloneObj();
    // Virtual, so the subclass's filter members come along.
    copy->CopyFilter(*this);
    // Only the order in force is taken over; the copy's FDefaultOrderBy stays, and an OrderBy with
    // an empty list returns to that.
    copy->FQuerySlave->OrderByText = FQuerySlave->OrderByText;
    copy->MustGenQuery();
    return copy;
}
