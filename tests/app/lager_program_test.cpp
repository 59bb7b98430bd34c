// In the started program with its own registration the stock windows are
// reached from the article window: "Lagerbewegung anlegen" books a receipt with its serial numbers, a transfer and an
// inventory booking; "&Lager" → "&Lagerbestand" rebuilds the store stocks,
// which the bookings had left as the rebuild makes them, with the article's
// total their sum; "&Buchungen" lists the bookings and "Se&riennummern" the
// numbers of the receipt.

#include "programtest.h"

#include "articles/artbuchfrm.h"
#include "articles/artikelfrm.h"
#include "articles/artbuchneufrm.h"
#include "articles/artsernrfrm.h"
#include "articles/artsernrgenfrm.h"
#include "articles/lagerbestandfrm.h"
#include "articles/lagerfrm.h"
#include "base/zdmsgboxscript.h"
#include "forms/moduleregistry.h"
#include "mainwindow/mainprogram.h"
#include "model/btobj.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QComboBox>


namespace {

class LagerProgram : public TProgramTest {
protected:
    // The generator fills its numbers and confirms once it shows.
    static void ImGenerator(int anzahl)
    {
        QTimer::singleShot(0, [anzahl] {
            auto *g = qobject_cast<TfrmArtsernrgen *>(QApplication::activeModalWidget());
            ASSERT_TRUE(g);
            EXPECT_EQ(g->edtAnzahl->text(), QString::number(anzahl));
            g->Generieren();
            g->btnOk->click();
        });
    }
    // The visible window of the class that the article window's command opened.
    template <class T> static T *Befehl(QAction *action)
    {
        EXPECT_TRUE(action->isVisible()) << action->objectName().toStdString();
        action->trigger();
        T *offen = nullptr;
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *w = qobject_cast<T *>(form.data()); w && w->isVisible())
                offen = w;
        return offen;
    }
    // One booking in the dialog opened by the article window's command.
    static void Buche(TfrmArtikel &artikel, TArtbuchArt art, const char *lager, const char *ziel, const char *eingabe)
    {
        auto *d = Befehl<TfrmArtbuchneu>(artikel.actLagerbewegung);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->ArtikelLfdnr(), 9100);
        d->SetArt(art);
        d->cbxLager->setCurrentText(QString::fromUtf8(lager));
        d->cbxZiellager->setCurrentText(QString::fromUtf8(ziel));
        d->edtZweites->setText(QLatin1String(eingabe));
        QPointer<TfrmArtbuchneu> offen(d);
        d->Ok();
        Aufraeumen();
        EXPECT_FALSE(offen) << "booked and closed";
    }
};

TEST_F(LagerProgram, BookingsFromTheArticleWindowLeaveTheStockAsTheRebuildMakesIt)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));

    Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (9001, 'Nord')"));
    Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (9002, 'Süd')"));
    Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, BESTAND, SERIENNRAKTIV, "
                        "LAGERLFDNR, SERNRGENMASKE, STEUERSATZ) values (9100, 'L-1', 'Lampe', 'J', 0, 'J', 9001, "
                        "'L-##', ' 1')"));
    BTGLager().MustReload();
    // The article window as a goto opens it, on the one article.
    const TFormClass *artikelfenster = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel"));
    ASSERT_TRUE(artikelfenster);
    auto *artikel = qobject_cast<TfrmArtikel *>(GetMDIForm(*artikelfenster, nullptr, 0, 9100, false));
    ASSERT_TRUE(artikel);
    ASSERT_EQ(artikel->GetArtikelLfdnr(), 9100);

    // A receipt of 3 into Nord with its serial numbers, a transfer of 1 to Süd, the inventory of Süd at 2.
    ImGenerator(3);
    Buche(*artikel, TArtbuchArt::ZugangAbgang, "Nord", "Nord", "3");
    Buche(*artikel, TArtbuchArt::Umbuchung, "Nord", "Süd", "1");
    ImGenerator(1);
    Buche(*artikel, TArtbuchArt::Inventur, "Süd", "Süd", "2");
    EXPECT_EQ(answers.Remaining(), 0);

    const QString bestaende = QStringLiteral("select LAGERLFDNR || ':' || BESTAND from LAGERBESTAND where "
                                             "ARTIKELLFDNR = 9100 order by LAGERLFDNR");
    const QStringList gebucht = Spalte(bestaende);
    EXPECT_EQ(gebucht, (QStringList{"9001:2.000000", "9002:2.000000"}));
    EXPECT_EQ(Spalte(QStringLiteral("select BESTAND || '' from ARTIKEL where LFDNR = 9100")), QStringList{"4.000000"});
    const QStringList nummern = Spalte(QStringLiteral("select SERIENNR || ' ' || ARTBUCHLFDNR || ' ' || LAGERLFDNR "
                                                      "from ARTSERNR where ARTIKELLFDNR = 9100 order by SERIENNR"));
    const QString zugang = Spalte(QStringLiteral("select min(LFDNR) from ARTBUCH where ARTIKELLFDNR = 9100")).value(0);
    const QString inventur = Spalte(QStringLiteral("select max(LFDNR) from ARTBUCH where ARTIKELLFDNR = 9100")).value(0);
    EXPECT_EQ(nummern, (QStringList{"L-01 " + zugang + " 9001", "L-02 " + zugang + " 9001", "L-03 " + zugang + " 9001",
                                    "L-04 " + inventur + " 9002"}));

    // "&Lager" → "&Lagerbestand" → "&Bestand neu berechnen": nothing changes.
    auto *lager = Befehl<TfrmLager>(artikel->actTBLager);
    ASSERT_TRUE(lager);
    EXPECT_EQ(lager->Lager().Get_LFDNR(), 9001);
    lager->actLagerbestand->trigger();
    TfrmLagerBestand *bestand = nullptr;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *gefunden = qobject_cast<TfrmLagerBestand *>(form.data()))
            bestand = gefunden;
    ASSERT_TRUE(bestand);
    EXPECT_EQ(bestand->cbxLager->currentText(), QStringLiteral("Nord"));
    Exec(QStringLiteral("update LAGERBESTAND set BESTAND = 99 where ARTIKELLFDNR = 9100"));
    answers.Answer(mrYes, QStringLiteral("Sollen die Lagerbestände jetzt anhand der Artikelbuchungen neu berechnet"));
    bestand->actBestandNeu->trigger();
    EXPECT_EQ(Spalte(bestaende), gebucht);

    // "&Buchungen" and "Se&riennummern".
    auto *buchungen = Befehl<TfrmArtbuch>(artikel->actTBBuchungen);
    ASSERT_TRUE(buchungen);
    EXPECT_EQ(buchungen->Buchungen().GetCount(), 4);
    auto *serien = Befehl<TfrmArtsernr>(artikel->actTBSeriennummern);
    ASSERT_TRUE(serien);
    EXPECT_EQ(serien->Seriennummern().GetCount(), 4);

    EXPECT_EQ(answers.Remaining(), 0);
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (form)
            form->close();
    Aufraeumen();
    program.Main().SetSessionEnding();
}

} // namespace

