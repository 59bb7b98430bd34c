// The labels of the catalogue, one record per label of a common sheet: the
// address labels of the address windows and of the documents, the article
// labels of the article window and of a document's positions, and the
// documents' "other" labels with number, name and amount.

#include "standardformulare.h"
#include "standardausdruecke.h"

namespace {

TBriefFormular StdEtikett(const char *modul, const char *bezeichnung, std::vector<QString> zeilen, bool kopf)
{
    TBriefFormular f;
    f.Modul = QString::fromUtf8(modul);
    f.Bezeichnung = QString::fromUtf8(bezeichnung);
    f.Etikett = true;
    f.Etikettzeilen = std::move(zeilen);
    f.EtikettKopf = kopf;
    return f;
}

// An address as its variables hold it; the country line for an address abroad.
std::vector<QString> StdEtikettAnschrift(const QString &landName)
{
    return {QStringLiteral("ANREDE"), QStringLiteral("Trim(TITEL & \" \" & VORNAME & \" \" & NAME)"),
            QStringLiteral("NAME2"), QStringLiteral("NAME3"), QStringLiteral("STRASSE"),
            QStringLiteral("Trim(PLZ & \" \" & ORT)"), StdLandzeile(QStringLiteral("LAND"), landName)};
}

// An article: its number in bold, its description, its price and its EAN.
std::vector<QString> StdArtikeletikett(const QString &prefix, const QString &preis)
{
    return {QStringLiteral("Trim(%1ARTIKELNR)").arg(prefix), prefix + QStringLiteral("BEZEICHNUNG"),
            QStringLiteral("If(%1 = 0, \"\", \"Preis: \" & ").arg(preis) + StdPreis(preis) +
                QStringLiteral(" & \" \" & Währung)"),
            QStringLiteral("If(Empty(%1EAN), \"\", \"EAN \" & %1EAN)").arg(prefix)};
}

// A document's "other" label: its number, the customer or supplier, its total.
std::vector<QString> StdBelegetikett(const QString &partner)
{
    return {QStringLiteral("\"Beleg \" & Trim(AUFTRAGNR)"), QStringLiteral("Trim(VORNAME & \" \" & NAME)"),
            QStringLiteral("\"%1 \" & Trim(KdNr)").arg(partner),
            QStringLiteral("\"Betrag: \" & ") + StdBetrag(QStringLiteral("ENDBETRAG")) + QStringLiteral(" & \" \" & Währung")};
}

} // namespace

std::vector<TBriefFormular> StandardEtiketten()
{
    std::vector<TBriefFormular> etiketten;
    for (const char *modul : {"Kun", "Lfr", "Mab", "AtrEAdr", "BstEAdr"})
        etiketten.push_back(StdEtikett(modul, "Adressetikett", StdEtikettAnschrift(QStringLiteral("Land_Name")), false));
    etiketten.push_back(StdEtikett("Art", "Artikeletikett", StdArtikeletikett(QString(), QStringLiteral("VK1")), true));
    for (const char *modul : {"AtrEArt", "BstEArt"})
        etiketten.push_back(StdEtikett(modul, "Artikeletikett",
                                       StdArtikeletikett(QStringLiteral("Artikel_"), QStringLiteral("Artikel_VK1")), true));
    etiketten.push_back(StdEtikett("AtrESon", "Belegetikett", StdBelegetikett(QStringLiteral("Kunde")), true));
    etiketten.push_back(StdEtikett("BstESon", "Belegetikett", StdBelegetikett(QStringLiteral("Lieferant")), true));
    return etiketten;
}
