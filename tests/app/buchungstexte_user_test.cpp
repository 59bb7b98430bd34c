// The booking texts of the accounting lines, from the company's standard
// templates ("RG #RGNR vom #RGDATUM #KDNNR #ARTIKELNR" for invoices and
// payments, "AR[#AUFTRAGNR]" for vouchers): the numbers stand without the
// blanks they are stored with, and a payment, which has no article, leaves
// the article's placeholder out instead of writing it. Every line of a
// document names the date printed on the document (its "Datum"), whenever
// it is posted or paid; a document without a date leaves "vom" out.

#include "buchhaltungsfirma.h"

namespace {

class Buchungstexte : public BuchhaltungsFirma {
protected:
    // "Aktionen > Buchen" on the document the window shows, with its question answered.
    void Buchen(const char *frage = "Soll der Auftrag jetzt gebucht werden?")
    {
        User.Answers().Answer(mrYes, QString::fromUtf8(frage));
        User.Menu(QStringLiteral("Aktionen > Buchen"));
    }
};

} // namespace

TEST_F(Buchungstexte, NumbersStandUnpaddedAndNoPlaceholderStays)
{
    const QString rg = GebuchteRechnung();
    Heute(QDate(2026, 3, 5));
    Zahlung(rg, QStringLiteral("500,00"), QStringLiteral("05.03.2026"));
    const QString text = QStringLiteral("RG %1 vom 01.03.2026 10001").arg(rg);
    EXPECT_EQ(FibuTexte(rg, QStringLiteral("KD-RG")), QStringList{u'<' + text + QStringLiteral(" A1>")});
    EXPECT_EQ(FibuTexte(rg), QStringList{u'<' + text + u'>'});
    EXPECT_EQ(User.Value(QStringLiteral("select list(distinct F.BELEG, ' ') from FIBU F join AUFTRAG A on A.LFDNR = "
                                        "F.AUFTRAGLFDNR where trim(A.AUFTRAGNR) = '%1'")
                             .arg(rg))
                  .toString(),
              QStringLiteral("AR") + rg);
}

TEST_F(Buchungstexte, EveryLineNamesTheDatePrintedOnTheDocument)
{
    // The invoice dated 10.11.2026 (which it prints), posted on 17.12. and
    // paid in full on 20.12., after its discount: both lines name 10.11.
    Heute(QDate(2026, 11, 10));
    const QString rg = NeuerBeleg(QStringLiteral("Rechnung"));
    Heute(QDate(2026, 12, 17));
    Buchen();
    Zahlung(rg, QStringLiteral("1190,00"), QStringLiteral("20.12.2026"));
    const QString text = QStringLiteral("RG %1 vom 10.11.2026 10001").arg(rg);
    EXPECT_EQ(FibuTexte(rg, QStringLiteral("KD-RG")), QStringList{u'<' + text + QStringLiteral(" A1>")});
    EXPECT_EQ(FibuTexte(rg), QStringList{u'<' + text + u'>'});

    // A credit note of its own, one A1 credited on 18.12., names its date as well.
    Heute(QDate(2026, 12, 18));
    const QString gs = NeuerBeleg(QStringLiteral("Gutschrift"), QStringLiteral("10001"), QStringLiteral("-1"));
    Buchen();
    EXPECT_EQ(FibuTexte(gs, QStringLiteral("KD-RG")),
              QStringList{QStringLiteral("<RG %1 vom 18.12.2026 10001 A1>").arg(gs)});

    // A copy of the invoice carries no date until one is typed: posted so,
    // its line leaves "vom" out instead of naming nothing.
    BelegWaehlen(rg);
    User.Menu(QStringLiteral("Aktionen > Kopieren in > Rechnung"));
    const QString kopie = User.Text(QStringLiteral("Rechnung")).trimmed();
    ASSERT_NE(kopie, rg);
    ASSERT_TRUE(User.Value(QStringLiteral("select DATUM from AUFTRAG where trim(AUFTRAGNR) = '%1' and AUFTRAGART = 4")
                               .arg(kopie))
                    .isNull());
    Buchen();
    EXPECT_EQ(FibuTexte(kopie, QStringLiteral("KD-RG")), QStringList{QStringLiteral("<RG %1 10001 A1>").arg(kopie)});
}

TEST_F(Buchungstexte, ASupplierInvoiceAndItsPaymentNameOneDate)
{
    SysSetup().WriteString(QStringLiteral("Bu_AufwGeldKto"), QStringLiteral("1200"));
    User.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, LAND, STEUERINKL, ZAHLUNGIN) values (9002, "
                             "lpad('70001', 8), 'L', 'Holz GmbH', 'D', 'N', 30)"));
    User.Exec(QStringLiteral("update ARTIKEL set EKPREIS = 50 where LFDNR = 9101"));
    // A goods receipt dated 10.11.2026 with the supplier's invoice of 05.11.:
    // ten A1 at 50,00, 500,00 net, 595,00 gross.
    Heute(QDate(2026, 11, 10));
    User.SideBar(QStringLiteral("Bestellungen"));
    User.Menu(QStringLiteral("Aktionen > Neu > Wareneingang"));
    User.Click(QStringLiteral("Schließen"));
    User.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("70001"));
    User.TypeInto(QStringLiteral("Datum"), QStringLiteral("10.11.2026"));
    User.ClickCell(0, QStringLiteral("Artikelnr."));
    User.Type(QStringLiteral("A1"));
    User.Key(Qt::Key_Return);
    User.Type(QStringLiteral("10"));
    User.Key(Qt::Key_Return);
    User.Tab(QStringLiteral("Kopfdaten"));
    User.TypeInto(QStringLiteral("Rg.Datum Lief."), QStringLiteral("05.11.2026"));
    User.Click(QStringLiteral("Speichern"));
    const QString we = User.Text(QStringLiteral("Wareneingang")).trimmed();
    Heute(QDate(2026, 11, 12));
    Buchen("Soll die Bestellung jetzt gebucht werden?");
    ASSERT_EQ(FibuListe(we, QStringLiteral("LFR-RG"), QStringLiteral("cast(F.BRUTTO as numeric(15,2))")),
              QStringList{QStringLiteral("595.00")});

    // Paid on 20.11. in "Offene Posten" of the suppliers.
    User.Menu(QStringLiteral("Bestellungen > Offene Posten"));
    ZeileWaehlen(QStringLiteral("Bestellungnr."), we);
    User.WhenDialog<TfrmOPZahlE>([this](TfrmOPZahlE *) {
        User.TypeInto(QStringLiteral("Zahlbetrag"), QStringLiteral("595,00"));
        User.TypeInto(QStringLiteral("Buchungsdatum"), QStringLiteral("20.11.2026"), Qt::Key_unknown);
        User.Click(QStringLiteral("OK"));
    });
    User.Click(QStringLiteral("Zahlungsausgang"));
    User.Choose(QStringLiteral("aktuellen offenen Posten"));
    EXPECT_EQ(User.DialogsExpected(), 0);

    const QString text = QStringLiteral("RG %1 vom 10.11.2026 70001").arg(we);
    EXPECT_EQ(FibuTexte(we, QStringLiteral("LFR-RG")), QStringList{u'<' + text + QStringLiteral(" A1>")});
    EXPECT_EQ(FibuTexte(we, QStringLiteral("LFR-ZA")), QStringList{u'<' + text + u'>'});
}
