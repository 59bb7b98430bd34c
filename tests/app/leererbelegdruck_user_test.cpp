// An invoice printed before anything was put into it: it has nothing to
// deliver or to charge, so it is neither dated, posted nor printed, and the
// message says why; a marked run leaves it out the same way. An invoice of
// positions that cost nothing (a replacement delivered free) prints its
// total 0,00 and leaves no open item of 0,00 to be deleted by hand.

#include "belegdruckfirma.h"

#include "printwindows/druckenfrm.h"

namespace {

class LeererBelegDruck : public BelegDruckFirma {
protected:
    QString Spalten(const QString &nr, const QString &ausdruck)
    {
        return User
            .Value(QStringLiteral("select %1 from AUFTRAG A where trim(A.AUFTRAGNR) = '%2'").arg(ausdruck, nr))
            .toString();
    }
    // Posted, printed as an invoice, its invoice date; its open items and accounting lines.
    const QString Gebucht = QStringLiteral(
        "A.GEBUCHT || A.ATRTYP4 || ' ' || coalesce(cast(A.RGDATUM as date), '-') || ' ' || (select count(*) from "
        "OFFPOS O where O.AUFTRAGLFDNR = A.LFDNR) || ' ' || (select count(*) from FIBU F where F.AUFTRAGLFDNR = "
        "A.LFDNR)");
};

} // namespace

TEST_F(LeererBelegDruck, AnInvoiceWithoutPositionsIsNotPrintedAndOneOfNothingLeavesNoItem)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    const QString rg = NeuerBeleg(QStringLiteral("Rechnung"), QStringLiteral("10001"), QString(), QString());

    User.Answers().Answer(mrOk, QStringLiteral("Ein Beleg ohne Positionen wird weder gebucht noch gedruckt: Auftrag %1.")
                                    .arg(rg));
    User.Menu(QStringLiteral("Drucken > Rechnung"));
    EXPECT_EQ(User.Answers().Remaining(), 0);
    EXPECT_FALSE(User.Active<TfrmDrucken>()) << "no print window";
    EXPECT_EQ(Spalten(rg, Gebucht), u"NN - 0 0");

    // One position at 0,00: printed with its total, posted, no item.
    User.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, STEUERSATZ, "
                             "ERLOESKTO, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) "
                             "values (9102, 'ERSATZ', 'ERSATZ', 'Ersatzteil', 0, ' 1', '8400', 'N', 'J', 0, 0, 0, 'N')"));
    User.ClickCell(0, QStringLiteral("Artikelnr."));
    User.Type(QStringLiteral("ERSATZ"));
    User.Key(Qt::Key_Return);
    User.Click(QStringLiteral("Speichern"));
    const QString text = DruckeDatei(QStringLiteral("Rechnung"));
    User.Key(Qt::Key_Escape);
    ASSERT_TRUE(text.contains(QStringLiteral("Rechnung ") + rg)) << text.toStdString();
    EXPECT_EQ(Betrag(text, QStringLiteral("Rechnungsbetrag")), u"0,00") << text.toStdString();
    EXPECT_EQ(Spalten(rg, Gebucht), u"JJ 2026-03-01 0 0");
}
