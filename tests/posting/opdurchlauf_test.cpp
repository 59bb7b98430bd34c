// One run through the money side of documents under each accounting
// hand-over: invoice, posting (stock, open item, accounting), a part
// payment, a payment with dunning fee and interest that settles with the
// cash discount, the write-off of a second invoice, and cancellations before
// and after the accounting export. After every step the database is checked
// by SQL: the open amounts, the stock, every accounting line, the customer
// account of each finished document, and the Halvex payments' lines.

#include "opbeleg.h"

#include "base/zdmsgboxscript.h"
#include "model/fibuarchivieren.h"
#include "posting/atrstorno.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "posting/opskonto.h"
#include "posting/opzahlung.h"

namespace {

struct TModus {
    const char *FibuAktiv;
    bool ZusammenfassenBeimSchreiben;
    const char *Name;
};

class OpDurchlauf : public OpBeleg, public ::testing::WithParamInterface<TModus> {
protected:
    void SetUp() override
    {
        OpBeleg::SetUp();
        Setze("FibuAktiv", GetParam().FibuAktiv);
        Setze("FibuBuchZusammenfassen", GetParam().ZusammenfassenBeimSchreiben ? "J" : "N");
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        Db.Exec(QStringLiteral("update ARTIKEL set LAGERLFDNR=%1 where LFDNR=%2").arg(Lager).arg(Artikel));
        Db.Exec(QStringLiteral("update ATRPOS set LAGERLFDNR=%1").arg(Lager));
    }

    bool Fibu() const { return QByteArray(GetParam().FibuAktiv) == "J"; }
    bool Halvex() const { return QByteArray(GetParam().FibuAktiv) == "HX"; }

    // Two lines, so that merging has something to do.
    int Gebucht(const QString &nummer, const QString &weitere = QString())
    {
        const int rg = Rechnung(nummer, weitere);
        Db.Exec(QStringLiteral("update ATRPOS set LAGERLFDNR=%1, GPREIS=900, GPREISNETTO=900, MENGE=9 where "
                               "AUFTRAGLFDNR=%2").arg(Lager).arg(rg));
        Db.Position(rg, Artikel, QStringLiteral("1"), QStringLiteral("100"),
                    QStringLiteral("GPREIS=100, GPREISNETTO=100, PREISANZEIGEN='J', LAGERLFDNR=%1").arg(Lager));
        auto beleg = Beleg(rg);
        EXPECT_TRUE(BelegBuchen(*beleg, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*beleg, true, false); }));
        return rg;
    }

    void Zahle(int rg, const char *betrag, const QDate &tag)
    {
        Zahlt(betrag, tag);
        ASSERT_TRUE(OpoZahlungEinzeln(*Posten(rg), true, false));
    }

    // What must hold after every step.
    void Pruefe(const char *schritt)
    {
        SCOPED_TRACE(schritt);
        EXPECT_EQ(FibuBrueche(), QStringList());
        EXPECT_EQ(Db.Invariants(), QStringList());
        // Open amount = invoice - payments - credits - discount; GEZAHLT = the payments.
        EXPECT_EQ(Db.Column(QStringLiteral(
                      "select O.AUFTRAGLFDNR from OFFPOS O where O.OFFENERBETRAG <> O.AUFTRAGSWERT - O.GEZAHLT - "
                      "coalesce(O.GUTSCHRIFT, 0) - coalesce(O.SKONTOBETRAG, 0) or O.GEZAHLT <> coalesce((select "
                      "sum(U.ZAHLBETRAG) from UMSATZ U where U.AUFTRAGLFDNR = O.AUFTRAGLFDNR), 0)")),
                  QStringList());
        if (QByteArray(GetParam().FibuAktiv) == "N") {
            EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 0);
        }
        // Each Halvex payment's lines add up to its amount less the dunning
        // fee and interest it paid (5,00 each on 08.03.), which the cash book
        // takes no lines of.
        if (Halvex()) {
            EXPECT_EQ(Db.Column(QStringLiteral(
                          "select U.LFDNR from UMSATZ U where U.ZAHLBETRAG - case when U.ZAHLDATUM = '2026-03-08' "
                          "then 10 else 0 end <> (select sum(F.BRUTTO) from FIBU F where F.AUFTRAGLFDNR = "
                          "U.AUFTRAGLFDNR and F.BELEG = U.BELEG and F.DATUM = U.ZAHLDATUM)")),
                      QStringList());
        }
    }

    void Fertig(int rg)
    {
        if (Fibu()) {
            EXPECT_EQ(KundenSaldo(rg), Bcd("0")) << "document " << rg;
        }
    }

    int Lager = 0;
};

TEST_P(OpDurchlauf, FromTheInvoiceToTheCancellation)
{
    // Invoice and posting.
    const int rg = Gebucht(QStringLiteral("4000"));
    EXPECT_EQ(OP(rg, "OFFENERBETRAG"), Bcd("1166.2"));
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND")), Bcd("-10"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where BUCHART='KD-RG'")),
              Fibu() ? (GetParam().ZusammenfassenBeimSchreiben ? 1 : 2) : 0);
    Pruefe("gebucht");

    // Part payment, then the rest with dunning fee and interest, settling with the discount.
    Zahle(rg, "500", QDate(2026, 3, 5));
    EXPECT_EQ(OP(rg, "OFFENERBETRAG"), Bcd("666.2"));
    Pruefe("Teilzahlung");
    Db.Exec(QStringLiteral("update OFFPOS set MAHNGEBUEHR=5, MAHNZINSBETRAG=5 where AUFTRAGLFDNR=%1").arg(rg));
    Zahle(rg, "676.20", QDate(2026, 3, 8));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR=%1").arg(rg)), 0);
    // The money received, fee and interest included.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select sum(ZAHLBETRAG) from UMSATZ where AUFTRAGLFDNR=%1").arg(rg)),
              Bcd("1176.2"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where BUCHUNGSTEXT starting with 'Skonto'")),
              Fibu() ? 2 : 0);
    Pruefe("ausgeglichen");
    Fertig(rg);

    // Merging the lines afterwards changes no sum.
    if (Fibu() && !GetParam().ZusammenfassenBeimSchreiben) {
        const QString summen = QStringLiteral(
            "select SOLLKTO || '/' || HABENKTO || ' ' || sum(BRUTTO) || ' ' || sum(NETTO) from FIBU group by "
            "SOLLKTO, HABENKTO order by 1");
        const QStringList vorher = Db.Column(summen);
        EXPECT_TRUE(FibuZusammenfassen(Db.Provider(), rg));
        EXPECT_EQ(Db.Column(summen), vorher);
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where BUCHART='KD-RG'")), 1);
        Pruefe("zusammengefasst");
    }

    // A second invoice, half paid, written off.
    const int rg2 = Gebucht(QStringLiteral("4001"), QStringLiteral("SKONTO=0"));
    Zahle(rg2, "595", QDate(2026, 3, 9));
    PostingServices().OPLoesch = [](TOPLoesch &d) {
        d.Ausbuchen = d.FibuAktiv && d.DarfAusbuchen;  // the page without accounting has no such box
        d.Konto = QStringLiteral("2400");
        return true;
    };
    ASSERT_TRUE(OpoLoesch(*Posten(rg2)));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where BUCHUNGSTEXT starting with 'OP-Storno'")),
              QByteArray(GetParam().FibuAktiv) == "N" ? 0 : 1);
    Pruefe("ausgebucht");
    Fertig(rg2);

    // Cancelled before the export: its lines go, its stock comes back.
    const TBcd bestand = Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND"));
    const int rg3 = Gebucht(QStringLiteral("4002"));
    BelegStornieren(*Beleg(rg3));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR=%1").arg(rg3)), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR=%1").arg(rg3)), 0);
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND")), bestand);
    Pruefe("vor dem Export storniert");

    // Cancelled after the export (its lines archived): reversing lines.
    const int rg4 = Gebucht(QStringLiteral("4003"));
    {
        TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
        TZNObjHandle<TFibuArchiv> archiv = TFibuArchiv::GetObjHandle();
        fibu->Set_FltAuftragLfdnr(rg4);
        fibu->Open();
        while (!fibu->IsEmpty()) {
            fibu->First();
            FibuArchivieren(*fibu, *archiv, QStringLiteral("TST"));
            fibu->Open();
        }
    }
    BelegStornieren(*Beleg(rg4));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR=%1 and BUCHUNGSTEXT starting "
                                      "with 'Storno: '").arg(rg4)),
              Fibu() ? 1 : 0);  // the handed-over lines are reversed by their sum per accounts and text
    Pruefe("nach dem Export storniert");
    Fertig(rg4);
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND")), bestand);
}

INSTANTIATE_TEST_SUITE_P(Fibu, OpDurchlauf,
                         ::testing::Values(TModus{"J", true, "FibuMitZusammenfassen"},
                                           TModus{"J", false, "FibuDannZusammenfassen"}, TModus{"N", false, "OhneFibu"},
                                           TModus{"HX", false, "Halvex"}),
                         [](const ::testing::TestParamInfo<TModus> &p) { return std::string(p.param.Name); });

} // namespace
