// The print run of the sales window on the posting's company: the stock
// and open-item modes of the printed kind, the rule against printing a
// document as a later kind, continued documents, the cash payment of a
// cash invoice and a locked article that must leave nothing half-booked.

#include "druckensupport/druckensupport.h"

#include "base/zdmsgboxscript.h"
#include "documents/atrbsteinstellungen.h"
#include "documents/auftragdruck.h"
#include "documents/druckenbeleg.h"
#include "model/btobj_documents.h"
#include "posting/postingservices.h"
#include "schema/setupstores.h"

#include <QRegularExpression>

namespace {

class AuftragDruck : public TDruckenTest {
protected:
    void SetUp() override
    {
        TDruckenTest::SetUp();
        Kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
        Artikel = Db.Artikel(QStringLiteral("A1"));
        Liste = TAuftrag::GetObjHandle();
        Namen.Load();
        Lauf = std::make_unique<TAuftragDruckLauf>(Einstellungen, Namen);
        Lauf->Liste = Liste.get();
        Lauf->Drucken = [this](const QString &modul, std::unique_ptr<TDruckenAuftrag> d, bool mail) {
            QList<qint64> belege;
            for (int i = 0; i < d->LfdnrListe.GetCount(); ++i)
                belege << d->LfdnrListe[i];
            Module << modul;
            Gedruckt << belege;
            Mails << mail;
        };
    }
    void TearDown() override
    {
        PostingServices().OPZahlE = nullptr;
        TDruckenTest::TearDown();
    }

    // A document of the customer with one line of 5 units at 10.00 (59.50 with tax).
    int Auftrag(int kind, const QString &nummer, const QString &weitere = QString())
    {
        const int b = Db.Beleg("A", kind, nummer,
                               QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='10001', ENDBETRAG=59.50, STEUER1=9.50, "
                                              "STEUER2=0, ENDBETRAG1NETTO=50, ENDBETRAGSKONTIERBAR=59.50")
                                   .arg(Kunde));
        if (!weitere.isEmpty())
            Db.Exec(QStringLiteral("update AUFTRAG set %1 where LFDNR=%2").arg(weitere).arg(b));
        Db.Position(b, Artikel, QStringLiteral("5"), QStringLiteral("10"),
                    QStringLiteral("GPREIS=50, GPREISNETTO=50, PREISANZEIGEN='J'"));
        return b;
    }
    void DruckeAls(int kind, int selektion, int aktuell)
    {
        Einstellungen.Load(SysSetup(), UserSetup());
        Liste->Open();
        ASSERT_TRUE(Liste->FindLfdnr(aktuell));
        Lauf->PrintSelektion = selektion;
        Lauf->DruckePos(kind, false);
    }
    // The columns joined by "||", a flag never set reading "N".
    QString Spalten(int beleg, const QString &spalten)
    {
        QStringList teile = spalten.split(QStringLiteral(" || "));
        for (QString &teil : teile)
            if (QRegularExpression(QStringLiteral("^[A-Z0-9]+$")).match(teil).hasMatch())
                teil = QStringLiteral("coalesce(%1, 'N')").arg(teil);
        return Db.Value(QStringLiteral("select %1 from AUFTRAG where LFDNR=%2")
                            .arg(teile.join(QStringLiteral(" || ")))
                            .arg(beleg))
            .toString();
    }
    TBcd Bestand() { return Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND")); }
    int Zeilen(const char *tabelle, int beleg)
    {
        return Db.Count(QStringLiteral("select count(*) from %1 where AUFTRAGLFDNR=%2").arg(QLatin1String(tabelle)).arg(beleg));
    }

    TScriptedAnswerer Antworten;
    TAuftragEinstellungen Einstellungen;
    TAtrBstNamen Namen;
    TZNObjHandle<TAuftrag> Liste;
    std::unique_ptr<TAuftragDruckLauf> Lauf;
    QStringList Module;
    QList<QList<qint64>> Gedruckt;
    QList<bool> Mails;
    int Kunde = 0, Artikel = 0;
};

// The road of an invoice: printed as RG it is posted (stock out, open item
// of its end amount), flagged as printed and dated today; printed again it
// is printed only.
TEST_F(AuftragDruck, AnInvoiceIsPostedOnceWithItsOpenItemAndPrintedEachTime)
{
    const int rg = Auftrag(4, QStringLiteral("R1"), QStringLiteral("DATUM=NULL"));
    DruckeAls(4, 0, rg);
    EXPECT_EQ(Module, QStringList{QStringLiteral("AtrLRG")});
    EXPECT_EQ(Gedruckt, (QList<QList<qint64>>{{rg}}));
    EXPECT_EQ(Spalten(rg, QStringLiteral("GEBUCHT || ATRTYP4 || cast(RGDATUM as date) || cast(DATUM as date)")),
              u"JJ2026-03-152026-03-15");
    EXPECT_EQ(Bestand(), Bcd("-5"));
    EXPECT_EQ(Zeilen("OFFPOS", rg), 1);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select OFFENERBETRAG from OFFPOS where AUFTRAGLFDNR=%1").arg(rg)), Bcd("59.50"));

    // Printed alone, the open-item posting asks before it replaces the item; No keeps it.
    Antworten.Answer(mrNo, QStringLiteral("Soll der offene Posten überschrieben werden?"));
    DruckeAls(4, 0, rg);
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_EQ(Gedruckt.size(), 2);
    EXPECT_EQ(Bestand(), Bcd("-5"));
    EXPECT_EQ(Zeilen("OFFPOS", rg), 1);
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// The stock mode of the printed kind decides: a posted document is not
// posted again under "B" or "R"; a reserved one printed under "B" is
// posted; the kind's date stamp is set whatever the document's own kind.
TEST_F(AuftragDruck, TheModeOfThePrintedKindDecidesAboutPosting)
{
    struct TFall {
        const char *Vorher;
        int Kind;
        const char *Gebucht;
        const char *Abgang;
    };
    const TFall faelle[] = {
        {"GEBUCHT='J'", 4, "J", "0"},    // posted: not again
        {"RESERVIERT='J'", 3, "J", "5"}, // reserved, delivery note "B": posted
        {"", 1, "N", "0"},               // offer mode "N": printed only
    };
    int n = 0;
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.Vorher);
        const int beleg = Auftrag(2, QStringLiteral("F%1").arg(++n), QString::fromLatin1(f.Vorher));
        const TBcd vorher = Bestand();
        DruckeAls(f.Kind, 0, beleg);
        EXPECT_EQ(Spalten(beleg, QStringLiteral("GEBUCHT")), QLatin1String(f.Gebucht));
        EXPECT_EQ(vorher - Bestand(), Bcd(f.Abgang));
        EXPECT_EQ(Gedruckt.size(), n);
    }
    const int an = Auftrag(1, QStringLiteral("F10"));
    DruckeAls(1, 0, an);
    EXPECT_EQ(Spalten(an, QStringLiteral("cast(ANDATUM as date) || ATRTYP1")), u"2026-03-15J");
}

// With AtrHoehereAtrDrucken "N" a document printed alone may not be printed
// as a later kind than its own; kind 0 always may; marked runs are not checked.
TEST_F(AuftragDruck, ALaterKindIsRefusedWhenTheSettingSaysSo)
{
    Setting(QStringLiteral("AtrHoehereAtrDrucken"), QStringLiteral("N"));
    // A cash invoice is printed paid: its payment dialog is confirmed.
    PostingServices().OPZahlE = [](TOPZahlE &) { return true; };
    struct TFall {
        int Eigene, Gedruckt;
        bool Erlaubt;
    } const faelle[] = {{4, 5, false}, {6, 4, true}, {0, 5, true}, {4, 4, true}};
    int n = 0;
    for (const TFall &f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 als %2").arg(f.Eigene).arg(f.Gedruckt).toStdString());
        const int beleg = Auftrag(f.Eigene, QStringLiteral("H%1").arg(++n));
        const int vorher = Gedruckt.size();
        if (!f.Erlaubt)
            Antworten.Answer(mrOk, QStringLiteral("darf nicht als %1 gedruckt werden")
                                       .arg(Namen.Atr[std::size_t(f.Gedruckt - 1)]));
        DruckeAls(f.Gedruckt, 0, beleg);
        EXPECT_EQ(Gedruckt.size() - vorher, f.Erlaubt ? 1 : 0);
        EXPECT_EQ(Antworten.Remaining(), 0);
    }
    const TAskedQuestion &frage = Antworten.Asked().front();
    EXPECT_TRUE(frage.Text.startsWith(QStringLiteral("Ein(e) %1 darf nicht als %2 gedruckt werden.")
                                          .arg(Namen.Atr[3], Namen.Atr[4])));
}

// Printed as credit notes, the listed documents whose total asks for
// money are left out, named in one message, neither posted nor printed;
// the credit note is.
TEST_F(AuftragDruck, OnlyACreditIsPrintedAsACreditNote)
{
    const int rg = Auftrag(4, QStringLiteral("R1"));
    const int gs = Auftrag(6, QStringLiteral("G1"), QStringLiteral("ENDBETRAG=-59.50"));
    // A credit note credits its positions: their quantities are negative.
    Db.Exec(QStringLiteral("update ATRPOS set MENGE=-MENGE, GPREIS=-GPREIS, GPREISNETTO=-GPREISNETTO where "
                           "AUFTRAGLFDNR=%1")
                .arg(gs));
    Antworten.Answer(mrOk, QStringLiteral("Nicht gedruckt: %1 R1.").arg(Namen.Atr[3]));
    DruckeAls(6, 2, rg);
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_EQ(Gedruckt, (QList<QList<qint64>>{{gs}}));
    EXPECT_EQ(Spalten(rg, QStringLiteral("GEBUCHT || ATRTYP6 || OPANGELEGT")), u"NNN");
    EXPECT_EQ(Spalten(gs, QStringLiteral("ATRTYP6")), u"J");
}

// A continued document: "Nein" neither prints nor posts it; "Ja" ticked for
// all remaining documents posts the further ones without asking.
TEST_F(AuftragDruck, AContinuedDocumentIsAskedAboutAndTheTickHolds)
{
    const int folge = Auftrag(4, QStringLiteral("F9"));
    const QString fortgefuehrt = QStringLiteral("FORTGEFUEHRTLFDNR=%1").arg(folge);
    const int l1 = Auftrag(3, QStringLiteral("L1"), fortgefuehrt);
    const int l2 = Auftrag(3, QStringLiteral("L2"), fortgefuehrt);
    const int l3 = Auftrag(3, QStringLiteral("L3"), fortgefuehrt);
    Db.Exec(QStringLiteral("update AUFTRAG set AUFTRAGART=0 where LFDNR=%1").arg(folge));
    // The continuation (another kind) stays out of the run.
    Antworten.Answer(mrNo, QStringLiteral("1 der gewählten Aufträge haben eine andere Auftragsart"));
    Antworten.Answer(mrNo, QStringLiteral("Der Auftrag L1 wurde unter der Nr. F9 fortgeführt."));
    Antworten.AnswerTicked(mrYes, QStringLiteral("Der Auftrag L2 wurde"));
    DruckeAls(3, 2, l1);
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_EQ(Gedruckt, (QList<QList<qint64>>{{l2, l3}}));
    EXPECT_EQ(Spalten(l1, QStringLiteral("GEBUCHT || ATRTYP3")), u"NN");
    EXPECT_EQ(Spalten(l3, QStringLiteral("GEBUCHT || ATRTYP3")), u"JJ");
    EXPECT_EQ(Bestand(), Bcd("-10"));
}

// A cash invoice with open-item mode "B" gets its open item and its
// payment in the one transaction; the payment settles the item and
// finishes the document, so printing it again pays nothing twice.
TEST_F(AuftragDruck, ACashInvoiceIsPaidOnceWhenPrinted)
{
    int dialoge = 0;
    PostingServices().OPZahlE = [&dialoge](TOPZahlE &) {
        ++dialoge;
        return true;
    };
    const int rb = Auftrag(5, QStringLiteral("B1"));
    DruckeAls(5, 0, rb);
    EXPECT_EQ(Module, QStringList{QStringLiteral("AtrLRB")});
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(Zeilen("UMSATZ", rb), 1);
    EXPECT_EQ(Zeilen("OFFPOS", rb), 0);
    EXPECT_EQ(Spalten(rb, QStringLiteral("GEBUCHT || ERLEDIGT || OPANGELEGT || ATRTYP5")), u"JJJJ");

    Antworten.Answer(mrOk, QStringLiteral("Es wird deshalb jetzt kein offener Posten angelegt."));
    DruckeAls(5, 0, rb);
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(Zeilen("UMSATZ", rb), 1);
    EXPECT_EQ(Zeilen("OFFPOS", rb), 0);
    EXPECT_EQ(Gedruckt.size(), 2);
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// "markierte" without marks opens no print dialog and says why; without
// both rights nothing happens.
TEST_F(AuftragDruck, NothingIsPrintedWithoutMarksOrRights)
{
    const int rg = Auftrag(4, QStringLiteral("R1"));
    Antworten.Answer(mrOk, QStringLiteral("Es wird nichts gedruckt: keiner der aufgelisteten Aufträge ist markiert."));
    DruckeAls(4, 1, rg);
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_TRUE(Gedruckt.isEmpty());
    for (int recht : {49158, 49159}) {
        Refused = {recht};
        DruckeAls(4, 0, rg);
        EXPECT_TRUE(Gedruckt.isEmpty());
    }
    EXPECT_EQ(Spalten(rg, QStringLiteral("GEBUCHT || ATRTYP4")), u"NN");
}

// Another user holds the second article of the first invoice beyond the
// retries: none of that invoice's stock writes stay (its first line's
// article untouched, no open item), the message names it, it is dated,
// flagged and printed, and the run goes on with the second invoice, which
// is posted.
TEST_F(AuftragDruck, ALockedArticleLeavesNothingHalfBooked)
{
    const int r1 = Auftrag(4, QStringLiteral("R1"));
    const int anderer = Db.Artikel(QStringLiteral("A2"));
    Db.Position(r1, anderer, QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("GPREIS=20, GPREISNETTO=20"));
    const int r2 = Auftrag(4, QStringLiteral("R2"));
    TAndererBenutzer andere(Db,
                            QStringLiteral("update ARTIKEL set BEZEICHNUNG = BEZEICHNUNG where LFDNR = %1").arg(anderer));
    Antworten.Answer(mrOk, QStringLiteral("Artikelbestand kann nicht gebucht werden!\r\n\r\nAuftrag R1"));
    DruckeAls(4, 2, r1);
    andere.Rollback();
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_EQ(Gedruckt, (QList<QList<qint64>>{{r1, r2}}));
    EXPECT_EQ(Spalten(r1, QStringLiteral("GEBUCHT || OPANGELEGT || ATRTYP4 || cast(RGDATUM as date)")),
              u"NNJ2026-03-15");
    EXPECT_EQ(Spalten(r2, QStringLiteral("GEBUCHT || OPANGELEGT")), u"JJ");
    EXPECT_EQ(Bestand(), Bcd("-5"));
    EXPECT_EQ(Db.ArtikelDecimal(anderer, QStringLiteral("BESTAND")), Bcd("0"));
    EXPECT_EQ(Zeilen("OFFPOS", r1), 0);
    EXPECT_EQ(Db.Invariants(), QStringList());
}

} // namespace
