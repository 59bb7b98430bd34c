#include "schema/setupbinobj.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/onerror.h"
#include "base/stringlist.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "base/zndb.h"
#include "db/sqlgenerator.h"
#include "db/zndefaultgenerator.h"
#include "db/znprovider.h"
#include "db/znprovidertransaction.h"
#include "schema/setupsecrets.h"

#include <QMutexLocker>
#include <QScopeGuard>
#include <limits>

namespace {

const QString kSchluessel = QStringLiteral("SCHLUESSEL");
const QString kBin = QStringLiteral("BIN");
const QString kLfdnr = QStringLiteral("LFDNR");

// A write meets another workstation at most this often (its insert of the
// same key, its delete of the row) before the store gives up.
constexpr int kWriteAttempts = 4;

// The cache matches keys without regard to case.
QString Folded(const QString &key)
{
    return AnsiUpperCase(key);
}

} // namespace

TSetupBin::TSetupBin(TZNDBProvider &provider, TSQLGenerator *generator)
    : FProvider(provider), FGenerator(generator), FBenutzerkuerzel(QStringLiteral("SYS"))
{
    PrepareStatements();
}

TSetupBin::~TSetupBin() = default;

QString TSetupBin::Benutzerkuerzel() const
{
    QMutexLocker locker(&FLock);
    return FBenutzerkuerzel;
}

void TSetupBin::Set_Benutzerkuerzel(const QString &kuerzel)
{
    QMutexLocker locker(&FLock);
    FBenutzerkuerzel = kuerzel;
    PrepareStatements();
    ClearCache();
}

void TSetupBin::Open()
{
    QMutexLocker locker(&FLock);
    ClearCache();
}

// The abbreviation goes into the texts as a quoted literal; keys and values
// travel as parameters.
void TSetupBin::PrepareStatements()
{
    const QString kuerzel = QuotedStr(FBenutzerkuerzel, u'\'');
    FSelect = FProvider.GetZNDBQuery(QStringLiteral("select LFDNR,BIN from SETUPBIN where BENUTZERKUERZEL=") + kuerzel
                                     + QStringLiteral(" and SCHLUESSEL=:SCHLUESSEL"));
    FInsert = FProvider.GetZNDBQuery(
        QStringLiteral("insert into SETUPBIN(LFDNR,BENUTZERKUERZEL,SCHLUESSEL,BIN) values (:LFDNR,") + kuerzel
        + QStringLiteral(",:SCHLUESSEL,:BIN)"));
    FUpdate = FProvider.GetZNDBQuery(QStringLiteral("update SETUPBIN set BIN=:BIN where LFDNR=:LFDNR"));
}

void TSetupBin::ClearCache()
{
    FCache.clear();
    FCleared = Now();
}

void TSetupBin::ApplyCacheLifetime()
{
    if (!FCleared.isValid() || FCleared.msecsTo(Now()) >= CacheLifetimeMSecs)
        ClearCache();
}

qint64 TSetupBin::FindSchluessel(const QString &key, bool required)
{
    QMutexLocker locker(&FLock);
    const TSetupBinData *entry = Find(key, required);
    return entry ? entry->Lfdnr : 0;
}

// The key's entry, loaded from the table when the cache does not hold it;
// nullptr when the key has no row (after the defaults, when required).
TSetupBinData *TSetupBin::Find(const QString &key, bool required)
{
    ApplyCacheLifetime();
    TSetupBinData *entry = LookUp(key);
    if (entry == nullptr && required) {
        DefineMissingDefaults();
        entry = LookUp(key);
        if (entry == nullptr)
            ShowMessage(QStringLiteral("Setupdaten: Schlüssel ") + key + QStringLiteral(" nicht gefunden!"));
    }
    return entry;
}

// A new company lacks all the defaults of the scope at once: the keys the
// table holds are read in one go and the missing ones written in one
// transaction (unless the caller's is open), not a look-up and a commit per
// key while the window that asked waits.
void TSetupBin::DefineMissingDefaults()
{
    FPresentKeys = PresentKeys();
    const auto done = qScopeGuard([this] { FPresentKeys.reset(); });
    TZNProviderTransaction transaction(FProvider);
    TOnError forget([this] { ClearCache(); }); // the rows it remembers are gone
    DefineDefaults();
    transaction.Commit();
}

QSet<QString> TSetupBin::PresentKeys()
{
    const std::unique_ptr<TZNDBQuery> query = FProvider.GetZNDBQuery(
        QStringLiteral("select SCHLUESSEL from SETUPBIN where BENUTZERKUERZEL=") + QuotedStr(FBenutzerkuerzel, u'\''));
    TDataSet &rows = query->Dataset();
    rows.Open();
    QSet<QString> keys;
    {
        TOnError close([&rows] { rows.Close(); });
        for (; !rows.Eof(); rows.Next())
            keys.insert(Folded(rows.Fields()[0].AsString()));
    }
    rows.Close();
    return keys;
}

TSetupBinData *TSetupBin::LookUp(const QString &key)
{
    const auto cached = FCache.constFind(Folded(key));
    if (cached != FCache.constEnd())
        return cached->get();
    return Load(key);
}

// Absence is not remembered, so a key another workstation creates is found
// on the next look-up.
TSetupBinData *TSetupBin::Load(const QString &key)
{
    FSelect->Params().ParamByName(kSchluessel).SetAsString(key);
    TDataSet &rows = FSelect->Dataset();
    rows.Open();
    const bool found = !rows.IsEmpty();
    qint64 lfdnr = 0;
    QByteArray bin;
    {
        TOnError close([&rows] { rows.Close(); });
        if (found) {
            lfdnr = rows.FieldByName(kLfdnr).AsLargeInt();
            bin = rows.FieldByName(kBin).AsBytes();
        }
    }
    rows.Close();
    if (!found)
        return nullptr;
    auto entry = std::make_shared<TSetupBinData>(TextOf(key, bin), lfdnr);
    FCache.insert(Folded(key), entry);
    return entry.get();
}

void TSetupBin::Remember(const QString &key, qint64 lfdnr, const QString &text)
{
    FCache.insert(Folded(key), std::make_shared<TSetupBinData>(text, lfdnr));
}

void TSetupBin::Forget(const QString &key)
{
    FCache.remove(Folded(key));
}

void TSetupBin::WriteSchluessel(const QString &key, const QString &text, qint64 lfdnr)
{
    QMutexLocker locker(&FLock);
    const QByteArray bin = StoredForm(key, text);
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (lfdnr == 0) {
            const qint64 number = NewLfdnr();
            if (Insert(number, key, bin)) {
                Remember(key, number, text);
                return;
            }
            // Another workstation created the key meanwhile: write into its row.
            Forget(key);
            lfdnr = FindSchluessel(key, false);
            continue;
        }
        if (Update(lfdnr, bin)) {
            Remember(key, lfdnr, text);
            return;
        }
        // The row is gone (another workstation deleted it): write it anew
        // rather than lose the value.
        Forget(key);
        lfdnr = 0;
    }
    throw Exception(QStringLiteral("Setupdaten: Schlüssel ") + key
                    + QStringLiteral(" konnte nicht gespeichert werden, weil ihn andere Arbeitsplätze "
                                     "gleichzeitig ändern."));
}

// False when the key exists already (unique key of key and abbreviation);
// every other error is passed on.
bool TSetupBin::Insert(qint64 lfdnr, const QString &key, const QByteArray &bin)
{
    FInsert->Params().ParamByName(kLfdnr).SetAsLargeInt(lfdnr);
    FInsert->Params().ParamByName(kSchluessel).SetAsString(key);
    FInsert->Params().ParamByName(kBin).SetAsBlob(bin);
    try {
        FInsert->ExecSQL();
    } catch (const std::exception &e) {
        if (IsUniqueException(e))
            return false;
        throw;
    }
    return true;
}

// False when no row has the number.
bool TSetupBin::Update(qint64 lfdnr, const QByteArray &bin)
{
    FUpdate->Params().ParamByName(kBin).SetAsBlob(bin);
    FUpdate->Params().ParamByName(kLfdnr).SetAsLargeInt(lfdnr);
    return FUpdate->ExecSQL() > 0;
}

qint64 TSetupBin::NewLfdnr()
{
    TSQLGenerator *generator = FGenerator ? FGenerator : DefaultLfdnrGenerator();
    if (generator == nullptr)
        throw Exception(QStringLiteral("Setupdaten: kein Nummerngenerator für neue Schlüssel vorhanden."));
    return generator->GetID();
}

QByteArray TSetupBin::StoredForm(const QString &key, const QString &text) const
{
    return ToAnsi(IsSecretKey(key) ? ScrambleSetupSecret(key, text, std::numeric_limits<int>::max()) : text);
}

QString TSetupBin::TextOf(const QString &key, const QByteArray &bin) const
{
    const QString stored = FromAnsi(bin);
    if (IsSecretKey(key))
        return UnscrambleSetupSecret(stored);
    return stored;
}

bool TSetupBin::IsSecretKey(const QString &) const
{
    return false;
}

QString TSetupBin::ReadString(const QString &key)
{
    QMutexLocker locker(&FLock);
    const TSetupBinData *entry = Find(key, true);
    return entry ? entry->Text : QString();
}

QString TSetupBin::ReadStringDef(const QString &key, const QString &defaultText)
{
    QMutexLocker locker(&FLock);
    const TSetupBinData *entry = Find(key, false);
    return entry ? entry->Text : defaultText;
}

void TSetupBin::ReadStrings(const QString &key, TStringList &list)
{
    list.SetCommaText(ReadString(key));
}

void TSetupBin::ReadStringsDef(const QString &key, TStringList &list)
{
    list.SetCommaText(ReadStringDef(key, QString()));
}

void TSetupBin::WriteString(const QString &key, const QString &text)
{
    QMutexLocker locker(&FLock);
    WriteSchluessel(key, text, FindSchluessel(key, false));
}

void TSetupBin::WriteStrings(const QString &key, const TStringList &list)
{
    WriteString(key, list.CommaText());
}

void TSetupBin::LSSL(bool load, const QString &key, TStringList &list)
{
    if (load)
        ReadStrings(key, list);
    else
        WriteStrings(key, list);
}

void TSetupBin::ws(const QString &key, const QString &value)
{
    QMutexLocker locker(&FLock);
    if (FPresentKeys) {
        if (!FPresentKeys->contains(Folded(key))) {
            WriteSchluessel(key, value, 0);
            FPresentKeys->insert(Folded(key));
        }
        return;
    }
    if (FindSchluessel(key, false) == 0)
        WriteSchluessel(key, value, 0);
}

void TSetupBin::DefineDefaults()
{
}
