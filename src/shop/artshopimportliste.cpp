/*
 * Turns the articles a shop sent into import rows, sets their marks and converts them into fields
 * and values for a dataset. ShopImportListe looks up the link to the master data for each article,
 * and ShopImportMarken can later use that link to choose rows.
 */
#include "shop/artshopimportliste.h"

#include "base/znhtml.h"
#include "db/field.h"
#include "schema/miscdbmod.h"
#include "shop/shopitems.h"

#include <QVariant>

// Tags go first and entities are decoded afterwards. The other way round, an encoded "&lt;b&gt;"
// that belongs to the text would turn into a tag and be deleted.
QString ShopPlainText(const QString &html)
{
    static const QStringList tags = {QStringLiteral("html"), QStringLiteral("head"), QStringLiteral("title"),
                                     QStringLiteral("body"), QStringLiteral("font"), QStringLiteral("b"),
                                     QStringLiteral("li"),   QStringLiteral("p")};
    return SimpleHtmlToText(DelHTMLTags(html, tags));
}

QList<TShopImportZeile> ShopImportListe(TShopArtikelList &artikel, int slot, bool nurAktive)
{
    QList<TShopImportZeile> liste;
    for (int i = 0; i < artikel.count(); ++i) {
        TShopArtikel &a = *artikel.Get_Items(i);
        if (a.Steuersatz.size() == 1)
            a.Steuersatz.prepend(u' ');
        // Slot 2 and shop key 123 give the SHOPID "2123"; 0 comes back when no article carries it.
        const qint64 verknuepft = LfdnrFromArtikelByShopID(QString::number(slot) + QString::number(a.ID));
        if (nurAktive && a.Status == 0)
            continue;
        TShopImportZeile zeile;
        // With the second of three articles left out, the rows are numbered 1 and 3, so LFDNR - 1
        // is the index in the shop's list and not in this one.
        zeile.LFDNR = i + 1;
        zeile.MARK = QStringLiteral("J");
        zeile.STAMMDATEN = verknuepft != 0 ? QStringLiteral("J") : QStringLiteral("N");
        zeile.ARTIKELLFDNR = verknuepft;
        zeile.SHOPID = QString::number(a.ID);
        zeile.ARTIKELNR = a.Artikelnr;
        zeile.BEZEICHNUNG = a.Bezeichnung;
        zeile.TEXT = a.Text;
        zeile.PLAINTEXT = ShopPlainText(a.Text);
        zeile.GEWICHT = a.Gewicht;
        zeile.PREIS = a.Preis;
        zeile.MENGE = TBcd(a.Menge);
        zeile.STEUERSATZ = a.Steuersatz;
        liste << zeile;
    }
    return liste;
}

// Replaces the earlier marks of the whole list. Umkehren turns whatever is not "J" into "J";
// Verknuepfte also removes the mark from rows without a link.
void ShopImportMarken(QList<TShopImportZeile> &liste, TShopImportMarke marke)
{
    for (TShopImportZeile &zeile : liste) {
        bool markiert = true;
        switch (marke) {
        case TShopImportMarke::Alle: markiert = true; break;
        case TShopImportMarke::Keine: markiert = false; break;
        case TShopImportMarke::Umkehren: markiert = !zeile.Markiert(); break;
        case TShopImportMarke::Verknuepfte: markiert = zeile.ARTIKELLFDNR != 0; break;
        }
        zeile.MARK = markiert ? QStringLiteral("J") : QStringLiteral("N");
    }
}

std::vector<TFieldDef> ShopImportFelder()
{
    using F = TFieldType;
    return {{QStringLiteral("LFDNR"), F::ftInteger},          {QStringLiteral("MARK"), F::ftString, 1},
            {QStringLiteral("STAMMDATEN"), F::ftString, 1},   {QStringLiteral("SHOPID"), F::ftString, 20},
            {QStringLiteral("ARTIKELNR"), F::ftString, 255},  {QStringLiteral("BEZEICHNUNG"), F::ftString, 255},
            {QStringLiteral("TEXT"), F::ftMemo},              {QStringLiteral("PLAINTEXT"), F::ftMemo},
            {QStringLiteral("GEWICHT"), F::ftFMTBcd, 6, 18},  {QStringLiteral("PREIS"), F::ftFMTBcd, 6, 18},
            {QStringLiteral("MENGE"), F::ftFMTBcd, 6, 18},    {QStringLiteral("STEUERSATZ"), F::ftString, 10},
            {QStringLiteral("ARTIKELLFDNR"), F::ftInteger}};
}

// The values go in by position, so their order has to stay that of ShopImportFelder: a new field
// is added at the same place in both.
std::vector<QVariant> ShopImportWerte(const TShopImportZeile &z)
{
    return {z.LFDNR,
            z.MARK,
            z.STAMMDATEN,
            z.SHOPID,
            z.ARTIKELNR,
            z.BEZEICHNUNG,
            z.TEXT,
            z.PLAINTEXT,
            QVariant::fromValue(z.GEWICHT),
            QVariant::fromValue(z.PREIS),
            QVariant::fromValue(z.MENGE),
            z.STEUERSATZ,
            QVariant(qlonglong(z.ARTIKELLFDNR))};
}
