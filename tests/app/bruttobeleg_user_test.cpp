// Documents of a customer whose prices include tax ("Steuer inkl."), typed
// in the sales window and printed with the standard forms: the amounts
// column of the print shows each position's net total, and what stands
// below it adds it up - the carry-over at the foot of a page and the head
// of the next, a subtotal row, the net amount; net plus each tax is the
// total, and the window shows the net amount the print shows. The posted
// invoice keeps those figures (AUFTRAG, the item, the accounting lines).
//
// Worked by hand. G19 costs 99,49 gross at 19 %: net 99,49 / 1,19 =
// 83,6050 -> 83,61; G7 10,47 gross at 7 %: net 9,7850 -> 9,79. Each net
// rounds up by half a cent, which the tax of a rate (its gross less its net
// total) takes back: 6 x G19 = 596,94 gross, 501,66 net, 95,28 tax; 4 x G7
// = 41,88, 39,16, 2,72; total 638,82, net 540,82. Computed line by line
// unrounded instead, the taxes 95,31 and 2,74 made net plus taxes 638,87.

#include "belegdruckfirma.h"

namespace {

class BruttoBeleg : public BelegDruckFirma {
protected:
    void SetUp() override
    {
        BelegDruckFirma::SetUp();
        User.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, LAND, STEUERINKL, ZAHLUNGIN) values (9003, "
                                 "lpad('10003', 8), 'K', 'Lenz', 'D', 'J', 14)"));
        // Eight lines of text each, so that ten positions fill more than a page.
        QStringList zeilen;
        for (int i = 1; i <= 8; ++i)
            zeilen << QStringLiteral("Merkmal %1 des Artikels").arg(i);
        const QString text = zeilen.join(QStringLiteral("' || ascii_char(13) || ascii_char(10) || '"));
        for (const auto &[lfdnr, nr, netto, brutto, satz] :
             {std::tuple{9111, "G19", "83.605", "99.49", " 1"}, std::tuple{9112, "G7", "9.785", "10.47", " 2"}})
            User.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, TEXT, VK1, "
                                     "VK1BRUTTO, STEUERSATZ, ERLOESKTO, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, "
                                     "RESERVIERT, BESTELLT, SERIENNRAKTIV) values (%1, '%2', '%2', 'Artikel %2', '%3', "
                                     "%4, %5, '%6', '8400', 'N', 'J', 0, 0, 0, 'N')")
                          .arg(lfdnr)
                          .arg(QLatin1String(nr), text, QLatin1String(netto), QLatin1String(brutto),
                               QLatin1String(satz)));
    }

    // A new document of the kind for customer 10003, one of each article
    // named, in order ("ZS": a subtotal row); saved. Its number.
    QString Brutto(const QString &art, const QStringList &positionen)
    {
        const QString nr = NeuerBeleg(art, QStringLiteral("10003"), QStringLiteral("1"), positionen.first());
        for (int zeile = 1; zeile < positionen.size(); ++zeile) {
            const bool zs = positionen[zeile] == u"ZS";
            User.ClickCell(zeile - 1, QStringLiteral("Artikelnr."));
            User.Click(QStringLiteral("Neue Position anlegen (am Tabellenende)"));
            User.Choose(zs ? QStringLiteral("Zwischensumme") : QStringLiteral("Artikelposition"));
            if (zs)
                continue;
            User.Type(positionen[zeile]);
            User.Key(Qt::Key_Return);
            User.Type(QStringLiteral("1"));
            User.Key(Qt::Key_Return);
        }
        User.Click(QStringLiteral("Speichern"));
        return nr;
    }

    // Per page of the text: the amounts that end the position lines (the
    // "Gesamt" column), the carry-over at its head and at its foot.
    struct TSeite {
        qint64 Spalte = 0;
        QString Kopf, Fuss;
    };
    static QList<TSeite> Seiten(const QString &text)
    {
        QList<TSeite> seiten;
        const QRegularExpression position(QStringLiteral("^\\s*\\d+\\s+G(19|7)\\s.*\\s(-?[0-9.]+,[0-9]{2})\\s*$"));
        for (const QString &seite : text.split(u'\f', Qt::SkipEmptyParts)) {
            TSeite s;
            for (const QString &zeile : seite.split(u'\n')) {
                if (const QRegularExpressionMatch m = position.match(zeile); m.hasMatch())
                    s.Spalte += Cent(m.captured(2));
                if (zeile.contains(QStringLiteral("Übertrag"))) {
                    const QString betrag = Betrag(zeile, QStringLiteral("Übertrag"));
                    (s.Kopf.isEmpty() && s.Spalte == 0 && !seiten.isEmpty() ? s.Kopf : s.Fuss) = betrag;
                }
            }
            seiten << s;
        }
        return seiten;
    }
};

} // namespace

TEST_F(BruttoBeleg, TheColumnItsSumsAndTheTaxesAddUp)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    const struct {
        const char *art;
        QStringList positionen;
        const char *zwischensumme; // the subtotal row, empty for none
        const char *netto, *steuer19, *steuer7, *summe;
    } faelle[] = {
        // 2 x 83,61 + 9,79 above the subtotal; 3 x G19 = 298,47 gross,
        // 250,83 net, 47,64 tax; G7 0,68 tax; 308,94.
        {"Angebot", {"G19", "G19", "G7", "ZS", "G19"}, "177,01", "260,62", "47,64", "0,68", "308,94"},
        {"Rechnung", {"G19", "G7", "G19", "G7", "G19", "G7", "G19", "G7", "G19", "G19"}, "", "540,82", "95,28", "2,72",
         "638,82"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.art);
        const QString art = QLatin1String(fall.art);
        const QString nr = Brutto(art, fall.positionen);
        EXPECT_EQ(Angezeigt(QStringLiteral("Nettobetrag")), QLatin1String(fall.netto));
        EXPECT_EQ(Angezeigt(QStringLiteral("Endbetrag")), QLatin1String(fall.summe));
        const QString text = DruckeDatei(art);
        User.Key(Qt::Key_Escape);
        ASSERT_TRUE(text.contains(art + u' ' + nr)) << text.toStdString();
        EXPECT_EQ(Betrag(text, QStringLiteral("Zwischensumme")), QLatin1String(fall.zwischensumme)) << text.toStdString();
        EXPECT_EQ(Betrag(text, QStringLiteral("Nettobetrag")), QLatin1String(fall.netto)) << text.toStdString();
        EXPECT_EQ(Betrag(text, QStringLiteral("zzgl. 19")), QLatin1String(fall.steuer19));
        EXPECT_EQ(Betrag(text, QStringLiteral("zzgl. 7")), QLatin1String(fall.steuer7));
        EXPECT_EQ(Betrag(text, art == u"Rechnung" ? QStringLiteral("Rechnungsbetrag") : QStringLiteral("Angebotssumme")),
                  QLatin1String(fall.summe));

        // Each carry-over is what the column adds up to until there, at the
        // foot of its page and the head of the next.
        const QList<TSeite> seiten = Seiten(text);
        qint64 bisher = 0;
        for (qsizetype i = 0; i + 1 < seiten.size(); ++i) {
            SCOPED_TRACE(i);
            bisher += seiten[i].Spalte;
            EXPECT_EQ(Cent(seiten[i].Fuss), bisher) << text.toStdString();
            EXPECT_EQ(seiten[i + 1].Kopf, seiten[i].Fuss);
        }
    }

    // The invoice posted with those figures, its item and its accounting lines too.
    const QString rg = User.Value(QStringLiteral("select trim(AUFTRAGNR) from AUFTRAG where AUFTRAGART = 4")).toString();
    EXPECT_EQ(User.Value(QStringLiteral("select cast(ENDBETRAG1NETTO as numeric(15,2)) || ' ' || cast(STEUER1 as "
                                        "numeric(15,2)) || ' ' || cast(ENDBETRAG2NETTO as numeric(15,2)) || ' ' || "
                                        "cast(STEUER2 as numeric(15,2)) || ' ' || cast(ENDBETRAG as numeric(15,2)) from "
                                        "AUFTRAG where AUFTRAGART = 4"))
                  .toString(),
              u"501.66 95.28 39.16 2.72 638.82");
    EXPECT_EQ(Posten(rg, QStringLiteral("'' || cast(O.AUFTRAGSWERT as numeric(15,2))")), u"638.82");
    EXPECT_EQ(User.Value(QStringLiteral("select cast(sum(F.STEUERBETRAG) as numeric(15,2)) || ' ' || "
                                        "cast(sum(F.NETTO) as numeric(15,2)) from FIBU F join AUFTRAG A on A.LFDNR = "
                                        "F.AUFTRAGLFDNR where A.AUFTRAGART = 4"))
                  .toString(),
              u"98.00 540.82");
}
