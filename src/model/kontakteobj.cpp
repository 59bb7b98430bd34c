/*
 * Narrows the contact rows by two kinds of filter: column filters kept as items in the filter
 * list, and a master address, date bounds and duration bounds kept in plain fields. The setters of
 * the plain fields call MustGenQuery; PrepareFilterListe then adds a condition for each one that
 * is set, and PrepareParameter fills the parameter of the same name. Both must test the same
 * state, or a condition would lack its value. The remaining callbacks give a new row its defaults
 * and work out the name to show.
 */
#include "model/kontakteobj.h"

#include "base/formatsettings.h"
#include "base/zdstr.h"
#include "db/prgdata.h"
#include "model/modelclock.h"
#include "model/rowlookup.h"
#include "schema/btobjmodell.h"

namespace {

// Used for the condition and for its value, so the two cannot drift apart in spelling.
const QString kKontakteParamLink = QStringLiteral("LINKADRESSENLFDNR");

} // namespace

void TCustomKontakte::InitOnce()
{
    TBaseKontakte::InitOnce();
    TZNQueryFilterList &list = FilterList();
    const QString adr = QStringLiteral("ADR");
    // The length comes from the column's metadata. The upper-case options for column and value go
    // together: with only one of them, mixed-case text would not match.
    auto text = [&](const QString &alias, const QString &table, const char *column) {
        return list.Add(alias, QLatin1String(column), MetaFieldSize(table, QLatin1String(column)),
                        TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
    };
    const QString adressen = QStringLiteral("ADRESSEN");
    const QString kontakte = QStringLiteral("KONTAKTE");
    FFltAdressenLfdnr = list.AddInt(MainTable(), QStringLiteral("ADRESSENLFDNR"));
    FFltAdrName = text(adr, adressen, "NAME");
    FFltAdrName2 = text(adr, adressen, "NAME2");
    FFltAdrSuchbegriff = text(adr, adressen, "SUCHBEGRIFF");
    FFltAnlass = text(MainTable(), kontakte, "ANLASS");
    // ART does not go through the lambda above and gets no upper-case options.
    FFltArt = list.AddSimple(MainTable(), QStringLiteral("ART"), MetaFieldSize(kontakte, QStringLiteral("ART")));
    FFltEingangAusgang = text(MainTable(), kontakte, "EINGANGAUSGANG");
    FFltErledigt = list.AddBool(MainTable(), QStringLiteral("ERLEDIGT"));
    FFltMitarbeiter = text(MainTable(), kontakte, "MITARBEITER");
    FFltPrioritaet = list.AddInt(MainTable(), QStringLiteral("PRIORITAET"));
}

void TCustomKontakte::Init()
{
    TBaseKontakte::Init();
    MarkByUser = true;
    // Clears the link, so Set_LinkAdressen has to be called after Init.
    FLinkAdressen = nullptr;
}

void TCustomKontakte::InitFilter()
{
    TBaseKontakte::InitFilter();
    FDatumVon = FDatumBis = QDateTime();
    // The unset mark is -1 because 0 is a valid bound.
    FDauerVon = FDauerBis = -1;
}

void TCustomKontakte::CopyFilter(const TZNDBObject &source)
{
    TBaseKontakte::CopyFilter(source);
    // The base class does not know these four fields, so they are copied by hand. A source of
    // another class leaves them as they are, and the master link is not taken over from any
    // source.
    if (const auto *other = dynamic_cast<const TCustomKontakte *>(&source)) {
        FDatumVon = other->FDatumVon;
        FDatumBis = other->FDatumBis;
        FDauerVon = other->FDauerVon;
        FDauerBis = other->FDauerBis;
    }
}

void TCustomKontakte::LoadDisplayFormat()
{
    TBaseKontakte::LoadDisplayFormat();
    // Lists show the contact's time as well.
    if (FFldDATUM)
        FFldDATUM->SetDisplayFormat(FormatSettings().ShortDateFormat + QStringLiteral(" hh:mm"));
}

void TCustomKontakte::Set_LinkAdressen(TCustomAdressen *adressen)
{
    // Only the pointer is kept, so the address object must live as long as the link is set.
    FLinkAdressen = adressen;
    MustGenQuery();
}

void TCustomKontakte::Set_FltAdressenLfdnr(qint64 adressenLfdnr) { FFltAdressenLfdnr->Set_Value(adressenLfdnr); }
qint64 TCustomKontakte::Get_FltAdressenLfdnr() const { return FFltAdressenLfdnr->Value(); }
void TCustomKontakte::Set_FltAdrName(const QString &value) { FFltAdrName->Set_Value(value); }
void TCustomKontakte::Set_FltAdrName2(const QString &value) { FFltAdrName2->Set_Value(value); }
void TCustomKontakte::Set_FltAdrSuchbegriff(const QString &value) { FFltAdrSuchbegriff->Set_Value(value); }
void TCustomKontakte::Set_FltAnlass(const QString &value) { FFltAnlass->Set_Value(value); }
void TCustomKontakte::Set_FltArt(const QString &value) { FFltArt->Set_Value(value); }
void TCustomKontakte::Set_FltEingangAusgang(const QString &value) { FFltEingangAusgang->Set_Value(value); }
// The narrowing keeps the low eight bits: 256 would arrive as 0, that is, as "any".
void TCustomKontakte::Set_FltErledigt(int value) { FFltErledigt->Set_Value(quint8(value)); }
void TCustomKontakte::Set_FltMitarbeiter(const QString &value) { FFltMitarbeiter->Set_Value(value); }
void TCustomKontakte::Set_FltPrioritaet(int value) { FFltPrioritaet->Set_Value(value); }

void TCustomKontakte::Set_FltDatumVon(const QDateTime &value)
{
    // The bound is no item of the filter list, so the setter itself has to ask for a new query;
    // otherwise the old conditions would stay in use.
    FDatumVon = value;
    MustGenQuery();
}

void TCustomKontakte::Set_FltDatumBis(const QDateTime &value)
{
    FDatumBis = value;
    MustGenQuery();
}

void TCustomKontakte::Set_FltDauerVon(const TBcd &value)
{
    FDauerVon = value;
    MustGenQuery();
}

void TCustomKontakte::Set_FltDauerBis(const TBcd &value)
{
    FDauerBis = value;
    MustGenQuery();
}

void TCustomKontakte::cbOnNewRecord()
{
    TBaseKontakte::cbOnNewRecord();
    // A field pointer can be null, so each default is written only when its field is there.
    if (FFldDATUM)
        Set_DATUM(ModelNow());
    if (FFldMITARBEITER)
        Set_MITARBEITER(PrgData().BenutzerKuerzel);
    if (FFldERLEDIGT)
        Set_ERLEDIGT(false);
    if (FFldPRIORITAET)
        Set_PRIORITAET(2);
    if (FFldMARK)
        Set_MARK(false);
}

void TCustomKontakte::cbCalcFields()
{
    TBaseKontakte::cbCalcFields();
    // Trimming makes a name of blanks count as missing: with "  " and the address name "ABC", the
    // row shows "ABC".
    const QString name = FFldNAME ? Trim(Get_NAME()) : QString();
    Set_clcNAME(name.isEmpty() && FFldADRNAME ? Get_ADRNAME() : name);
}

void TCustomKontakte::PrepareFilterListe()
{
    TBaseKontakte::PrepareFilterListe();
    TZNQuerySlave &slave = QuerySlave();
    const QString t = MainTable();
    if (FLinkAdressen)
        slave.AddFilter(t, QStringLiteral("ADRESSENLFDNR"), kKontakteParamLink);
    // Both bounds are inclusive and independent of each other. They compare the time too: an upper
    // bound at 00:00 leaves out a contact at 09:15 of the same day.
    if (FDatumBis.isValid())
        slave.AddAndTabFilter(t, QStringLiteral("DATUM"), QStringLiteral("<=:BISDATUM"));
    if (FDatumVon.isValid())
        slave.AddAndTabFilter(t, QStringLiteral("DATUM"), QStringLiteral(">=:VONDATUM"));
    // The sign alone decides: -1 adds nothing, while 0 and 30 as bounds keep durations from 0 to
    // 30 inclusive.
    if (FDauerBis.Sign() >= 0)
        slave.AddAndTabFilter(t, QStringLiteral("DAUER"), QStringLiteral("<=:BISDAUER"));
    if (FDauerVon.Sign() >= 0)
        slave.AddAndTabFilter(t, QStringLiteral("DAUER"), QStringLiteral(">=:VONDAUER"));
}

void TCustomKontakte::PrepareParameter(TParams &params)
{
    TBaseKontakte::PrepareParameter(params);
    // The master's number is fetched here and not in the setter, so the link follows the master to
    // its current address.
    if (FLinkAdressen)
        SetParamIfAny(params, kKontakteParamLink, MasterLfdnr(FLinkAdressen));
    if (FDatumBis.isValid())
        SetTimeStampParamIfAny(params, QStringLiteral("BISDATUM"), FDatumBis);
    if (FDatumVon.isValid())
        SetTimeStampParamIfAny(params, QStringLiteral("VONDATUM"), FDatumVon);
    if (FDauerBis.Sign() >= 0)
        SetParamIfAny(params, QStringLiteral("BISDAUER"), QVariant::fromValue(FDauerBis));
    if (FDauerVon.Sign() >= 0)
        SetParamIfAny(params, QStringLiteral("VONDAUER"), QVariant::fromValue(FDauerVon));
}
