// A credit note credits: every figure it writes carries one sign. Its
// positions are made as a user makes them, the article taken into the
// position by its number, which brings the quantity 1 along. A credit note
// holding a positive quantity is refused when it is to be posted ("Aktionen
// > Buchen", the open item) or printed, and nothing is written; the same
// note with the quantity typed as -1 is posted with all its figures below
// zero.

#include "buchhaltungsfirma.h"

#include <QRegularExpression>

namespace {

class GutschriftVorzeichen : public BuchhaltungsFirma {
protected:
    // A new credit note for customer 10001 with A1 taken in by its number,
    // the quantity it brings kept or typed over.
    QString Gutschrift(const QStringList &mengen)
    {
        User.SideBar(QStringLiteral("Aufträge"));
        User.Menu(QStringLiteral("Aktionen > Neu > Gutschrift"));
        User.Click(QStringLiteral("Schließen"));
        User.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("10001"));
        for (int i = 0; i < mengen.size(); ++i) {
            User.ClickCell(i, QStringLiteral("Artikelnr."));
            User.Type(QStringLiteral("A1"));
            User.Key(Qt::Key_Return);
            if (!mengen[i].isEmpty()) {
                User.Type(mengen[i]);
                User.Key(Qt::Key_Return);
            }
        }
        User.Click(QStringLiteral("Speichern"));
        return User.Text(QStringLiteral("Gutschrift")).trimmed();
    }

    // What the credit note wrote: posted flag, open items, accounting lines.
    QString Geschrieben(const QString &gs)
    {
        return User
            .Value(QStringLiteral("select A.GEBUCHT || ' ' || (select count(*) from OFFPOS O where O.AUFTRAGLFDNR = "
                                  "A.LFDNR) || ' ' || (select count(*) from FIBU F where F.AUFTRAGLFDNR = A.LFDNR) "
                                  "from AUFTRAG A where A.AUFTRAGART = 6 and trim(A.AUFTRAGNR) = '%1'")
                       .arg(gs))
            .toString();
    }

    QString LetzteMeldung()
    {
        const auto &gefragt = User.Answers().Asked();
        return gefragt.isEmpty() ? QString() : gefragt.back().Text;
    }
};

} // namespace

TEST_F(GutschriftVorzeichen, APositiveQuantityIsRefusedBeforeAnythingIsWritten)
{
    User.Exec(QStringLiteral("update ARTIKEL set EKPREIS = 60 where LFDNR = 9101"));
    const struct {
        const char *Name;
        QStringList Mengen;
        const char *Weg;
    } faelle[] = {
        {"the quantity the article brought, posted", {QString()}, "Aktionen > Buchen"},
        {"the quantity the article brought, its open item", {QString()}, "Offener Posten"},
        {"one credited and one taken along, printed", {QStringLiteral("-2"), QString()}, "Drucken > Gutschrift"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const QString gs = Gutschrift(fall.Mengen);
        User.Answers().Answer(mrOk, QStringLiteral("positive Menge"));
        const QString weg = QString::fromUtf8(fall.Weg);
        if (weg.contains(u'>'))
            User.Menu(weg);
        else
            User.Click(weg);
        User.Wait();
        EXPECT_EQ(User.Answers().Remaining(), 0);
        EXPECT_EQ(Geschrieben(gs), u"N 0 0");
        EXPECT_TRUE(LetzteMeldung().contains(QStringLiteral("Negativwert"))) << LetzteMeldung().toStdString();
        EXPECT_EQ(User.ActiveWindow()->windowTitle(), u"Aufträge") << "no print window";
    }

    // The same note with -1 typed: credited in every figure. Worked by hand:
    // 100,00 net, 19,00 tax, 119,00 gross, margin 100,00 - 60,00 = 40,00,
    // all credited.
    const QString gs = Gutschrift({QStringLiteral("-1")});
    User.Answers().Answer(mrYes, QStringLiteral("Soll der Auftrag jetzt gebucht werden?"));
    User.Menu(QStringLiteral("Aktionen > Buchen"));
    EXPECT_EQ(User.Value(QStringLiteral("select cast(ENDBETRAG1NETTO as numeric(15,2)) || ' ' || cast(ENDBETRAG as "
                                        "numeric(15,2)) || ' ' || cast(ERTRAG as numeric(15,2)) from AUFTRAG where "
                                        "AUFTRAGART = 6 and trim(AUFTRAGNR) = '%1'")
                             .arg(gs))
                  .toString(),
              u"-100.00 -119.00 -40.00");
    EXPECT_EQ(User.Value(QStringLiteral("select cast(UMSATZMENGE as numeric(15,2)) || ' ' || cast(UMSATZ as "
                                        "numeric(15,2)) from ARTIKEL where LFDNR = 9101"))
                  .toString(),
              u"-1.00 -100.00");
    EXPECT_EQ(Fibu(gs, QStringLiteral("KD-RG")), QStringList{QStringLiteral("10001/8400 -119.00")});
    EXPECT_EQ(Geschrieben(gs), u"J 1 1");
    EXPECT_EQ(Posten(gs, QStringLiteral("cast(cast(O.AUFTRAGSWERT as numeric(15,2)) as varchar(20))")), u"-119.00");
}

// A document refused as the printed kind is told the way on: the menu its
// refusal names is the one the window has, and continuing through it makes
// the document of that kind.
TEST_F(GutschriftVorzeichen, ARefusedPrintNamesTheMenuThatContinues)
{
    SysSetup().WriteString(QStringLiteral("AtrHoehereAtrDrucken"), QStringLiteral("N"));
    const struct {
        const char *Eigene, *Gedruckt;
    } faelle[] = {{"Rechnung", "Gutschrift"}, {"Angebot", "Rechnung"}};
    for (const auto &fall : faelle) {
        const QString eigene = QString::fromUtf8(fall.Eigene), gedruckt = QString::fromUtf8(fall.Gedruckt);
        SCOPED_TRACE(eigene.toStdString());
        NeuerBeleg(eigene, QStringLiteral("10001"), QStringLiteral("1"));
        User.Answers().Answer(mrOk, QStringLiteral("Fortführen als"));
        User.Menu(QStringLiteral("Drucken > ") + gedruckt);
        User.Wait();
        ASSERT_EQ(User.Answers().Remaining(), 0);
        EXPECT_EQ(User.ActiveWindow()->windowTitle(), u"Aufträge") << "no print window";
        const QRegularExpressionMatch menue =
            QRegularExpression(QStringLiteral("\"([^\"]*Fortführen als)\"")).match(LetzteMeldung());
        ASSERT_TRUE(menue.hasMatch()) << LetzteMeldung().toStdString();
        User.Menu(menue.captured(1) + QStringLiteral(" > ") + gedruckt);
        EXPECT_FALSE(User.Text(gedruckt).trimmed().isEmpty());
    }
}
