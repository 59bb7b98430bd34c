/*
 * Adds up the open items of the sales or the purchase side by age, dunning level and marks, and
 * turns the sums into a text. Each item goes into the total, into one of two age groups and into
 * one dunning level, so the ages and the levels each add up to the total. The marked and
 * uncollectible sums are subsets of it. All items are measured against the same point in time.
 */
#include "posting/opsummen.h"

#include "base/format.h"
#include "model/btobj.h"
#include "posting/mahnlauf.h"

namespace {

int VerkaufStufe(const TCustomOffpos &op)
{
    const QDateTime daten[] = {op.Get_MAHNDATUM1(), op.Get_MAHNDATUM2(), op.Get_MAHNDATUM3(), op.Get_MAHNDATUM4(),
                               op.Get_MAHNDATUM5()};
    // The highest date set wins, even when a lower one is missing: dates 1 and 4 give level 4.
    for (int stufe = 5; stufe >= 1; --stufe)
        if (MahnDatumGesetzt(daten[stufe - 1]))
            return stufe;
    return 0;
}

QString Anzahl(int anzahl, bool rechtsbuendig)
{
    // The n format takes a floating value, hence the conversion; the width of 15 lines the counts
    // up in a column.
    return Format(rechtsbuendig ? QStringLiteral("%15.0n") : QStringLiteral("%.0n"), double(anzahl));
}

QString Summe(const TBcd &summe) { return Format(QStringLiteral("%15.2n"), summe); }

} // namespace

void OPSummenAdd(TOPSummen &summen, const TCustomOffpos &op, bool verkauf, const QDateTime &jetzt)
{
    // As the customer's account stands: his credit once the dunning fee and interest are paid.
    const TBcd betrag = op.Mahnkosten().Offen;
    summen.Alle.Add(betrag);
    if (op.Get_MARKMOFFPOSLFDNR() != 0)
        summen.Markiert.Add(betrag);
    if (op.Get_UNEINBRINGLICH())
        summen.Uneinbringlich.Add(betrag);
    // An item without a due date gets a day far in the past and so counts as over 30 days. The
    // limit is 30 full days: due on 1 May at 0:00, an item moves to the older group on 31 May at
    // 0:00. Items not yet due give a negative span and fall into the younger group.
    const QDateTime zahlbarBis = MahnDatumGesetzt(op.Get_ZAHLBARBIS()) ? op.Get_ZAHLBARBIS()
                                                                    : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    (zahlbarBis.secsTo(jetzt) < 30LL * 86400 ? summen.Bis30Tage : summen.Ueber30Tage).Add(betrag);
    int stufe = verkauf ? VerkaufStufe(op) : op.Get_MAHNSTUFE();
    // Keeps the index within the levels: a stored level outside 1 to 5 is counted as not dunned.
    if (stufe < 1 || stufe > 5)
        stufe = 0;
    summen.Stufe[stufe].Add(betrag);
}

TOPSummen OPSummenBerechnen(bool verkauf, const QDateTime &jetzt)
{
    TOPSummen summen;
    auto zaehle = [&](TCustomOffpos &op) {
        op.Open();
        for (op.First(); !op.Eof(); op.Next())
            OPSummenAdd(summen, op, verkauf, jetzt);
    };
    if (verkauf)
        zaehle(*TOffposAtr::GetObjHandle());
    else
        zaehle(*TOffposBst::GetObjHandle());
    return summen;
}

QString OPSummenText(const TOPSummen &s, const QString &waehrung)
{
    QString text = Format(QStringLiteral("Anzahl vorhandener Posten : %s \r\nSumme der offenen Posten : %s %s\r\n\r\n"),
                          Anzahl(s.Alle.Anzahl, false), Summe(s.Alle.Summe), waehrung);
    if (s.Markiert.Anzahl > 0)
        text += Format(QStringLiteral("Summe der %s markierten OP : %s %s\r\n\r\n"), Anzahl(s.Markiert.Anzahl, false),
                       Summe(s.Markiert.Summe), waehrung);
    text += Format(QStringLiteral("%s OP fällig seit max. 30 Tagen : %s %s\r\n%s OP fällig seit über 30 Tagen : %s "
                                  "%s\r\n\r\n"),
                   Anzahl(s.Bis30Tage.Anzahl, true), Summe(s.Bis30Tage.Summe), waehrung,
                   Anzahl(s.Ueber30Tage.Anzahl, true), Summe(s.Ueber30Tage.Summe), waehrung);
    if (s.Uneinbringlich.Anzahl > 0)
        text += Format(QStringLiteral("%s OP als uneinbringlich markiert: %s %s\r\n\r\n"),
                       Anzahl(s.Uneinbringlich.Anzahl, true), Summe(s.Uneinbringlich.Summe), waehrung);
    QVariantList args;
    // Three arguments per level, in the order of the placeholders below: the first entry is the
    // items without a dunning, then levels 1 to 5. A new level needs its own line in the text.
    for (const TOPSummenPosten &p : s.Stufe)
        args << Anzahl(p.Anzahl, true) << Summe(p.Summe) << waehrung;
    text += Format(QStringLiteral("%s OP ohne Mahnung : %s %s\r\n%s OP in Mahnstufe 1 : %s %s\r\n%s OP in Mahnstufe 2 "
                                  ": %s %s\r\n%S OP in Mahnstufe 3 : %s %s\r\n%s OP in Mahnstufe 4 : %s %s\r\n%s OP in "
                                  "Mahnstufe 5 : %s %s"),
                   args);
    return text;
}
