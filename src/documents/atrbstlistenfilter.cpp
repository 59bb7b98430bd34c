/*
 * Carries the filter values of the document list between three forms: the plain struct, the
 * conditions on the document object and the name=value lines of a saved filter. Writing and
 * reading use the same names, and dates pass through TagText and TagAusText as day numbers.
 * Reading replaces unusable numbers and dates by neutral values instead of failing. Texts are
 * saved as typed and trimmed only when SetFilter hands them over.
 */
#include "documents/atrbstlistenfilter.h"

#include "base/stringlist.h"
#include "model/atrbstobj.h"

#include <QTime>

namespace {

// Dates are stored as day numbers counted from 30.12.1899; 0 is none.
const QDate kTagNull(1899, 12, 30);

// Example: 1.1.2000 is written as "36526". An invalid date becomes "0", which TagAusText reads
// back as no date.
QString TagText(const QDate &datum) { return datum.isValid() ? QString::number(kTagNull.daysTo(datum)) : QStringLiteral("0"); }

// A day number, also with a fraction in either separator; anything else is none.
QDate TagAusText(const QString &text)
{
    QString wert = text.trimmed();
    wert.replace(u',', u'.');
    bool ok = false;
    const double tage = wert.toDouble(&ok);
    // Day 0 means no date, so the range starts at 1; the upper limit 2958465 is 31.12.9999.
    if (!ok || tage < 1 || tage > 2958465)
        return {};
    // The cast cuts off the time of day: "36526,75" becomes 36526 and thus 1.1.2000.
    return kTagNull.addDays(qint64(tage));
}

// A number outside 0 to hoechstens becomes 0 rather than the nearest limit: a status of "7" reads
// as 0, "alle". For Filterart 0 means "Exakt", so a missing line gives that and not the struct's
// default of 1.
int Zahl(const TStringList &lines, const QString &name, int hoechstens)
{
    bool ok = false;
    const int wert = lines.Values(name).trimmed().toInt(&ok);
    return ok && wert >= 0 && wert <= hoechstens ? wert : 0;
}

QDateTime Anfang(const QDate &tag) { return tag.isValid() ? QDateTime(tag, QTime(0, 0)) : QDateTime(); }
// Together with Anfang this turns a day into its first and last millisecond. With the same day as
// "vom" and "bis", the range covers that whole day. An invalid day gives an invalid time.
QDateTime Ende(const QDate &tag) { return tag.isValid() ? QDateTime(tag, QTime(23, 59, 59, 999)) : QDateTime(); }

} // namespace

void TAtrBstListenFilter::Clear()
{
    // Saved across the assignment of a fresh object, which resets every field, including ones
    // added later.
    const int art = Filterart;
    *this = TAtrBstListenFilter();
    Filterart = art;
}

void TAtrBstListenFilter::SetFilter(TCustomAtrBst &beleg) const
{
    beleg.Set_Filterart(Filterart);
    beleg.Set_FltAuftragnr(Auftragnr.trimmed());
    // One status feeds two separate conditions, and at most one of them is set. Status 4 gives 0
    // here and 2 for FltGebucht, so switching the status also clears the condition set before.
    beleg.Set_FltErledigt(Status == 1 ? 1 : Status == 2 ? 2 : 0);
    beleg.Set_FltGebucht(Status == 3 ? 1 : Status == 4 ? 2 : 0);
    beleg.Set_FltKundennr(Kundennr.trimmed());
    beleg.Set_FltName(Name.trimmed());
    beleg.Set_FltName2(Name2.trimmed());
    beleg.Set_FltDatumVon(Anfang(DatumVon));
    beleg.Set_FltDatumBis(Ende(DatumBis));
    beleg.Set_FltGeaendertAmVon(Anfang(GeaendertAmVon));
    beleg.Set_FltGeaendertAmBis(Ende(GeaendertAmBis));
    beleg.Set_FltSuchbegriff(Suchbegriff.trimmed());
    beleg.Set_FltFreifeld1(Freifeld1.trimmed());
    beleg.Set_FltVolltext(Volltext.trimmed());
    // The positions get the same search text, but only with the box ticked; otherwise the empty
    // text removes an earlier condition.
    beleg.Set_FltVolltextPositionen(VolltextPositionen ? Volltext.trimmed() : QString());
}

void TAtrBstListenFilter::WriteToFilterList(TStringList &lines) const
{
    lines.SetValues(QStringLiteral("Filterart"), QString::number(Filterart));
    lines.SetValues(QStringLiteral("Auftragnr"), Auftragnr);
    lines.SetValues(QStringLiteral("Status"), QString::number(Status));
    lines.SetValues(QStringLiteral("Kundennr"), Kundennr);
    lines.SetValues(QStringLiteral("Name"), Name);
    lines.SetValues(QStringLiteral("Name2"), Name2);
    lines.SetValues(QStringLiteral("DatumVon"), TagText(DatumVon));
    lines.SetValues(QStringLiteral("DatumBis"), TagText(DatumBis));
    lines.SetValues(QStringLiteral("GeaendertAmVon"), TagText(GeaendertAmVon));
    lines.SetValues(QStringLiteral("GeaendertAmBis"), TagText(GeaendertAmBis));
    lines.SetValues(QStringLiteral("Suchbegriff"), Suchbegriff);
    lines.SetValues(QStringLiteral("Freifeld1"), Freifeld1);
    lines.SetValues(QStringLiteral("Volltext"), Volltext);
    lines.SetValues(QStringLiteral("VolltextPositionen"), VolltextPositionen ? QStringLiteral("J") : QStringLiteral("N"));
}

void TAtrBstListenFilter::ReadFromFilterList(const TStringList &lines)
{
    // The limits 3 and 4 are the last indexes of the two combo boxes and must grow with their
    // lists.
    Filterart = Zahl(lines, QStringLiteral("Filterart"), 3);
    Auftragnr = lines.Values(QStringLiteral("Auftragnr"));
    Status = Zahl(lines, QStringLiteral("Status"), 4);
    Kundennr = lines.Values(QStringLiteral("Kundennr"));
    Name = lines.Values(QStringLiteral("Name"));
    Name2 = lines.Values(QStringLiteral("Name2"));
    DatumVon = TagAusText(lines.Values(QStringLiteral("DatumVon")));
    DatumBis = TagAusText(lines.Values(QStringLiteral("DatumBis")));
    GeaendertAmVon = TagAusText(lines.Values(QStringLiteral("GeaendertAmVon")));
    GeaendertAmBis = TagAusText(lines.Values(QStringLiteral("GeaendertAmBis")));
    Suchbegriff = lines.Values(QStringLiteral("Suchbegriff"));
    Freifeld1 = lines.Values(QStringLiteral("Freifeld1"));
    Volltext = lines.Values(QStringLiteral("Volltext"));
    VolltextPositionen = lines.Values(QStringLiteral("VolltextPositionen")) == u"J";
}
