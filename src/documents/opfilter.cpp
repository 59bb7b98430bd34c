/*
 * Carries the filter panel's texts between the saved list, the open-item object's filters and the
 * edits that are tidied when left. Write and Read go through one table of text fields, so both use
 * the same keys. Apply turns the texts into typed values and takes the current time from its
 * caller. The last function fills the filter tree with fixed entries whose settings texts use the
 * keys of Write.
 */
#include "documents/opfilter.h"

#include "base/stringlist.h"
#include "base/verove.h"
#include "base/znbcd.h"
#include "forms/filtertreevorgaben.h"
#include "forms/znfiltertree.h"
#include "model/btobj.h"

#include <QRegularExpression>

namespace {

struct TTextFeld {
    const char *Name;
    QString TOPFilter::*Feld;
};

// The names are the keys in the saved list. Renaming one makes Read miss the value in lists saved
// before, and the field comes back empty.
const TTextFeld kTexte[] = {
    {"Auftragnr", &TOPFilter::Auftragnr},   {"Kundennr", &TOPFilter::Kundennr},
    {"Name", &TOPFilter::Name},             {"Vorname", &TOPFilter::Vorname},
    {"Name2", &TOPFilter::Name2},           {"Suchbegriff", &TOPFilter::Suchbegriff},
    {"Freifeld1", &TOPFilter::Freifeld1},   {"OffenerBetragVon", &TOPFilter::OffenerBetragVon},
    {"OffenerBetragBis", &TOPFilter::OffenerBetragBis}, {"FaelligSeit", &TOPFilter::FaelligSeit},
};

// An empty text does not match, so OPRechtsbuendig never pads an empty filter into a row of
// blanks.
bool NurZiffern(const QString &text)
{
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    return ziffern.match(text).hasMatch();
}

// Tells a typed 0 from a text that is no number; OPBetrag gives 0 for both.
bool IstZahl(const QString &text)
{
    TBcd wert;
    return TryStrToBcd(text.trimmed(), wert);
}

QString Preis(const TBcd &wert) { return MyPrintGPreis(wert).trimmed(); }

// Only the upper bound gives way: 100 and 50 become 100 and 100, not 50 and 100.
TOPBetragBereich Bereich(const TBcd &von, const TBcd &bis)
{
    return {Preis(von), Preis(bis < von ? von : bis)};
}

} // namespace

QString OPRechtsbuendig(const QString &text, int breite)
{
    // "42" at width 6 becomes four blanks and 42. A number longer than the width stays whole,
    // since rightJustified does not truncate by default.
    return NurZiffern(text) ? text.rightJustified(breite, u' ') : text;
}

TBcd OPBetrag(const QString &text)
{
    return FmtStrToBcdDef(text.trimmed(), TBcd());
}

void TOPFilter::Write(TStringList &list) const
{
    list.SetValues(QStringLiteral("Filterart"), QString::number(Filterart));
    for (const TTextFeld &t : kTexte)
        list.SetValues(QLatin1String(t.Name), this->*t.Feld);
    for (int stufe = 0; stufe <= 5; ++stufe)
        list.SetValues(QStringLiteral("Mahnstufe%1").arg(stufe),
                       Mahnstufe[std::size_t(stufe)] ? QStringLiteral("J") : QStringLiteral("N"));
}

void TOPFilter::Read(const TStringList &list)
{
    const int art = list.Values(QStringLiteral("Filterart")).toInt();
    // A missing or unreadable entry has already become 0 through toInt; a number outside 0 to 3
    // falls back to 0 here.
    Filterart = art >= 0 && art <= 3 ? art : 0;
    for (const TTextFeld &t : kTexte)
        this->*t.Feld = list.Values(QLatin1String(t.Name));
    for (int stufe = 0; stufe <= 5; ++stufe)
        Mahnstufe[std::size_t(stufe)] = list.Values(QStringLiteral("Mahnstufe%1").arg(stufe)) == QLatin1String("J");
}

void TOPFilter::Apply(TCustomOffpos &op, int auftragnrBreite, int kundennrBreite, const QDateTime &jetzt) const
{
    op.Set_Filterart(Filterart);
    op.Set_FltAuftragnr(OPRechtsbuendig(Auftragnr, auftragnrBreite));
    op.Set_FltKundennr(OPRechtsbuendig(Kundennr, kundennrBreite));
    op.Set_FltName(Name);
    op.Set_FltVorname(Vorname);
    op.Set_FltName2(Name2);
    op.Set_FltSuchbegriff(Suchbegriff);
    op.Set_FltFreifeld1(Freifeld1);
    // The range counts only with both ends filled; one end alone is ignored. A filled end that is
    // no number still switches it on and counts as 0.
    const bool bereich = !OffenerBetragVon.isEmpty() && !OffenerBetragBis.isEmpty();
    op.Set_FltOffenerBetragVB(bereich);
    op.Set_FltOffenerBetragVon(bereich ? OPBetrag(OffenerBetragVon) : TBcd());
    op.Set_FltOffenerBetragBis(bereich ? OPBetrag(OffenerBetragBis) : TBcd());
    op.Set_FltMahnstufe0(Mahnstufe[0]);
    op.Set_FltMahnstufe1(Mahnstufe[1]);
    op.Set_FltMahnstufe2(Mahnstufe[2]);
    op.Set_FltMahnstufe3(Mahnstufe[3]);
    op.Set_FltMahnstufe4(Mahnstufe[4]);
    op.Set_FltMahnstufe5(Mahnstufe[5]);
    // Empty and 0 differ: empty passes an invalid date, 0 the end of today. With 30 on 31 March
    // the bound is the end of 1 March.
    if (FaelligSeit.isEmpty()) {
        op.Set_FltZahlbarbisBis(QDateTime());
    } else {
        bool ok = false;
        const int tage = FaelligSeit.trimmed().toInt(&ok);
        op.Set_FltZahlbarbisBis(FltEndOfTheDay(jetzt.addDays(-(ok ? tage : 0))));
    }
}

TOPBetragBereich OPBetragVonVerlassen(const QString &von, const QString &bis)
{
    const TBcd unten = OPBetrag(von);
    return Bereich(unten, IstZahl(bis) ? OPBetrag(bis) : unten);
}

// Here the field just left can itself be changed: Von 100 and Bis 50 give 100 and 100. An empty
// Von with Bis 50 gives 50 and 50.
TOPBetragBereich OPBetragBisVerlassen(const QString &von, const QString &bis)
{
    const TBcd oben = OPBetrag(bis);
    return Bereich(IstZahl(von) ? OPBetrag(von) : oben, oben);
}

// Going through the number also normalises it: "007" becomes "7", while "1.5" is emptied.
QString OPFaelligSeitVerlassen(const QString &text)
{
    bool ok = false;
    const int tage = text.trimmed().toInt(&ok);
    return ok ? QString::number(tage) : QString();
}

void OPFilterVorgabenEintragen(TZNFilterTree &tree)
{
    TZNFilterTreeNode *ordner = tree.WDNode(QStringLiteral("Vorgaben"), nullptr);
    const QString filterart = QStringLiteral("Filterart=1");
    tree.WDSheet(QStringLiteral("alle"), ordner, QString(), filterart, 0, false);
    tree.WDSheet(QStringLiteral("markierte"), ordner,
                 QStringLiteral("Count=1\r\nActive=J\r\nFieldname0=MARK\r\nTablename0=MARK\r\nValueType0=2\r\nBValue0=1"),
                 filterart, 0, false);
    // The database evaluates current_date when the query runs, so the entry needs no renewal from
    // day to day.
    tree.WDSheet(QStringLiteral("faellige"), ordner, FilterTreeSqlBedingung(QStringLiteral("OFFPOS.ZAHLBARBIS<=current_date")),
                 filterart, 0, false);
    // Stage 0 gets no entry. These texts hold just the stage key, without a Filterart.
    for (int stufe = 1; stufe <= 5; ++stufe)
        tree.WDSheet(QStringLiteral("%1. Mahnstufe").arg(stufe), ordner, QString(),
                     QStringLiteral("Mahnstufe%1=J").arg(stufe), 0, false);
    tree.WDSheet(QStringLiteral("uneinbringlich"), ordner,
                 QStringLiteral("Count=1\r\nActive=J\r\nFieldname0=UNEINBRINGLICH\r\nTablename0=OFFPOS\r\nValueType0=2"
                                "\r\nBValue0=1"),
                 filterart, 0, false);
}
