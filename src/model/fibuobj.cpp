/*
 * Turns the search fields of the booking lines into query conditions and parameter values. The
 * setters store a value and call MustGenQuery, since a value decides whether its condition is in
 * the SQL at all. PrepareFilterListe then writes the conditions with named placeholders, and
 * PrepareParameter fills those placeholders. Both must test each field in the same way, or a
 * placeholder and its value no longer go together. The document filter is the exception: it is an
 * item in the filter list and holds its own value.
 */
#include "model/fibuobj.h"

#include "db/znfiltervalues.h"
#include "model/filtersource.h"
#include "model/lfdnrfilter.h"
#include "model/rowlookup.h"

namespace {

// The columns (and parameters) of the exact text searches, by index.
const char *const kFibuTextColumns[] = {"BELEG",   "BUCHART",    "BUCHUNGSTEXT", "HABENKTO",
                                        "HABENKTOART", "SOLLKTO", "SOLLKTOART",   "STEUERSATZ"};
// The values index both kFibuTextColumns and FFltTexte, from ftBeleg = 0 to ftSteuersatz = 7. A
// new text search needs its place in the enum, the name table and the array size alike, in the
// same order.
enum TFibuText { ftBeleg, ftBuchart, ftBuchungstext, ftHabenKto, ftHabenKtoArt, ftSollKto, ftSollKtoArt, ftSteuersatz };

} // namespace

void TCustomFibu::InitOnce()
{
    TBaseFibu::InitOnce();
    // The setter for this filter goes through the pointer without a test, so InitOnce must have
    // run before Set_FltAuftragLfdnr is called.
    FFltAuftragLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("AUFTRAGLFDNR"));
}

void TCustomFibu::Init()
{
    TBaseFibu::Init();
    MarkByUser = true;
    if (FFldLFDNR)
        OrderBy({FFldLFDNR}, false, QString());
}

bool TCustomFibu::isAuftrag() const
{
    return Get_ATRART() == QStringLiteral("A");
}

bool TCustomFibu::isBestellung() const
{
    return Get_ATRART() == QStringLiteral("B");
}

// The check runs before the item is touched, so a number that raises leaves the former filter in
// force.
void TCustomFibu::Set_FltAuftragLfdnr(qint64 value) { FFltAuftragLfdnr->Set_Value(CheckedLfdnrFilter(value)); }
void TCustomFibu::Set_FltBeleg(const QString &value) { SetText(ftBeleg, value); }
void TCustomFibu::Set_FltBuchart(const QString &value) { SetText(ftBuchart, value); }
void TCustomFibu::Set_FltBuchungstext(const QString &value) { SetText(ftBuchungstext, value); }
void TCustomFibu::Set_FltHabenKto(const QString &value) { SetText(ftHabenKto, value); }
void TCustomFibu::Set_FltHabenKtoArt(const QString &value) { SetText(ftHabenKtoArt, value); }
void TCustomFibu::Set_FltSollKto(const QString &value) { SetText(ftSollKto, value); }
void TCustomFibu::Set_FltSollKtoArt(const QString &value) { SetText(ftSollKtoArt, value); }
void TCustomFibu::Set_FltSteuersatz(const QString &value) { SetText(ftSteuersatz, value); }

// Index must be a TFibuText value; it is not checked against the array's bounds here.
void TCustomFibu::SetText(int index, const QString &value)
{
    FFltTexte[index] = value;
    MustGenQuery();
}

void TCustomFibu::Set_FltDatumVon(const QDateTime &value)
{
    FFltDatumVon = value;
    MustGenQuery();
}

void TCustomFibu::Set_FltDatumBis(const QDateTime &value)
{
    FFltDatumBis = value;
    MustGenQuery();
}

void TCustomFibu::Set_FltSkontoProzent(const TBcd &value)
{
    FFltSkontoProzent = value;
    MustGenQuery();
}

void TCustomFibu::Set_FltSkontoProzentOn(bool value)
{
    FFltSkontoProzentOn = value;
    MustGenQuery();
}

void TCustomFibu::Set_FltSteuerProzent(const TBcd &value)
{
    FFltSteuerProzent = value;
    MustGenQuery();
}

void TCustomFibu::Set_FltSteuerProzentOn(bool value)
{
    FFltSteuerProzentOn = value;
    MustGenQuery();
}

// The switch makes a search for 0 possible. With the switch off, 2 searches for 2 and 0 means no
// condition; with it on, 0 finds the lines whose SKONTOPROZENT is 0.
bool TCustomFibu::SkontoOn() const
{
    return FFltSkontoProzentOn || !FFltSkontoProzent.IsZero();
}

// Same rule as SkontoOn, for STEUERPROZENT: tax-free lines can be searched for only with the
// switch on.
bool TCustomFibu::SteuerOn() const
{
    return FFltSteuerProzentOn || !FFltSteuerProzent.IsZero();
}

void TCustomFibu::InitFilter()
{
    TBaseFibu::InitFilter();
    for (QString &text : FFltTexte)
        text.clear();
    FFltDatumVon = QDateTime();
    FFltDatumBis = QDateTime();
    FFltSkontoProzent = TBcd();
    FFltSkontoProzentOn = false;
    FFltSteuerProzent = TBcd();
    FFltSteuerProzentOn = false;
}

void TCustomFibu::CopyFilter(const TZNDBObject &source)
{
    // The class check comes first, because it may raise: at this point neither the base class nor
    // this one has taken over anything.
    const TCustomFibu &other = FilterSourceAs<TCustomFibu>(source, *this);
    TBaseFibu::CopyFilter(source);
    std::copy(std::begin(other.FFltTexte), std::end(other.FFltTexte), std::begin(FFltTexte));
    FFltDatumVon = other.FFltDatumVon;
    FFltDatumBis = other.FFltDatumBis;
    FFltSkontoProzent = other.FFltSkontoProzent;
    FFltSkontoProzentOn = other.FFltSkontoProzentOn;
    FFltSteuerProzent = other.FFltSteuerProzent;
    FFltSteuerProzentOn = other.FFltSteuerProzentOn;
    MustGenQuery();
}

void TCustomFibu::PrepareFilterListe()
{
    TBaseFibu::PrepareFilterListe();
    TZNQuerySlave &slave = QuerySlave();
    const QString &fibu = MainTable();
    // The column name serves as parameter name too: BELEG gives "=:BELEG", and PrepareParameter
    // finds the parameter under the same name.
    const auto equal = [&](const QString &column) {
        slave.AddAndTabFilter(fibu, column, QStringLiteral("=:") + column);
    };
    const auto text = [&](TFibuText index) {
        if (!FFltTexte[index].isEmpty())
            equal(QLatin1String(kFibuTextColumns[index]));
    };
    text(ftBeleg);
    text(ftBuchart);
    text(ftBuchungstext);
    // Both bounds apply to DATUM, so they need parameter names of their own instead of the
    // column's. Each bound is included in the range and can be set without the other.
    if (!IsNoFilterDate(FFltDatumBis))
        slave.AddAndTabFilter(fibu, QStringLiteral("DATUM"), QStringLiteral("<=:BISDATUM"));
    if (!IsNoFilterDate(FFltDatumVon))
        slave.AddAndTabFilter(fibu, QStringLiteral("DATUM"), QStringLiteral(">=:VONDATUM"));
    text(ftHabenKto);
    text(ftHabenKtoArt);
    if (SkontoOn())
        equal(QStringLiteral("SKONTOPROZENT"));
    text(ftSollKto);
    text(ftSollKtoArt);
    if (SteuerOn())
        equal(QStringLiteral("STEUERPROZENT"));
    text(ftSteuersatz);
}

void TCustomFibu::PrepareParameter(TParams &params)
{
    TBaseFibu::PrepareParameter(params);
    // Only texts that are not empty have a placeholder in the SQL, so the test here mirrors the
    // one in PrepareFilterListe.
    for (int index = 0; index < int(std::size(FFltTexte)); ++index)
        if (!FFltTexte[index].isEmpty())
            params.ParamByName(QLatin1String(kFibuTextColumns[index])).SetAsString(FFltTexte[index]);
    if (!IsNoFilterDate(FFltDatumBis))
        SetTimeStampParamIfAny(params, QStringLiteral("BISDATUM"), FFltDatumBis);
    if (!IsNoFilterDate(FFltDatumVon))
        SetTimeStampParamIfAny(params, QStringLiteral("VONDATUM"), FFltDatumVon);
    // Exact decimals: the merge must find the line of 19 %, not miss it by a binary fraction.
    if (SkontoOn())
        params.ParamByName(QStringLiteral("SKONTOPROZENT")).SetAsBcd(FFltSkontoProzent);
    if (SteuerOn())
        params.ParamByName(QStringLiteral("STEUERPROZENT")).SetAsBcd(FFltSteuerProzent);
}
