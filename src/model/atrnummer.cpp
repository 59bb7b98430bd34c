/*
 * Finds the number range for a document's side and kind and stores the next free number in the
 * document. Side and kind give a component name, which GetAtrBstCounter resolves through the
 * thread's own counters, else a lookup that was set, else the data module. GenerateAuftragnr then
 * draws and posts until a number is accepted, so it is Post that decides whether a number is free.
 */
#include "model/atrnummer.h"

#include "base/verove.h"
#include "db/field.h"
#include "db/sqlgenerator.h"
#include "model/atrbstobj.h"
#include "model/atrkinds.h"
#include "schema/dmbtkv.h"
#include "schema/schemagenerators.h"

#include <mutex>

namespace {

TAtrBstCounterLookup &AtrNummerLookup()
{
    static TAtrBstCounterLookup lookup;
    return lookup;
}

thread_local TAtrBstThreadCounters *tlAtrBstThreadCounters = nullptr;

// Names the kind for error messages. Without a usable code it joins side and number: "A" with 7
// has an empty code and gives "A7", "A" with 12 has "-" and gives "A12".
QString AtrNummerKind(const QString &art, int auftragart)
{
    const std::optional<QString> code = AtrKurzzeichen(art, auftragart);
    return code && !code->isEmpty() && *code != QStringLiteral("-") ? *code
                                                                      : QStringLiteral("%1%2").arg(art).arg(auftragart);
}

} // namespace

TAtrBstThreadCounters::TAtrBstThreadCounters(TZNDBProvider &provider)
    : FProvider(provider), FOuter(tlAtrBstThreadCounters)
{
    // The thread's former counters wait in FOuter until the destructor puts them back, so nested
    // objects must be destroyed in reverse order.
    tlAtrBstThreadCounters = this;
}

TAtrBstThreadCounters::~TAtrBstThreadCounters()
{
    tlAtrBstThreadCounters = FOuter;
}

TSQLGenerator *TAtrBstThreadCounters::Find(const QString &component)
{
    auto found = FGenerators.find(component);
    if (found != FGenerators.end())
        return found->second.get();
    for (const TSchemaGenerator &declared : SchemaGenerators()) {
        if (declared.Component != component)
            continue;
        auto generator = std::make_unique<TSQLGenerator>();
        ConfigureSchemaGenerator(*generator, declared, &FProvider);
        {
            // A range not yet in the database is created by the first thread
            // to draw from it; the others must find it made.
            static std::mutex creating;
            // The mutex is static because each thread has counters of its own: a member mutex
            // would not keep two threads apart.
            const std::lock_guard<std::mutex> lock(creating);
            generator->PrepareGenerator();
        }
        // The map owns the generator, so the pointer is valid only while these counters live;
        // later calls get the same one without preparing it again.
        return FGenerators.emplace(component, std::move(generator)).first->second.get();
    }
    return nullptr;
}

QString AtrBstCounterComponent(const QString &art, int auftragart)
{
    static const char *const sales[] = {"sgenAtrANNr", "sgenAtrABNr", "sgenAtrLSNr", "sgenAtrRGNr",
                                        "sgenAtrRBNr", "sgenAtrGSNr"};
    static const char *const purchase[] = {"sgenBstBANr", "sgenBstBENr", "sgenBstWENr", "sgenBstSTNr",
                                           "sgenBstSONr"};
    if (art == QStringLiteral("A")) {
        // Kind 9 is settled before the array is used, since sales has six entries and index 8
        // would lie outside it.
        if (auftragart == 9) // the collective invoice is an invoice
            return QStringLiteral("sgenAtrRGNr");
        if (auftragart >= 1 && auftragart <= 6)
            return QLatin1String(sales[auftragart - 1]);
    } else if (art == QStringLiteral("B") && auftragart >= 1 && auftragart <= 5) {
        return QLatin1String(purchase[auftragart - 1]);
    }
    return QString();
}

TSQLGenerator *GetAtrBstCounter(const QString &art, int auftragart)
{
    const QString component = AtrBstCounterComponent(art, auftragart);
    if (component.isEmpty())
        return nullptr;
    // A null from Find is returned as it is; falling back to the data module would use the main
    // thread's connection.
    if (tlAtrBstThreadCounters)
        return tlAtrBstThreadCounters->Find(component);
    if (AtrNummerLookup())
        return AtrNummerLookup()(component);
    return dmBTKV ? dmBTKV->FindGenerator(component) : nullptr;
}

void SetAtrBstCounterLookup(TAtrBstCounterLookup lookup)
{
    AtrNummerLookup() = std::move(lookup);
}

void GenerateAuftragnr(TCustomAtrBst &beleg)
{
    const QString art = beleg.Get_ART();
    const int auftragart = beleg.Get_AUFTRAGART();
    TSQLGenerator *counter = GetAtrBstCounter(art, auftragart);
    if (!counter)
        throw EAtrNummerError(QStringLiteral("Für die Belegart %1 gibt es keinen Nummernkreis.")
                                  .arg(AtrNummerKind(art, auftragart)));
    const int width = beleg.FieldByName(QStringLiteral("AUFTRAGNR")).Size();
    QString nummer;
    for (int versuch = 0; versuch < AtrNummerMaxVersuche; ++versuch) {
        // A number refused as taken leaves the row in edit or insert, so the next pass goes
        // straight on to draw another one.
        if (beleg.State() != TDataSetState::dsEdit && beleg.State() != TDataSetState::dsInsert)
            beleg.Edit();
        nummer = QString::number(counter->GetID());
        beleg.Set_AUFTRAGNR(ToRight(nummer, width));
        try {
            beleg.Post();
        } catch (const EAuftragNrVergeben &) {
            continue; // taken by hand or by another kind of the side: the next one
        }
        beleg.Edit();
        return;
    }
    throw EAtrNummerError(QStringLiteral("Für die Belegart %1 wurde keine freie Nummer gefunden: zuletzt war auch "
                                         "die Nummer %2 bereits vergeben (%3 Versuche).")
                              .arg(AtrNummerKind(art, auftragart), nummer)
                              .arg(AtrNummerMaxVersuche));
}
