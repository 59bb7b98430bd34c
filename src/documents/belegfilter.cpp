/*
 * Builds the fixed saved-filter entries as condition text and keeps the ticked document kinds as
 * flags. BelegFilterVorgaben puts the entries together from the small text helpers, and
 * BelegFilterVorgabenEintragen passes the finished list on to the tree. TBelegArtFilter reaches
 * each flag through the member pointer of its box, so one loop serves either side. Kinds count
 * from 1 throughout, the vectors and name lists from 0.
 */
#include "documents/belegfilter.h"

#include "base/stringlist.h"
#include "model/atrbstobj.h"


namespace {

// Sets a lower bound alone: 5 gives "ATR.GEAENDERTAM>=current_date-5", which takes in today as
// well as the five days before it.
QString GeaendertSeit(int tage)
{
    return FilterTreeSqlBedingung(QStringLiteral("ATR.GEAENDERTAM>=current_date-%1").arg(tage));
}

// The upper bound belongs to the range: with 7 it reads current_date+7.
QString VorlageBis(int tage)
{
    return FilterTreeSqlBedingung(
        QStringLiteral("\"ATR.VORLAGEAM>=current_date and ATR.VORLAGEAM<=current_date+%1\"").arg(tage));
}

// The unfinished variant differs by leaving out the BValue0 line altogether. That piece carries
// its own line end, so the next key starts on a new line either way; arg fills the last literal,
// the one holding %1.
QString Erledigt(bool erledigt, int kind)
{
    return QStringLiteral("Count=2\r\nActive=J\r\nFieldname0=ERLEDIGT\r\nTablename0=ATR\r\nValueType0=2\r\n") +
           (erledigt ? QStringLiteral("BValue0=1\r\n") : QString()) +
           QStringLiteral("Fieldname1=AUFTRAGART\r\nTablename1=ATR\r\nValueType1=6\r\nIValue1=%1").arg(kind);
}

QString ArtFilter(int kind)
{
    return QStringLiteral("Count=1\r\nActive=J\r\nFieldname0=AUFTRAGART\r\nTablename0=ATR\r\nValueType0=6\r\n"
                          "IValue0=%1")
        .arg(kind);
}

} // namespace

std::vector<TBelegFilterVorgabe> BelegFilterVorgaben(const QStringList &artNamen, const QString &artOrdner, int tage1,
                                                     int tage2)
{
    const QString neue = QStringLiteral("neue/geänderte");
    const QString vorlagen = QStringLiteral("Fällige Vorlagen");
    std::vector<TBelegFilterVorgabe> vorgaben{
        {QString(), QStringLiteral("alle"), QString()},
        {QString(), QStringLiteral("markierte"),
         QStringLiteral("Count=1\r\nActive=J\r\nFieldname0=MARK\r\nTablename0=MARK\r\nValueType0=2\r\nBValue0=1")},
        {neue, QStringLiteral("heute"), FilterTreeSqlBedingung(QStringLiteral("ATR.GEAENDERTAM>=current_date"))},
        {neue, QStringLiteral("gestern"), GeaendertSeit(1)},
        {neue, QStringLiteral("letzte %1 Tage").arg(tage1), GeaendertSeit(tage1)},
        {neue, QStringLiteral("letzte %1 Tage").arg(tage2), GeaendertSeit(tage2)},
    };
    // The outer loop keeps the folders together: with five names come five entries under
    // "unerledigte", then five under "erledigte", each in the order of the kinds.
    for (bool erledigt : {false, true})
        for (int kind = 1; kind <= artNamen.size(); ++kind)
            vorgaben.push_back({erledigt ? QStringLiteral("erledigte") : QStringLiteral("unerledigte"),
                                artNamen[kind - 1], Erledigt(erledigt, kind)});
    vorgaben.push_back({vorlagen, QStringLiteral("überfällige"), FilterTreeSqlBedingung(QStringLiteral("ATR.VORLAGEAM<current_date"))});
    vorgaben.push_back({vorlagen, QStringLiteral("heute"),
                        FilterTreeSqlBedingung(QStringLiteral("ATR.VORLAGEAM>=current_date and ATR.VORLAGEAM<current_date+1"))});
    vorgaben.push_back({vorlagen, QStringLiteral("morgen"),
                        FilterTreeSqlBedingung(QStringLiteral("ATR.VORLAGEAM>=current_date+1 and ATR.VORLAGEAM<current_date+2"))});
    for (int tage : {7, 30})
        vorgaben.push_back({vorlagen, QStringLiteral("nächste %1 Tage").arg(tage), VorlageBis(tage)});
    for (int kind = 1; kind <= artNamen.size(); ++kind)
        vorgaben.push_back({artOrdner, artNamen[kind - 1], ArtFilter(kind)});
    return vorgaben;
}

void BelegFilterVorgabenEintragen(TZNFilterTree &tree, const std::vector<TBelegFilterVorgabe> &vorgaben)
{
    FilterTreeVorgabenEintragen(tree, vorgaben, QStringLiteral("Filterart=1"));
}

// Touches just the flags that have a box; other flags in Arten keep their value.
void TBelegArtFilter::ClearFilter()
{
    for (int kind = 1; kind <= int(FBoxen.size()); ++kind)
        SetChecked(kind, true);
}

void TBelegArtFilter::SetFilter(TCustomAtrBst &beleg) const
{
    beleg.Set_FltArten(Arten);
}

void TBelegArtFilter::WriteToFilterList(TStringList &lines) const
{
    for (int kind = 1; kind <= int(FBoxen.size()); ++kind)
        lines.SetValues(FBoxen[size_t(kind - 1)].Kuerzel, Checked(kind) ? QStringLiteral("J") : QStringLiteral("N"));
}

// Callers that want a list without these lines to mean "all kinds" have to test for that first, as
// TfrmBestellung::ReadFromFilterList does.
void TBelegArtFilter::ReadFromFilterList(const TStringList &lines)
{
    for (int kind = 1; kind <= int(FBoxen.size()); ++kind)
        SetChecked(kind, lines.Values(FBoxen[size_t(kind - 1)].Kuerzel) == u"J");
}

// The range test comes first, so kind 0 or one past the last box gives false and FBoxen is not
// indexed.
bool TBelegArtFilter::Checked(int kind) const
{
    return kind >= 1 && kind <= int(FBoxen.size()) && Arten.*FBoxen[size_t(kind - 1)].Flag;
}

// A kind outside the boxes is ignored and changes nothing.
void TBelegArtFilter::SetChecked(int kind, bool checked)
{
    if (kind >= 1 && kind <= int(FBoxen.size()))
        Arten.*FBoxen[size_t(kind - 1)].Flag = checked;
}
