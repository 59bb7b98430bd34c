/*
 * Does the arithmetic of dunning interest and tax, and checks an address's tax setting against its
 * country. The dunning functions work on their arguments alone, while the net and gross
 * conversions share one factor built from the tax-rate object. The tax check reads the address's
 * current row, picks at most one of four questions from country, VAT number and setting, and shows
 * it in a message box. It returns the agreed setting and leaves storing it to the caller.
 */
#include "model/prglib.h"

#include "base/exceptions.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "model/stsatzobj.h"
#include "schema/landart.h"

#include <QTimeZone>
#include <limits>

int MahnZinsTage(const QDateTime &datum, const QDateTime &frueher)
{
    // Counted on the calendar and the clock, as printed, not in elapsed
    // time: a clock change between the two dates (a day of 23 or 25 hours)
    // neither loses nor adds a day.
    const QDateTime earlier =
        frueher.timeSpec() == datum.timeSpec() ? frueher : frueher.toTimeZone(datum.timeZone());
    // Counts midnights passed, which can be one more than the whole days; the clock comparison
    // below corrects that. A null date on either side gives 0, as Qt counts no days or
    // milliseconds from or to an invalid value.
    qint64 days = earlier.date().daysTo(datum.date());
    const int clock = earlier.time().msecsTo(datum.time()); // less than one day either way
    // Takes back a day that is not yet complete, toward zero in both directions: 30 March 10:00 to
    // 1 April 08:00 counts 2, the clock is two hours short, so 1 remains. With the dates swapped,
    // -2 becomes -1. A count of 0 stays 0.
    if (days > 0 && clock < 0)
        --days;
    else if (days < 0 && clock > 0)
        ++days;
    // Must come before the cast, which would otherwise cut a larger count down to a wrong number.
    if (days > std::numeric_limits<int>::max() || days < std::numeric_limits<int>::min())
        throw ERangeError(QStringLiteral("Der Abstand von %1 Tagen ist zu groß.").arg(days));
    return int(days);
}

TBcd MahnZinsBetrag(const TBcd &betrag, int tage, const TBcd &zinssatz)
{
    // 1000 at 5 percent for 73 days runs 0.05, 50, about 0.136986, about 10. The division by 365
    // rarely comes out even, so another order of steps can change the last digits.
    TBcd q = zinssatz / TBcd(100);
    q = betrag * q;
    q = q / TBcd(365);
    return q * TBcd(tage);
}

namespace {

// 1 + rate / 100 of the key at the moment.
TBcd PrgLibSteuerFaktor(const QString &steuersatz, const QDateTime &datum)
{
    // A rate of 19 gives 1.19. Netto divides by this factor and Brutto multiplies by it, so both
    // must use the same key and moment to undo each other.
    return TBcd(1) + DefaultStSatz().Bcd_GetSteuerProz(steuersatz, datum) / TBcd(100);
}

} // namespace

TBcd Netto(const TBcd &brutto, const QString &steuersatz, const QDateTime &datum)
{
    return brutto / PrgLibSteuerFaktor(steuersatz, datum);
}

TBcd Brutto(const TBcd &netto, const QString &steuersatz, const QDateTime &datum)
{
    return netto * PrgLibSteuerFaktor(steuersatz, datum);
}

namespace {

// The values index the rows of kSteuerFragen, so both must keep the same order.
enum TSteuerFrage { fInlandOhne, fAuslandMit, fEUMitUStId, fEUOhneUStId };

// {customer text, supplier text} of each question; %1 the address's name.
const char *const kSteuerFragen[4][2] = {
    {"Bei dem Kunden %1 handelt es sich um eine inländische Adresse. Der Kunde ist also steuerpflichtig.\r\n"
     "Sie haben in den Kundenstammdaten jedoch als Besteuerung \"ohne\" gewählt.\r\n\r\n"
     "Soll die Besteuerung automatisch korrigiert werden?",
     "Bei dem Lieferanten %1 handelt es sich um eine inländische Adresse. Der Lieferant ist also steuerpflichtig.\r\n"
     "Sie haben in den Lieferantenstammdaten jedoch als Besteuerung \"ohne\" gewählt.\r\n\r\n"
     "Soll die Besteuerung automatisch korrigiert werden?"},
    {"Bei dem Auslands-Kunden %1 handelt es sich NICHT um ein Mitglied der Europäischen Währungsunion. Der Kunde ist "
     "also nicht steuerpflichtig.\r\nSie haben in den Kundenstammdaten jedoch eine Besteuerung aktiviert.\r\n\r\n"
     "Soll die Besteuerung automatisch korrigiert werden?",
     "Bei dem Auslands-Lieferanten %1 handelt es sich NICHT um ein Mitglied der Europäischen Währungsunion. Der "
     "Lieferant ist also nicht steuerpflichtig.\r\nSie haben in den Lieferantenstammdaten jedoch eine Besteuerung "
     "aktiviert.\r\n\r\nSoll die Besteuerung automatisch korrigiert werden?"},
    {"Bei dem Auslands-Kunden %1 handelt es sich um ein Mitglied der Europäischen Währungsunion MIT USt.IdNr. Der "
     "Kunde ist also nicht steuerpflichtig.\r\nSie haben in den Kundenstammdaten aber eine Besteuerung aktiviert."
     "\r\n\r\nSoll die Besteuerung automatisch korrigiert werden?",
     "Bei dem Auslands-Lieferanten %1 handelt es sich um ein Mitglied der Europäischen Währungsunion MIT USt.IdNr. "
     "Der Lieferant ist also nicht steuerpflichtig.\r\nSie haben in den Lieferantenstammdaten aber eine Besteuerung "
     "aktiviert.\r\n\r\nSoll die Besteuerung automatisch korrigiert werden?"},
    {"Bei dem Auslands-Kunden %1 handelt es sicht um ein Mitglied der Europäischen Währungsuntion OHNE USt.IdNr. "
     "Der Kunde ist also steuerpflichtig.\r\nSie haben in den Kundenstammdaten jedoch KEINE Besteuerung aktiviert."
     "\r\n\r\nSoll die Besteuerung automatisch korrigiert werden?",
     "Bei dem Auslands-Lieferanten %1 handelt es sicht um ein Mitglied der Europäischen Währungsuntion OHNE "
     "USt.IdNr. Der Lieferant ist also steuerpflichtig.\r\nSie haben in den Lieferantenstammdaten jedoch KEINE "
     "Besteuerung aktiviert.\r\n\r\nSoll die Besteuerung automatisch korrigiert werden?"},
};

// A column the object lacks reads as empty: without USTIDNR the address counts as having no VAT
// number, and without STEUERINKL as taxed.
QString SteuerColumn(const TZNDBObject &adresse, const char *name)
{
    const TField *field = adresse.FindField(QLatin1String(name));
    return field ? field->AsString() : QString();
}

// The setting when the user agrees, else empty.
QString AskSteuer(TSteuerFrage frage, const QString &kind, const QString &name, const QString &setting)
{
    const QString text = QString::fromUtf8(kSteuerFragen[frage][kind == u"K" ? 0 : 1]).arg(name);
    // Any answer but yes returns empty, so the caller cannot tell a refusal from a setting that
    // already fits.
    return MsgBox(nullptr, text, QStringLiteral("Besteuerung"), MB_YESNO | MB_ICONQUESTION) == mrYes ? setting
                                                                                                       : QString();
}

} // namespace

QString PruefeKunSteuerEinst(const TZNDBObject &adresse, const QString &kind)
{
    const QString name = SteuerColumn(adresse, "NAME");
    // Only "0" means untaxed; "J", "N" and an empty setting all count as taxed below.
    const bool ohne = SteuerColumn(adresse, "STEUERINKL") == u"0";
    const QString art = LandArtBySetup(SteuerColumn(adresse, "LAND"));
    if (art == u"I")
        return ohne ? AskSteuer(fInlandOhne, kind, name, QStringLiteral("N")) : QString();
    // Whatever is neither "I" nor "E" is handled as outside the EU list. Past this line the
    // address is inside it, and the VAT number decides: with one, a setting of "J" leads to the
    // question fEUMitUStId and, on yes, to "0".
    if (art != u"E")
        return ohne ? QString() : AskSteuer(fAuslandMit, kind, name, QStringLiteral("0"));
    if (!SteuerColumn(adresse, "USTIDNR").isEmpty())
        return ohne ? QString() : AskSteuer(fEUMitUStId, kind, name, QStringLiteral("0"));
    return ohne ? AskSteuer(fEUOhneUStId, kind, name, QStringLiteral("N")) : QString();
}
