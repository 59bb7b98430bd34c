// "Offene Posten" shows as an item's open amount what its customer still
// owes or has to his credit once a payment beyond the invoice paid the
// dunning fee first. The panel's range "Offener Betrag von ... bis" finds the
// items by that amount, and the printed list ("Aktionen > Offene
// Posten-Liste") shows the amounts and the sum the screen shows.
//
// Worked by hand, both invoices of 01.03.2026 paid on 15.04.2026 through
// the payment dialog, after the discount's deadline:
// - one A1, 119,00, dunned with a fee of 5,00; 130,00 paid: 119,00 and the
//   fee 5,00 owed, 6,00 to the customer's credit: open -6,00;
// - ten A1, 1.190,00, 500,00 paid in part: open 690,00.
// The list's sums: 1.309,00 invoiced, 684,00 open.

#include "buchhaltungsfirma.h"

#include "../printing/printtestsupport.h"
#include "printwindows/druckenfrm.h"

#include <QTemporaryDir>

namespace {

class OPBetragFilter : public BuchhaltungsFirma {
protected:
    void SetUp() override
    {
        BuchhaltungsFirma::SetUp();
        SysSetup().WriteString(QStringLiteral("FensterAbsender"), QStringLiteral("Holzbau Berg GmbH   Lindenweg 3"));
        Gemahnt = GebuchteRechnung(QStringLiteral("1"));
        User.Exec(QStringLiteral("update OFFPOS set MAHNGEBUEHR = 5, MAHNSTUFE = 1 where AUFTRAGLFDNR = (select LFDNR "
                                 "from AUFTRAG where trim(AUFTRAGNR) = '%1')")
                      .arg(Gemahnt));
        Teilbezahlt = GebuchteRechnung(QStringLiteral("10"));
        Heute(QDate(2026, 4, 15));
        User.Answers().Answer(mrYes, QStringLiteral("Der Zahlbetrag ist höher als der offene Betrag!"));
        Zahlung(Gemahnt, QStringLiteral("130,00"), QStringLiteral("15.04.2026"));
        Zahlung(Teilbezahlt, QStringLiteral("500,00"), QStringLiteral("15.04.2026"));
        EXPECT_EQ(User.Answers().Remaining(), 0);
    }

    // The range typed into the panel, then "Suche beginnen": the document
    // numbers the list shows, each with its open amount.
    QStringList Gefunden(const QString &von, const QString &bis)
    {
        User.TypeInto(QStringLiteral("Offener Betrag von"), von);
        User.TypeInto(QStringLiteral("bis"), bis);
        User.Click(QStringLiteral("Suche beginnen"));
        const QStringList spalten = User.Columns(QStringLiteral("Rg.Nr."));
        const int nr = int(spalten.indexOf(QStringLiteral("Rg.Nr.")));
        const int offen = int(spalten.indexOf(QStringLiteral("Offener Betrag")));
        QStringList zeilen;
        for (const QStringList &zeile : User.GridRows(QStringLiteral("Rg.Nr.")))
            zeilen << zeile.value(nr).trimmed() + u' ' + zeile.value(offen).trimmed();
        zeilen.sort();
        return zeilen;
    }

    // The open-items list printed to a file from the window: its text.
    QString Liste()
    {
        Hooks.ExportFile = Dir.filePath(QStringLiteral("offeneposten.pdf"));
        User.Menu(QStringLiteral("Aktionen > Offene Posten-Liste"));
        EXPECT_TRUE(User.Active<TfrmDrucken>());
        User.Click(QStringLiteral("Datei"));
        User.Click(QStringLiteral("Speichern"));
        User.Wait();
        User.Key(Qt::Key_Escape);
        return PdfText(Hooks.ExportFile);
    }

    QString Gemahnt, Teilbezahlt;
    QTemporaryDir Dir;
    TPrintTestHooks Hooks;
};

// The line of the printed text that holds the words, blanks simplified.
QString ZeileAb(const QString &text, const QString &anfang)
{
    for (const QString &line : text.split(u'\n'))
        if (line.simplified().startsWith(anfang))
            return line.simplified();
    return QString();
}

} // namespace

TEST_F(OPBetragFilter, TheRangeAndThePrintTakeTheAmountTheListShows)
{
    User.Menu(QStringLiteral("Aufträge > Offene Posten"));
    const QString gemahnt = Gemahnt + QStringLiteral(" -6,00"), teilbezahlt = Teilbezahlt + QStringLiteral(" 690,00");
    EXPECT_EQ(Gefunden(QStringLiteral("-10"), QStringLiteral("-1")), QStringList{gemahnt});
    // The item's stored amount, -11,00, is not what the list shows: nothing found.
    User.Answers().Answer(mrNo, QStringLiteral("Es wurden keine passenden offenen Posten gefunden."));
    EXPECT_EQ(Gefunden(QStringLiteral("-12"), QStringLiteral("-11")), QStringList());
    EXPECT_EQ(User.Answers().Remaining(), 0);
    EXPECT_EQ(Gefunden(QStringLiteral("600"), QStringLiteral("700")), QStringList{teilbezahlt});
    EXPECT_EQ(Gefunden(QStringLiteral("-10"), QStringLiteral("1000")), (QStringList{gemahnt, teilbezahlt}));

    const QString text = Liste();
    EXPECT_TRUE(ZeileAb(text, Gemahnt + QStringLiteral(" 10001")).endsWith(QStringLiteral(" 119,00 -6,00")))
        << text.toStdString();
    EXPECT_TRUE(ZeileAb(text, Teilbezahlt + QStringLiteral(" 10001")).endsWith(QStringLiteral(" 1.190,00 690,00")))
        << text.toStdString();
    EXPECT_EQ(ZeileAb(text, QStringLiteral("Summe")), QStringLiteral("Summe 1.309,00 684,00")) << text.toStdString();
}
