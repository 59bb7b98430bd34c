#include "documents/bestellungfilter.h"

#include "base/stringlist.h"
#include "forms/filtertreevorgaben.h"
#include "model/atrbstobj.h"


const std::array<QString, 5> kBestellArtKuerzel{QStringLiteral("BA"), QStringLiteral("BE"), QStringLiteral("WE"),
                                                 QStringLiteral("ST"), QStringLiteral("SO")};
const std::array<QString, 5> kBestellArtHinweise{QStringLiteral("Bestellanfrage"), QStringLiteral("Bestellung"),
                                                  QStringLiteral("Wareneingang"), QStringLiteral("Bestell-Storno"),
                                                  QStringLiteral("Sonstiges")};

namespace {

constexpr std::array<bool TAtrArtFlags::*, 5> kFlags{&TAtrArtFlags::BA, &TAtrArtFlags::BE, &TAtrArtFlags::WE,
                                                     &TAtrArtFlags::ST, &TAtrArtFlags::SO};

// The kind names of the saved filters ("Storno" here, "Bestell-Storno" as a hint).
const std::array<QString, 5> kFilterArtNamen{QStringLiteral("Bestellanfrage"), QStringLiteral("Bestellung"),
                                             QStringLiteral("Wareneingang"), QStringLiteral("Storno"),
                                             QStringLiteral("Sonstiges")};

QString SqlFilter(const QString &sql)
{
    return FilterTreeSqlBedingung(sql);
}

QString GeaendertSeit(int tage)
{
    return SqlFilter(QStringLiteral("ATR.GEAENDERTAM>=current_date-%1").arg(tage));
}

QString VorlageBis(int tage)
{
    return SqlFilter(
        QStringLiteral("\"ATR.VORLAGEAM>=current_date and ATR.VORLAGEAM<=current_date+%1\"").arg(tage));
}

QString Erledigt(bool erledigt, int kind)
{
    return QStringLiteral("Count=2\r\nActive=J\r\nFieldname0=ERLEDIGT\r\nTablename0=ATR\r\nValueType0=2\r\n") +
           (erledigt ? QStringLiteral("BValue0=1\r\n") : QString()) +
           QStringLiteral("Fieldname1=AUFTRAGART\r\nTablename1=ATR\r\nValueType1=6\r\nIValue1=%1").arg(kind);
}

QString Bestellart(int kind)
{
    return QStringLiteral("Count=1\r\nActive=J\r\nFieldname0=AUFTRAGART\r\nTablename0=ATR\r\nValueType0=6\r\n"
                          "IValue0=%1")
        .arg(kind);
}

} // namespace

void TBestellungArtFilter::ClearFilter()
{
    for (int kind = 1; kind <= 5; ++kind)
        SetChecked(kind, true);
}

void TBestellungArtFilter::SetFilter(TCustomAtrBst &beleg) const
{
    beleg.Set_FltBA(Arten.BA);
    beleg.Set_FltBE(Arten.BE);
    beleg.Set_FltWE(Arten.WE);
    beleg.Set_FltST(Arten.ST);
    beleg.Set_FltSO(Arten.SO);
}

void TBestellungArtFilter::WriteToFilterList(TStringList &lines) const
{
    for (int kind = 1; kind <= 5; ++kind)
        lines.SetValues(kBestellArtKuerzel[std::size_t(kind - 1)],
                        Checked(kind) ? QStringLiteral("J") : QStringLiteral("N"));
}

void TBestellungArtFilter::ReadFromFilterList(const TStringList &lines)
{
    for (int kind = 1; kind <= 5; ++kind)
        SetChecked(kind, lines.Values(kBestellArtKuerzel[std::size_t(kind - 1)]) == u"J");
}

bool TBestellungArtFilter::Checked(int kind) const
{
    return kind >= 1 && kind <= 5 && Arten.*kFlags[std::size_t(kind - 1)];
}

void TBestellungArtFilter::SetChecked(int kind, bool checked)
{
    if (kind >= 1 && kind <= 5)
        Arten.*kFlags[std::size_t(kind - 1)] = checked;
}

std::vector<TBestellungFilterVorgabe> BestellungFilterVorgaben(int tage1, int tage2)
{
    const QString neue = QStringLiteral("neue/geänderte");
    const QString vorlagen = QStringLiteral("Fällige Vorlagen");
    std::vector<TBestellungFilterVorgabe> vorgaben{
        {QString(), QStringLiteral("alle"), QString()},
        {QString(), QStringLiteral("markierte"),
         QStringLiteral("Count=1\r\nActive=J\r\nFieldname0=MARK\r\nTablename0=MARK\r\nValueType0=2\r\nBValue0=1")},
        {neue, QStringLiteral("heute"), SqlFilter(QStringLiteral("ATR.GEAENDERTAM>=current_date"))},
        {neue, QStringLiteral("gestern"), GeaendertSeit(1)},
        {neue, QStringLiteral("letzte %1 Tage").arg(tage1), GeaendertSeit(tage1)},
        {neue, QStringLiteral("letzte %1 Tage").arg(tage2), GeaendertSeit(tage2)},
    };
    for (int kind = 1; kind <= 5; ++kind)
        vorgaben.push_back({QStringLiteral("unerledigte"), kFilterArtNamen[std::size_t(kind - 1)], Erledigt(false, kind)});
    for (int kind = 1; kind <= 5; ++kind)
        vorgaben.push_back({QStringLiteral("erledigte"), kFilterArtNamen[std::size_t(kind - 1)], Erledigt(true, kind)});
    vorgaben.push_back({vorlagen, QStringLiteral("überfällige"), SqlFilter(QStringLiteral("ATR.VORLAGEAM<current_date"))});
    vorgaben.push_back({vorlagen, QStringLiteral("heute"),
                        SqlFilter(QStringLiteral("ATR.VORLAGEAM>=current_date and ATR.VORLAGEAM<current_date+1"))});
    vorgaben.push_back({vorlagen, QStringLiteral("morgen"),
                        SqlFilter(QStringLiteral("ATR.VORLAGEAM>=current_date+1 and ATR.VORLAGEAM<current_date+2"))});
    for (int tage : {7, 30})
        vorgaben.push_back({vorlagen, QStringLiteral("nächste %1 Tage").arg(tage), VorlageBis(tage)});
    for (int kind = 1; kind <= 5; ++kind)
        vorgaben.push_back({QStringLiteral("Bestellart"), kFilterArtNamen[std::size_t(kind - 1)], Bestellart(kind)});
    return vorgaben;
}

void BestellungFilterVorgabenEintragen(TZNFilterTree &tree, int tage1, int tage2)
{
    FilterTreeVorgabenEintragen(tree, BestellungFilterVorgaben(tage1, tage2), QStringLiteral("Filterart=1"));
}
