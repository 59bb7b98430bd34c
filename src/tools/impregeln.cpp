#include "tools/impregeln.h"

#include "base/verove.h"
#include "schema/boundstatement.h"

qint64 TImpRegelKontext::NextID(const QString &generator) const
{
    // The generator's name is one of the program's own, never outside text.
    return SelectValue(Provider, QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(generator))
        .toLongLong();
}

void TImpBasisRegeln::Complete(TImpNeuerSatz &satz, TImpRegelKontext &kontext)
{
    const TImpArtInfo &info = ImpArtInfo(kontext.Art);
    const QString nummerFeld = QLatin1String(info.NummerFeld);
    satz.Werte[QStringLiteral("LFDNR")] = kontext.NextID(QStringLiteral("GEN_LFDNR"));
    if (IsAdressImport(kontext.Art))
        satz.Werte[QStringLiteral("ART")] = QLatin1String(info.Buchstabe);
    const QString nummer = satz.Werte.value(nummerFeld).toString().trimmed();
    satz.Werte[nummerFeld] = nummer.isEmpty() ? FreieNummer(kontext) : NumRight(nummer, info.NummerBreite);
}

QString TImpBasisRegeln::FreieNummer(TImpRegelKontext &kontext)
{
    // A drawn number already given by hand is passed over, so the new
    // record does not fail on it.
    const TImpArtInfo &info = ImpArtInfo(kontext.Art);
    TBoundStatement exists(kontext.Provider,
                           IsAdressImport(kontext.Art)
                               ? QStringLiteral("SELECT COUNT(*) FROM ADRESSEN WHERE ART = :ART AND NR = :NR")
                               : QStringLiteral("SELECT COUNT(*) FROM ARTIKEL WHERE ARTIKELNR = :NR"));
    for (;;) {
        const QString nummer =
            NumRight(QString::number(kontext.NextID(QLatin1String(info.NummerGenerator))), info.NummerBreite);
        if (exists.Value({{QStringLiteral("ART"), QLatin1String(info.Buchstabe)}, {QStringLiteral("NR"), nummer}})
                .toInt()
            == 0)
            return nummer;
    }
}
