// The document list of the sales window on the posting's company: the
// filter panel's conditions and saved form, the search with its retry
// question, and goto from the card's number fields.

#include "atrbstsupport.h"

#include "base/stringlist.h"
#include "db/znfilter.h"
#include "documents/atrbstlistenfilter.h"
#include "documents/auftrag.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/zndbedits.h"
#include "model/atrbstobj.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

class AtrBstListe : public AtrBstTest {
protected:
    void TearDown() override
    {
        FensterSchliessen();
        FreeBTPool();
        AtrBstTest::TearDown();
    }
    // The numbers the filter lists, in number order.
    QStringList Nummern(const TAtrBstListenFilter &filter)
    {
        TZNObjHandle<TAuftrag> auftraege = TAuftrag::GetObjHandle();
        filter.SetFilter(*auftraege);
        auftraege->Open();
        QStringList nummern;
        for (auftraege->First(); !auftraege->Eof(); auftraege->Next())
            nummern << auftraege->Get_AUFTRAGNR().trimmed();
        nummern.sort();
        return nummern;
    }
};

} // namespace

// Status and number pattern together, the whole last day of a date range,
// and a text with a quote, which only ever reaches SQL as a parameter.
TEST_F(AtrBstListe, ThePanelsConditionsSelectTheDocuments)
{
    Db.Beleg("A", 4, QStringLiteral("101"));
    Db.Beleg("A", 4, QStringLiteral("102"), QStringLiteral("GEBUCHT='J'"));
    Db.Beleg("A", 4, QStringLiteral("201"));
    Db.Beleg("A", 4, QStringLiteral("103"), QStringLiteral("DATUM='2026-12-31 18:00', NAME='O''Neil'"));
    TAtrBstListenFilter filter;
    filter.Status = 4;
    filter.Auftragnr = QStringLiteral("10%");
    EXPECT_EQ(Nummern(filter), (QStringList{"101", "103"}));

    filter = TAtrBstListenFilter();
    filter.DatumVon = QDate(2026, 12, 31);
    filter.DatumBis = QDate(2026, 12, 31);
    EXPECT_EQ(Nummern(filter), QStringList{"103"});

    filter = TAtrBstListenFilter();
    filter.Name = QStringLiteral("O'Neil");
    filter.Filterart = 0;
    EXPECT_EQ(Nummern(filter), QStringList{"103"});
}

// Written and read again, every field comes back, the ticked positions box
// included; unreadable numbers and dates read as none; Clear keeps the kind.
TEST_F(AtrBstListe, TheSavedFormRoundTrips)
{
    TAtrBstListenFilter f;
    f.Filterart = 2;
    f.Auftragnr = QStringLiteral("R%");
    f.Status = 3;
    f.Kundennr = QStringLiteral("K1");
    f.Name = QStringLiteral("Name");
    f.Name2 = QStringLiteral("Firma");
    f.DatumVon = QDate(2026, 1, 1);
    f.DatumBis = QDate(2026, 12, 31);
    f.GeaendertAmVon = QDate(2025, 6, 1);
    f.GeaendertAmBis = QDate(2025, 6, 30);
    f.Suchbegriff = QStringLiteral("such");
    f.Freifeld1 = QStringLiteral("frei");
    f.Volltext = QStringLiteral("wort");
    f.VolltextPositionen = true;
    TStringList zeilen;
    f.WriteToFilterList(zeilen);
    EXPECT_EQ(zeilen.Values(QStringLiteral("VolltextPositionen")), u"J");
    TAtrBstListenFilter g;
    g.ReadFromFilterList(zeilen);
    TStringList wieder;
    g.WriteToFilterList(wieder);
    EXPECT_EQ(wieder.Text(), zeilen.Text());

    TStringList kaputt;
    kaputt.SetValues(QStringLiteral("Status"), QStringLiteral("x"));
    kaputt.SetValues(QStringLiteral("DatumVon"), QStringLiteral("gestern"));
    kaputt.SetValues(QStringLiteral("VolltextPositionen"), QStringLiteral("ja"));
    g.ReadFromFilterList(kaputt);
    EXPECT_EQ(g.Status, 0);
    EXPECT_FALSE(g.DatumVon.isValid());
    EXPECT_FALSE(g.VolltextPositionen);
    EXPECT_EQ(g.Filterart, 0);

    f.Clear();
    EXPECT_EQ(f.Filterart, 2);
    EXPECT_TRUE(f.Auftragnr.isEmpty() && !f.DatumBis.isValid() && !f.VolltextPositionen && f.Status == 0);
}

// An exact number that no document has: the search offers "Teilweise am
// Anfang" and finds it that way; the panel survives the window's save and
// reload.
TEST_F(AtrBstListe, TheSearchOffersThePartialKindAndThePanelIsKept)
{
    ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAuftrag>());
    Db.Beleg("A", 4, QStringLiteral("4711"));
    TfrmAuftrag *w = GetMDIForm<TfrmAuftrag>(nullptr, 0, 0, false);
    ASSERT_TRUE(w);
    w->comFltArt->setCurrentIndex(0);
    w->edtFltAuftragnr->setText(QStringLiteral("47"));
    Answers.Answer(mrYes, QStringLiteral("Sie haben als Suchart \"Exakt\" eingestellt."));
    w->actAtrSucheExecute();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(w->comFltArt->currentIndex(), 1);
    ASSERT_FALSE(w->AtrBst()->IsEmpty());
    EXPECT_EQ(w->AtrBst()->Get_AUFTRAGNR().trimmed(), u"4711");

    TStringList zeilen;
    w->WriteToFilterList(zeilen);
    w->edtFltAuftragnr->clear();
    w->ReadFromFilterList(zeilen);
    EXPECT_EQ(w->edtFltAuftragnr->text(), u"47");

    w->actTBLupeExecute();
    EXPECT_TRUE(w->edtFltAuftragnr->text().isEmpty());
    EXPECT_EQ(w->comFltArt->currentIndex(), 1);
}

// A saved filter that hides the only match: No leaves the list empty and the
// filter on; Yes switches the filter off and finds the document.
TEST_F(AtrBstListe, TheSearchOffersToDropTheSavedFilterThatHidesTheMatch)
{
    ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAuftrag>());
    Db.Beleg("A", 4, QStringLiteral("4711"));
    TfrmAuftrag *w = GetMDIForm<TfrmAuftrag>(nullptr, 0, 0, false);
    ASSERT_TRUE(w);
    TFilterItems versteckt;
    TFilterItem &bedingung = versteckt.Add();
    bedingung.AsSQL = true;
    bedingung.SQLText = QStringList{QStringLiteral("ATR.AUFTRAGNR = '0'")};
    const QString frage = QStringLiteral("Es wurden keine passenden Aufträge in den gefilterten Daten gefunden.\r\n"
                                         "Möchten Sie den Filter entfernen");
    for (const bool ja : {false, true}) {
        w->ZNFilter()->SetFilterItems(versteckt);
        ASSERT_TRUE(w->ZNFilterOn());
        w->comFltArt->setCurrentIndex(1);
        w->edtFltAuftragnr->setText(QStringLiteral("4711"));
        Answers.Answer(ja ? mrYes : mrNo, frage);
        w->actAtrSucheExecute();
        EXPECT_EQ(Answers.Remaining(), 0) << ja;
        EXPECT_EQ(w->ZNFilterOn(), !ja);
        EXPECT_EQ(w->AtrBst()->IsEmpty(), !ja);
    }
    EXPECT_EQ(w->AtrBst()->Get_AUFTRAGNR().trimmed(), u"4711");
}

// Goto from an empty "Ursprungnr. RG" opens the customer's address; from
// "Ursprungnr. AN" with a number no sales document has, nothing.
TEST_F(AtrBstListe, GotoFollowsTheFocusedNumberField)
{
    ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAuftrag>());
    QList<qint64> geoeffnet;
    ModuleRegistry().RegisterService(ServiceAdresseOeffnen, [&geoeffnet](const QVariantMap &map) -> QVariant {
        geoeffnet << map.value(ArgAdressenLfdnr).toLongLong();
        return true;
    });
    const int kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
    const int rg = Db.Beleg("A", 4, QStringLiteral("R1"),
                            QStringLiteral("KUNDENLFDNR=%1, AUFTRAGNRAN='999'").arg(kunde));
    TfrmAuftrag *w = GetMDIForm<TfrmAuftrag>(nullptr, 0, rg, false);
    ASSERT_TRUE(w);
    w->pgcMain->setCurrentWidget(w->tsKartei);
    w->show();
    auto *feldRG = w->findChild<TZNwwDBEdit *>(QStringLiteral("dbedtAUFTRAGNRRG"));
    auto *feldAN = w->findChild<TZNwwDBEdit *>(QStringLiteral("dbedtAUFTRAGNRAN"));
    ASSERT_TRUE(feldRG && feldAN);
    const auto gehe = [w](QWidget *feld) {
        w->pgcPos->setCurrentWidget(w->tsMehr);
        feld->setFocus();
        QApplication::processEvents();
        w->actTBGotoExecute();
    };
    gehe(feldRG);
    EXPECT_EQ(geoeffnet, QList<qint64>{kunde});
    gehe(feldAN);
    EXPECT_EQ(geoeffnet, QList<qint64>{kunde});
    EXPECT_EQ(w->AtrBst()->Get_LFDNR(), rg);
}
