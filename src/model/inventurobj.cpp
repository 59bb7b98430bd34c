/*
 * Searches, completes and posts the rows of a stock-taking. Text, number and booked filters are
 * items created in InitOnce, while the three date filters are plain members that the overrides
 * reset, copy, turn into conditions and bind. The reference date of the filter also flows into new
 * rows through cbOnNewRecord, and DoBeforePost refuses a row that still has none. Difference and
 * goods value are derived from the row's quantities and prices in cbCalcFields.
 */
#include "model/inventurobj.h"

#include "base/verove.h"
#include "db/prgdata.h"
#include "model/articleerrors.h"
#include "model/modelclock.h"
#include "model/warenwert.h"
#include "schema/btobjmodell.h"

#include <QTime>

namespace {

int InventurColumnSize(const char *table, const char *column)
{
    return MetaFieldSize(QLatin1String(table), QLatin1String(column));
}

// Day zero of the day-number calendar stands for an empty date, just like an invalid value.
// Setters and posting both test through this function, so neither takes day zero for a real date.
bool InventurIsSetDate(const QDateTime &value)
{
    return value.isValid() && value.date() != QDate(1899, 12, 30);
}

QDateTime InventurStartOfDay(const QDateTime &value)
{
    return QDateTime(value.date(), QTime(0, 0));
}

void InventurSetTimeStamp(TParams &params, const QString &name, const QDateTime &value)
{
    TParam &param = params.ParamByName(name);
    param.SetDataType(TFieldType::ftTimeStamp);
    param.SetAsDateTime(value);
}

} // namespace

// ---- search ------------------------------------------------------------------------------------

void TCustomInventur::InitOnce()
{
    TBaseInventur::InitOnce();
    TZNQueryFilterList &items = FilterList();
    const QString table = MainTable();
    const int upper = TZNQueryFilterStringItem::cwUpper;
    const int valueUpper = TZNQueryFilterStringItem::vpUpper;
    FFltArtikelLfdnr = items.AddInt(table, QStringLiteral("ARTIKELLFDNR"));
    // Only the entered value is trimmed and upper-cased here; the column is compared as stored, so
    // a match relies on SUCHARTIKELNR being kept in upper case. The other text filters convert
    // both sides and do not trim.
    FFltArtikelnr = items.Add(QStringLiteral("ART"), QStringLiteral("SUCHARTIKELNR"), InventurColumnSize("ARTIKEL", "SUCHARTIKELNR"),
                              TZNQueryFilterStringItem::cwNone, TZNQueryFilterStringItem::vpTrimUpper,
                              QStringLiteral("ARTIKELNR"));
    FFltBezeichnung = items.Add(QStringLiteral("ART"), QStringLiteral("BEZEICHNUNG"), InventurColumnSize("ARTIKEL", "BEZEICHNUNG"),
                                upper, valueUpper);
    FFltEAN = items.Add(QStringLiteral("ART"), QStringLiteral("EAN"), InventurColumnSize("ARTIKEL", "EAN"), upper, valueUpper);
    FFltErfasstVon = items.Add(table, QStringLiteral("ERFASSTVON"), InventurColumnSize("INVENTUR", "ERFASSTVON"), upper, valueUpper);
    FFltGebucht = items.AddBool(table, QStringLiteral("GEBUCHT"));
    FFltGruppe = items.Add(QStringLiteral("AGRP"), QStringLiteral("GRUPPE"), InventurColumnSize("ARTGRUP", "GRUPPE"), upper, valueUpper);
    FFltLager = items.Add(QStringLiteral("LGR"), QStringLiteral("LAGER"), InventurColumnSize("LAGER", "LAGER"), upper, valueUpper);
    FFltLagerLfdnr = items.AddInt(table, QStringLiteral("LAGERLFDNR"));
}

// An unset date is stored as a null QDateTime, so later code needs only isValid(). The time of day
// is kept here and dropped when the parameters are bound.
void TCustomInventur::Set_FltStichtag(const QDateTime &stichtag)
{
    FFltStichtag = InventurIsSetDate(stichtag) ? stichtag : QDateTime();
    MustGenQuery();
}

void TCustomInventur::Set_FltZaehldatumVon(const QDateTime &von)
{
    FFltZaehldatumVon = InventurIsSetDate(von) ? von : QDateTime();
    MustGenQuery();
}

void TCustomInventur::Set_FltZaehldatumBis(const QDateTime &bis)
{
    FFltZaehldatumBis = InventurIsSetDate(bis) ? bis : QDateTime();
    MustGenQuery();
}

void TCustomInventur::Set_FltArtikelLfdnr(qint64 lfdnr) { FFltArtikelLfdnr->Set_Value(lfdnr); }
void TCustomInventur::Set_FltLagerLfdnr(qint64 lfdnr) { FFltLagerLfdnr->Set_Value(lfdnr); }
void TCustomInventur::Set_FltArtikelnr(const QString &value) { FFltArtikelnr->Set_Value(value); }
void TCustomInventur::Set_FltBezeichnung(const QString &value) { FFltBezeichnung->Set_Value(value); }
void TCustomInventur::Set_FltEAN(const QString &value) { FFltEAN->Set_Value(value); }
void TCustomInventur::Set_FltGruppe(const QString &value) { FFltGruppe->Set_Value(value); }
void TCustomInventur::Set_FltLager(const QString &value) { FFltLager->Set_Value(value); }
void TCustomInventur::Set_FltErfasstVon(const QString &value) { FFltErfasstVon->Set_Value(value); }
void TCustomInventur::Set_FltGebucht(int value) { FFltGebucht->Set_Value(quint8(value)); }

void TCustomInventur::InitFilter()
{
    TBaseInventur::InitFilter();
    FFltStichtag = FFltZaehldatumVon = FFltZaehldatumBis = QDateTime();
}

void TCustomInventur::CopyFilter(const TZNDBObject &source)
{
    // Checked before the base copies, so a source of the wrong class leaves this object's filter
    // as it was.
    const auto &inventur = FilterSourceOf<TCustomInventur>(*this, source);
    TBaseInventur::CopyFilter(source);
    FFltStichtag = inventur.FFltStichtag;
    FFltZaehldatumVon = inventur.FFltZaehldatumVon;
    FFltZaehldatumBis = inventur.FFltZaehldatumBis;
}

void TCustomInventur::PrepareFilterListe()
{
    TBaseInventur::PrepareFilterListe();
    TZNQuerySlave &slave = QuerySlave();
    // A whole day is a range of two conditions, because a plain equality would miss rows whose
    // STICHTAG carries a time. Each parameter named here is bound in PrepareParameter under the
    // same isValid() test; the two methods must change together.
    if (FFltStichtag.isValid()) {
        slave.AddAndTabFilter(MainTable(), QStringLiteral("STICHTAG"), QStringLiteral(">=:VONSTICHTAG"));
        slave.AddAndTabFilter(MainTable(), QStringLiteral("STICHTAG"), QStringLiteral("<=:BISSTICHTAG"));
    }
    if (FFltZaehldatumBis.isValid())
        slave.AddAndTabFilter(MainTable(), QStringLiteral("ZAEHLDATUM"), QStringLiteral("<=:BISZAEHLDATUM"));
    if (FFltZaehldatumVon.isValid())
        slave.AddAndTabFilter(MainTable(), QStringLiteral("ZAEHLDATUM"), QStringLiteral(">=:VONZAEHLDATUM"));
}

void TCustomInventur::PrepareParameter(TParams &params)
{
    TBaseInventur::PrepareParameter(params);
    if (FFltStichtag.isValid()) {
        // A filter set to 10:30 still starts at 00:00 of that day and runs to its end. The
        // counting bounds below are bound with their time unchanged.
        InventurSetTimeStamp(params, QStringLiteral("VONSTICHTAG"), InventurStartOfDay(FFltStichtag));
        InventurSetTimeStamp(params, QStringLiteral("BISSTICHTAG"), FltEndOfTheDay(FFltStichtag));
    }
    if (FFltZaehldatumBis.isValid())
        InventurSetTimeStamp(params, QStringLiteral("BISZAEHLDATUM"), FFltZaehldatumBis);
    if (FFltZaehldatumVon.isValid())
        InventurSetTimeStamp(params, QStringLiteral("VONZAEHLDATUM"), FFltZaehldatumVon);
}

// ---- rows ------------------------------------------------------------------------------------------

void TCustomInventur::cbOnNewRecord()
{
    TBaseInventur::cbOnNewRecord();
    // Without a reference date in the filter the new row starts with a null one, which the caller
    // must fill before posting.
    Set_STICHTAG(FFltStichtag.isValid() ? InventurStartOfDay(FFltStichtag) : QDateTime());
    Set_GEBUCHT(false);
}

void TCustomInventur::DoBeforePost()
{
    TBaseInventur::DoBeforePost();
    // The reference date is part of the row's key: a row without one
    // belongs to no stock-taking.
    if (!InventurIsSetDate(Get_STICHTAG()))
        throw EMissingValue(QStringLiteral("Bitte geben Sie den Stichtag der Inventur an."));
    // Only empty fields are stamped, so a later post keeps the first user and time, and values set
    // by the caller, such as those of an imported file, survive.
    if (Get_ERFASSTVON().isEmpty())
        Set_ERFASSTVON(PrgData().BenutzerKuerzel);
    if (!InventurIsSetDate(Get_ERFASSTAM()))
        Set_ERFASSTAM(ModelNow());
}

void TCustomInventur::cbCalcFields()
{
    TBaseInventur::cbCalcFields();
    // The counted quantity is read once for both results. Counted 7 against expected 10 gives a
    // difference of -3; a counted 0 is a real count and gives -10.
    const TBcd gezaehlt = Get_BCD_BESTANDINVENTUR();
    // A row not yet counted has no difference to show.
    if (FieldByName(QStringLiteral("BESTANDINVENTUR")).IsNull())
        FieldByName(QStringLiteral("clcDIFFERENZ")).Clear();
    else
        Set_BCD_clcDIFFERENZ(gezaehlt - Get_BCD_BESTANDSOLL());
    Set_BCD_clcWARENWERT(
        Warenwert(gezaehlt, {Get_BCD_ARTEKMITTEL(), Get_BCD_ARTEKPREIS(), Get_BCD_ARTPREISEINHEIT()}, DivPreiseinheit));
}

void TCustomInventur::Post()
{
    // The text names the day of the row being posted and belongs to the key INVENTUR_UK. That name
    // has to match the one in the database, or the duplicate is not recognised as this case.
    WriteOrRaiseDuplicate([this] { TBaseInventur::Post(); }, QStringLiteral("INVENTUR_UK"), [this] {
        return QStringLiteral("Für den Stichtag %1 gibt es in diesem Lager bereits eine Inventurzeile dieses "
                              "Artikels.")
            .arg(Get_STICHTAG().date().toString(QStringLiteral("dd.MM.yyyy")));
    });
}
