/*
 * Completes new records with their LFDNR, kind letter and number, and chooses the rules that fit
 * the kind of import. Numbers are drawn through the context, which keeps one generator object per
 * name for the whole run. Prepare has to run before the rows' transactions, because it may create
 * the generator of the number range. Complete then works on each record before its insert.
 */
#include "tools/impregeln.h"

#include "base/verove.h"
#include "db/sqlgenerator.h"
#include "schema/boundstatement.h"
#include "tools/impadressregeln.h"
#include "tools/impartikelregeln.h"

TImpRegelKontext::~TImpRegelKontext() = default;

TSQLGenerator &TImpRegelKontext::Generator(const QString &generator)
{
    // The lookup inserts an empty pointer for a new name, which the next lines fill; later calls
    // with that name get the same object.
    std::unique_ptr<TSQLGenerator> &gen = FGeneratoren[generator];
    if (!gen)
        gen = std::make_unique<TSQLGenerator>(&Provider, generator);
    return *gen;
}

qint64 TImpRegelKontext::NextID(const QString &generator)
{
    return Generator(generator).GetID();
}

void TImpRegelKontext::PrepareGenerator(const QString &generator)
{
    Generator(generator).PrepareGenerator();
}

void TImpBasisRegeln::Prepare(TImpRegelKontext &kontext)
{
    kontext.PrepareGenerator(QLatin1String(ImpArtInfo(kontext.Art).NummerGenerator));
}

void TImpBasisRegeln::Complete(TImpNeuerSatz &satz, TImpRegelKontext &kontext)
{
    const TImpArtInfo &info = ImpArtInfo(kontext.Art);
    const QString nummerFeld = QLatin1String(info.NummerFeld);
    satz.Werte[QStringLiteral("LFDNR")] = kontext.NextID(QStringLiteral("GEN_LFDNR"));
    if (IsAdressImport(kontext.Art))
        satz.Werte[QStringLiteral("ART")] = QLatin1String(info.Buchstabe);
    // A number of blanks counts as none and draws a new one. A given number is only aligned to the
    // width of the kind; whether it is already taken is not tested here.
    const QString nummer = satz.Werte.value(nummerFeld).toString().trimmed();
    satz.Werte[nummerFeld] = nummer.isEmpty() ? FreieNummer(kontext) : NumRight(nummer, info.NummerBreite);
}

QString TImpBasisRegeln::FreieNummer(TImpRegelKontext &kontext)
{
    // A drawn number already given by hand is passed over, so the new
    // record does not fail on it.
    const TImpArtInfo &info = ImpArtInfo(kontext.Art);
    // Built once and run again for each candidate. Addresses are tested within their own kind, so
    // two kinds may use the same number.
    TBoundStatement exists(kontext.Provider,
                           IsAdressImport(kontext.Art)
                               ? QStringLiteral("SELECT COUNT(*) FROM ADRESSEN WHERE ART = :ART AND NR = :NR")
                               : QStringLiteral("SELECT COUNT(*) FROM ARTIKEL WHERE ARTIKELNR = :NR"));
    // Ends at the first number no record has. If 101 and 102 are taken, 103 is returned, and the
    // two passed over are used up in the generator.
    for (;;) {
        const QString nummer =
            NumRight(QString::number(kontext.NextID(QLatin1String(info.NummerGenerator))), info.NummerBreite);
        if (exists.Value({{QStringLiteral("ART"), QLatin1String(info.Buchstabe)}, {QStringLiteral("NR"), nummer}})
                .toInt()
            == 0)
            return nummer;
    }
}

std::unique_ptr<TImpRecordRules> ImpRegeln(TImpArt art)
{
    if (IsAdressImport(art))
        return std::make_unique<TImpAdressRegeln>();
    return std::make_unique<TImpArtikelRegeln>();
}
