// A payment that covers the dunning fee and interest of an item and more
// leaves the customer's credit, and that credit is what the open item shows:
// on its card (with the fee and interest no longer ticked as owed, also when
// the user ticked and typed the fee on the card just before), in the list
// of "Offene Posten" (sorted by it either way, as a click on the column's
// caption sorts), in the sum of the open items and in the customer's
// turnover overview.
//
// Worked by hand on an invoice of one A1, 119,00 (due 31.03.2026), paid on
// 15.04.2026:
// - 5,00 fee typed on the card, 130,00 paid there: 119,00 + 5,00 owed, 6,00
//   credit;
// - dunned with 5,00 fee and 1,53 interest, 135,53 paid: 119,00 + 5,00 +
//   1,53 owed, 10,00 credit; the two credits together: 16,00.

#include "buchhaltungsfirma.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

namespace {

class MahnGuthaben : public BuchhaltungsFirma {
protected:
    // The fee typed on the card of the document's item, as a user adds it;
    // the window stays open for the payment.
    void GebuehrAufDerKarte(const QString &rg, const QString &gebuehr)
    {
        OffenerPosten(rg);
        User.Tab(QStringLiteral("Kartei"));
        User.Click(QStringLiteral("Mahngebühr"));
        User.Key(Qt::Key_Tab);
        User.Type(gebuehr);
        User.Key(Qt::Key_Tab);
        User.Click(QStringLiteral("Speichern"));
    }

    // A click on the caption of the list's column, as a user sorts by it.
    void Spaltenkopf(const QString &spalte)
    {
        for (QHeaderView *kopf : User.ActiveWindow()->findChildren<QHeaderView *>()) {
            if (!kopf->isVisible() || kopf->orientation() != Qt::Horizontal)
                continue;
            for (int i = 0; i < kopf->count(); ++i)
                if (kopf->model()->headerData(i, Qt::Horizontal).toString() == spalte) {
                    const QPoint mitte(kopf->sectionViewportPosition(i) + kopf->sectionSize(i) / 2, kopf->height() / 2);
                    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
                    User.Wait();
                    return;
                }
        }
        UserCannot(QStringLiteral("Keine Spalte ") + spalte);
    }

    // The list's column, top to bottom.
    QStringList Spalte(const QString &spalte)
    {
        const int index = int(User.Columns(QStringLiteral("Rg.Nr.")).indexOf(spalte));
        QStringList werte;
        for (const QStringList &zeile : User.GridRows(QStringLiteral("Rg.Nr.")))
            werte << zeile.value(index).trimmed();
        return werte;
    }

    // "Betrag in Euro" of the document's row in the open items of the customer's turnover overview.
    QString UmsatzBetrag(const QString &rg)
    {
        User.SideBar(QStringLiteral("Kunden"));
        User.Tab(QStringLiteral("Liste"));
        User.Tab(QStringLiteral("*"));
        const QStringList kunden = User.Columns(QStringLiteral("Kundennr."));
        const QList<QStringList> zeilen = User.GridRows(QStringLiteral("Kundennr."));
        for (int i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].value(int(kunden.indexOf(QStringLiteral("Kundennr.")))).trimmed() == u"10001")
                User.DoubleClickCell(i, QStringLiteral("Kundennr."));
        User.Click(QStringLiteral("Umsatzübersicht"));
        // The grid of the open items is the one with "zahlbar bis".
        const QStringList spalten = User.Columns(QStringLiteral("zahlbar bis"));
        const int nr = int(spalten.indexOf(QStringLiteral("zu Rg.Nr.")));
        const int betrag = int(spalten.indexOf(QStringLiteral("Betrag in Euro")));
        QString gefunden;
        for (const QStringList &zeile : User.GridRows(QStringLiteral("zahlbar bis")))
            if (zeile.value(nr).trimmed() == rg)
                gefunden = zeile.value(betrag).trimmed();
        User.Click(QStringLiteral("Schließen"));
        User.Click(QStringLiteral("Schließen"));
        return gefunden;
    }
};

} // namespace

TEST_F(MahnGuthaben, TheCreditAfterFeeAndInterestIsWhatTheItemShows)
{
    const struct {
        const char *Fall;
        const char *Gebuehr, *Zinsen; // after a dunning run ("" none)
        const char *AufKarte;         // fee typed on the card ("" none)
        const char *Betrag;           // paid on 15.04.2026
        const char *Offen;            // card, list and turnover overview
        const char *Summe;            // "Summe der offenen Posten", all items so far
    } faelle[] = {
        {"Gebühr auf der Karte", "", "", "5,00", "130,00", "-6,00", "-6,00"},
        {"gemahnt", "5", "1.53", "", "135,53", "-10,00", "-16,00"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        Heute(QDate(2026, 3, 1));
        const QString rg = GebuchteRechnung(QStringLiteral("1"));
        if (*fall.Gebuehr)
            User.Exec(QStringLiteral("update OFFPOS set MAHNGEBUEHR = %1, MAHNZINSBETRAG = %2, MAHNSTUFE = 1 where "
                                     "AUFTRAGLFDNR = (select LFDNR from AUFTRAG where trim(AUFTRAGNR) = '%3')")
                          .arg(QLatin1String(fall.Gebuehr), QLatin1String(fall.Zinsen), rg));
        Heute(QDate(2026, 4, 15));
        // Paid in the window the user is in (on the card where he typed the
        // fee), and read there at once.
        if (*fall.AufKarte)
            GebuehrAufDerKarte(rg, QString::fromUtf8(fall.AufKarte));
        else
            OffenerPosten(rg);
        ZahlungseingangAktuell([this, &fall](TfrmOPZahlE *) {
            User.TypeInto(QStringLiteral("Zahlbetrag"), QString::fromUtf8(fall.Betrag));
            User.TypeInto(QStringLiteral("Buchungsdatum"), QStringLiteral("15.04.2026"), Qt::Key_unknown);
            User.Answers().Answer(mrYes, QStringLiteral("Der Zahlbetrag ist höher als der offene Betrag!"));
            User.Click(QStringLiteral("OK"));
        });
        EXPECT_EQ(User.Answers().Remaining(), 0);

        User.Tab(QStringLiteral("Kartei"));
        EXPECT_EQ(User.Text(QStringLiteral("Offener Betrag")), QLatin1String(fall.Offen)) << "card";
        EXPECT_EQ(User.Text(QStringLiteral("Mahngebühr")), QStringLiteral("N")) << "the fee is paid";
        EXPECT_EQ(User.Text(QStringLiteral("Mahnzinsen")), QStringLiteral("N")) << "the interest is paid";
        User.Tab(QStringLiteral("Liste"));
        const QStringList spalten = User.Columns(QStringLiteral("Rg.Nr."));
        for (const QStringList &zeile : User.GridRows(QStringLiteral("Rg.Nr."))) {
            if (zeile.value(int(spalten.indexOf(QStringLiteral("Rg.Nr.")))).trimmed() == rg) {
                EXPECT_EQ(zeile.value(int(spalten.indexOf(QStringLiteral("Offener Betrag")))).trimmed(),
                          QLatin1String(fall.Offen))
                    << "list";
            }
        }
        // Sorted by the amount shown: up, then down.
        Spaltenkopf(QStringLiteral("Offener Betrag"));
        const QStringList auf = Spalte(QStringLiteral("Offener Betrag"));
        Spaltenkopf(QStringLiteral("Offener Betrag"));
        QStringList ab = Spalte(QStringLiteral("Offener Betrag"));
        std::reverse(ab.begin(), ab.end());
        EXPECT_EQ(auf.size(), int(&fall - faelle) + 1) << "every item listed";
        EXPECT_TRUE(std::is_sorted(auf.begin(), auf.end(), [](const QString &a, const QString &b) {
            return TBcd::Parse(QString(a).remove(u'.').replace(u',', u'.')) <
                   TBcd::Parse(QString(b).remove(u'.').replace(u',', u'.'));
        })) << auf.join(u' ').toStdString();
        EXPECT_EQ(ab, auf) << "down is up reversed";
        User.Answers().Answer(mrOk, QStringLiteral("Summe der offenen Posten"));
        User.Click(QStringLiteral("Summe"));
        const QString summe = User.Answers().Asked().last().Text;
        const QRegularExpression zeile(QStringLiteral("Summe der offenen Posten : *([^ ]+) "));
        EXPECT_EQ(zeile.match(summe).captured(1), QLatin1String(fall.Summe)) << summe.toStdString();
        User.Click(QStringLiteral("Schließen"));
        EXPECT_EQ(UmsatzBetrag(rg), QLatin1String(fall.Offen)) << "turnover overview";
    }
}
