// The sales and purchases of one article on a real company: its positions
// in sales documents of several kinds and states (one without a customer,
// one with a hidden price) and in purchase documents. The list's footer
// sums are checked against the database's own sums; the goto, the serial
// numbers and the search meet stand-ins of the windows of other parts
// registered under their class names; the print dialog hands its period to
// the print data. Rows are written by SQL.

#include "druckensupport/druckensupport.h"

#include "articles/articlesmodule.h"
#include "articles/artkundruckfrm.h"
#include "articles/artkunfrm.h"
#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "forms/belegfilterboxen.h"
#include "forms/positionsbefehle.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/verborgenepositionen.h"
#include "forms/zeitraumbox.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"
#include "model/btobj.h"
#include "printwindows/druckenfrm.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

// A window of another part of the program under its class name: the record
// it was opened on, the position it was asked to show, the serial number
// it was asked to search.
class TfrmArtKunStandin : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // Zero means that the window was not asked; the tests compare these with the LFDNR of a
    // document and of a position.
    qint64 Geoeffnet = 0, Position = 0;
    QString Gesucht;
    void OpenMDIForm(qint64 lfdnr) override
    {
        TfrmZNBaseMDI::OpenMDIForm(lfdnr);
        Geoeffnet = lfdnr;
    }
    // Invokable, so that the windows under test can call these by name through the meta-object
    // without knowing this class. Name and argument types must therefore stay as the callers use
    // them.
    Q_INVOKABLE void FindAtrpos(qint64 lfdnr) { Position = lfdnr; }
    Q_INVOKABLE void SucheSeriennummer(const QString &nummer) { Gesucht = nummer; }
};

namespace {

// Each test opens a window on the article A1, whose positions are spread over documents that
// differ in kind, booking state, customer and date. The amounts are small and distinct, so a wrong
// filter shows up in the footer sums. Windows of other parts are replaced by one recording class.
class ArtKun : public TDruckenTest {
protected:
    void SetUp() override
    {
        TDruckenTest::SetUp();
        RegisterArticlesModule();
        Artikel = Db.Artikel(QStringLiteral("A1"));
        const int anderer = Db.Artikel(QStringLiteral("A2"));
        Kunde = Db.Adresse(QStringLiteral("1"), QStringLiteral("K"));
        const int lieferant = Db.Adresse(QStringLiteral("3"), QStringLiteral("L"));
        // One group assigned in bulk only (GRUPPE not rewritten): the list asks the procedure.
        const int gruppe = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into GRUPPEN (LFDNR, KURZBEZ) values (%1, 'Handel'); "
                               "insert into GRZUORD (LFDNR, GRUPPELFDNR, KUNDENLFDNR) values (gen_id(GEN_LFDNR, 1), %1, %2)")
                    .arg(gruppe)
                    .arg(Kunde));
        // Address 0 becomes null, a document without a customer. art separates sales, 'A', from
        // purchases, 'B'; the same kind number can occur in both, as 4 does here.
        const auto beleg = [this](const char *art, int kind, const char *nr, int adresse, const char *gebucht,
                                  const char *datum) {
            return Db.Beleg(art, kind, QLatin1String(nr),
                            QStringLiteral("KUNDENLFDNR=%1, GEBUCHT='%2', DATUM='%3'")
                                .arg(adresse ? QString::number(adresse) : QStringLiteral("null"))
                                .arg(QLatin1String(gebucht), QLatin1String(datum)));
        };
        Rechnung = beleg("A", 4, "101", Kunde, "J", "2025-05-05");
        // The time of day matters: the print test ends its period on this very day, and the
        // document only counts if the period reaches past midnight of 02.02.
        const int ohneKunde = beleg("A", 5, "102", 0, "N", "2026-02-02 15:00:00");
        const int angebot = beleg("A", 1, "103", Kunde, "J", "2026-03-03");
        const int bestellung = beleg("B", 2, "301", lieferant, "J", "2025-07-07");
        const int storno = beleg("B", 4, "302", lieferant, "N", "2025-08-08");
        // Of the sales positions in the preset kinds, the ones with a shown price give 2 + 3 = 5
        // pieces; the hidden one of 1 piece would make it 6.
        Position = Pos(Rechnung, Artikel, "2", "20", "5");
        Pos(Rechnung, Artikel, "1", "10", "3", "PREISANZEIGEN='N'");
        Pos(Rechnung, anderer, "9", "90", "9");
        Pos(ohneKunde, Artikel, "3", "30", "6");
        Pos(angebot, Artikel, "5", "50", "8");
        // Hidden price in a purchase: here it must count, so 10 - 2 = 8 pieces.
        Pos(bestellung, Artikel, "10", "40", "0", "PREISANZEIGEN='N'");
        Pos(storno, Artikel, "-2", "-8", "0");
    }
    void TearDown() override
    {
        // The windows go before the base class clears up beneath them. An answer left over means
        // that an expected question never came, and fails the test.
        FensterSchliessen();
        EXPECT_EQ(Answers.Remaining(), 0);
        TDruckenTest::TearDown();
    }
    // gpreis is stored as given and not calculated from quantity and unit price, so the tests
    // choose their sums freely.
    int Pos(int beleg, int artikel, const char *menge, const char *gpreis, const char *ertrag,
            const QString &extra = QString())
    {
        const int lfdnr = Db.Position(beleg, artikel, QLatin1String(menge), QStringLiteral("10"),
                                      QStringLiteral("GPREISNETTO=%1, ERTRAG=%2, POSITIONANZEIGEN='J', PREISANZEIGEN='J'")
                                          .arg(QLatin1String(gpreis), QLatin1String(ertrag)));
        // extra is SQL for a second statement, since it overrides columns such as PREISANZEIGEN
        // that the insert has already set to 'J'.
        if (!extra.isEmpty())
            Db.Exec(QStringLiteral("update ATRPOS set %1 where LFDNR=%2").arg(extra).arg(lfdnr));
        return lfdnr;
    }
    static void Standin(const char *klasse) { AlsFenster(TFormClass::Of<TfrmArtKunStandin>(), klasse); }
    static TfrmArtKunStandin *Geoeffnet()
    {
        TfrmArtKunStandin *w = Fenster<TfrmArtKunStandin>();
        return w;
    }
    static void Schliesse(QWidget *w)
    {
        w->close();
        // A closed window may only be marked for deletion; this carries it out, so that the next
        // search does not find the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Runs through the whole data set and leaves it at its end, so a test that needs a certain row
    // must look for it afterwards. The values are sorted, and duplicates stay.
    static QStringList Spalte(TfrmArtKunBasis &w, const char *spalte)
    {
        QStringList werte;
        TZNDBObject &p = *w.Positionen();
        for (p.First(); !p.Eof(); p.Next())
            werte << p.FieldByName(QLatin1String(spalte)).AsString().trimmed();
        werte.sort();
        return werte;
    }
    // Columns of the view are called "col" plus the field name, which leads from the field to its
    // footer cell.
    static QString Fuss(TfrmArtKunBasis &w, const char *feld)
    {
        TfraGridBase &grid = *w.ActiveGridFrame;
        return grid.FooterText(grid.View()->IndexOf(QStringLiteral("col") + QLatin1String(feld)));
    }

    TScriptedAnswerer Answers;
    int Artikel = 0, Kunde = 0, Rechnung = 0, Position = 0;
};

} // namespace

TEST_F(ArtKun, TheSalesListTheGroupsOfTheCustomerAndSumsWithoutHiddenPrices)
{
    auto *w = GetMDIForm<TfrmArtKun>(nullptr, 0, Artikel, false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"Artikelverkäufe an Kunden");
    // RG, RB, GS preset: not the offer, not the other article, not the purchases.
    EXPECT_EQ(Spalte(*w, "ATRAUFTRAGNR"), (QStringList{u"101"_s, u"101"_s, u"102"_s}));
    EXPECT_EQ(w->panText->lblAnzahl->text(), u"Positionen: 3");
    TZNGridModel &model = w->ActiveGridFrame->Model();
    const int gruppe = w->ActiveGridFrame->View()->IndexOf(QStringLiteral("colGruppe"));
    QStringList gruppen;
    for (int row = 0; row < model.rowCount(); ++row)
        gruppen << model.Text(row, gruppe);
    gruppen.sort();
    EXPECT_EQ(gruppen, (QStringList{QString(), u"Handel"_s, u"Handel"_s})) << "none without a customer";
    // Sums the same positions in the database and formats the result with the decimals of the grid
    // column, a comma and thousands points, so that it can be compared with the footer as text.
    const auto dbSumme = [&](const char *spalte) {
        return Db.Decimal(QStringLiteral("select sum(P.%1) from ATRPOS P join AUFTRAG A on A.LFDNR=P.AUFTRAGLFDNR "
                                         "where P.ARTIKELLFDNR=%2 and A.ART='A' and A.AUFTRAGART in (4, 5, 6) and "
                                         "P.PREISANZEIGEN='J' and P.POSITIONANZEIGEN='J'")
                              .arg(QLatin1String(spalte))
                              .arg(Artikel))
            .ToFormatted(model.SumDecimals(w->ActiveGridFrame->View()->IndexOf(QStringLiteral("col") + QLatin1String(spalte))),
                         u',', u'.');
    };
    EXPECT_EQ(Fuss(*w, "MENGE"), dbSumme("MENGE"));
    EXPECT_EQ(Fuss(*w, "GPREISNETTO"), dbSumme("GPREISNETTO"));
    EXPECT_EQ(Fuss(*w, "ERTRAG"), dbSumme("ERTRAG"));
    // The fixed value guards against the list and the query being wrong in the same way.
    EXPECT_EQ(Fuss(*w, "MENGE"), u"5,00");
}

TEST_F(ArtKun, ThePurchaseListCountsEveryPositionAndTheBoxesFilter)
{
    auto *w = GetMDIForm<TfrmArtLfr>(nullptr, 0, Artikel, false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"Artikeleinkäufe bei Lieferanten");
    // Order 301 is of a kind that is not ticked at first; both booking boxes are, as the steps
    // below show.
    EXPECT_EQ(Spalte(*w, "ATRAUFTRAGNR"), QStringList{u"302"_s});
    // No kind: every purchase; both booking boxes cleared as both ticked; one of them filters.
    for (QCheckBox *art : w->Boxen->chkArten)
        art->setChecked(false);
    w->Boxen->chkGebucht->setChecked(false);
    // click emits clicked as a user's press does, which setChecked does not. With it both booking
    // boxes are empty, and booked and unbooked purchases are listed.
    w->Boxen->chkUngebucht->click();
    EXPECT_EQ(Spalte(*w, "ATRAUFTRAGNR"), (QStringList{u"301"_s, u"302"_s}));
    EXPECT_EQ(Fuss(*w, "MENGE"), u"8,00") << "the hidden price counts in purchases";
    // Now only "Gebucht" is ticked, so the unbooked 302 drops out.
    w->Boxen->chkGebucht->click();
    EXPECT_EQ(Spalte(*w, "ATRAUFTRAGNR"), QStringList{u"301"_s});
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TStringList gespeichert;
    // The filter is stored when the window closes, with the boxes as they stand: no kind ticked is
    // kept as N for each one.
    UserSetupBin().ReadStringsDef(QStringLiteral("ArtLfrFilter"), gespeichert);
    EXPECT_EQ(gespeichert.Text(), u"BA=N\r\nBE=N\r\nWE=N\r\nST=N\r\nSO=N\r\nGebucht=J\r\nUngebucht=N\r\n"
                                  "Erledigt=J\r\nUnerledigt=J\r\n"_s);
}

TEST_F(ArtKun, GotoSerialNumbersAndSearchOpenTheWindowsOfTheOtherParts)
{
    Standin("TfrmAuftrag");
    Standin("TfrmAtrBstSernr");
    Standin("TfrmSearchSernr");
    qint64 adresse = 0;
    // The address is opened through a service and not through a window class, so the call is
    // caught here and leaves its LFDNR in adresse.
    ModuleRegistry().RegisterService(ServiceAdresseOeffnen, [&adresse](const QVariantMap &args) -> QVariant {
        adresse = args.value(ArgAdressenLfdnr).toLongLong();
        return true;
    });
    auto *w = GetMDIForm<TfrmArtKun>(nullptr, 0, Artikel, false);
    ASSERT_TRUE(w);
    TZNDBObject &p = *w->Positionen();
    // Moves to the known position. Were it missing, the loop would end behind the last row and the
    // checks below would fail.
    for (p.First(); !p.Eof() && p.Get_LFDNR() != Position; p.Next()) {
    }
    TfraGridBase &grid = *w->ActiveGridFrame;
    // The focused column decides where the goto leads: the document number opens the document at
    // this position, the name opens the customer.
    grid.SetFocusedField(p.FindField(QStringLiteral("ATRAUFTRAGNR")));
    w->actTBGoto->trigger();
    TfrmArtKunStandin *offen = Geoeffnet();
    ASSERT_TRUE(offen);
    EXPECT_EQ(offen->Geoeffnet, Rechnung);
    EXPECT_EQ(offen->Position, Position);
    Schliesse(offen);
    grid.SetFocusedField(p.FindField(QStringLiteral("ATRNAME")));
    w->actTBGoto->trigger();
    EXPECT_EQ(adresse, Kunde);

    w->actTBSernrPosition->trigger();
    offen = Geoeffnet();
    ASSERT_TRUE(offen);
    EXPECT_EQ(offen->Geoeffnet, Rechnung);
    EXPECT_EQ(offen->Position, Position);
    Schliesse(offen);

    // Queued before the action, which asks for the number at once; the text must reach the search
    // window unchanged.
    Answers.AnswerInput(QStringLiteral("SN-1"), QStringLiteral("Bitte geben Sie die Seriennummer ein"));
    w->actTBSernrSearch->trigger();
    offen = Geoeffnet();
    ASSERT_TRUE(offen);
    EXPECT_EQ(offen->Gesucht, u"SN-1");
}

TEST_F(ArtKun, ThePrintTakesTheListAndThePeriodUpToTheEndOfTheLastDay)
{
    auto *w = GetMDIForm<TfrmArtKun>(nullptr, 0, Artikel, false);
    ASSERT_TRUE(w);
    // A form for the module ArtKun must exist for the print window to offer.
    Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (990, 'ArtKun', 'L', 'Liste')"));
    // Printing takes two steps: this opens the dialog for the period, whose own print action then
    // opens the print window.
    w->actTBDrucken->trigger();
    auto *d = Fenster<TfrmArtKunDruck>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), u"Drucken");
    // Invoice 101 of May 2025 lies outside the period. 102 is dated 15:00 on its last day, so it
    // is printed only if that day counts to its end.
    d->Zeitraum->SetVon(QDate(2026, 1, 1));
    d->Zeitraum->SetBis(QDate(2026, 2, 2));
    d->actTBDrucken->trigger();
    TfrmDrucken *druck = Fenster<TfrmDrucken>();
    ASSERT_TRUE(druck);
    EXPECT_EQ(druck->Formulare().Get_FltModul(), u"ArtKun");
    TCustomDrucken &daten = *druck->DruckenObj();
    // The data must stand on its first master record before a field is read.
    daten.FirstMaster();
    EXPECT_EQ(Text(daten, QStringLiteral("DatumBis")), u"02.02.2026");
    const auto zeilen = Zeilen(daten, {QStringLiteral("Auftragnr")});
    // Stops the test on a wrong number, because the next line reads the first element.
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].value(QStringLiteral("Auftragnr")).trimmed(), u"102");
}

TEST_F(ArtKun, AnArticleThatIsNotThereClosesTheWindow)
{
    // A QPointer turns null when the window is deleted, which can happen while the events below
    // run; a plain pointer would then be invalid.
    QPointer<TfrmArtKun> w = GetMDIForm<TfrmArtKun>(nullptr, 0, 999999, false);
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are asked for by their type, after the ordinary posted events have had
    // their turn. Both a deleted and a merely hidden window pass the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w && w->isVisible());
}

#include "artkun_test.moc"
