/*
 * Puts the stock windows' tests on a common footing: SetUp registers the article module, Standins
 * adds replacement windows under the names of other windows, and TearDown closes whatever is still
 * open. The replacements write what they are told into one journal shared by the whole process,
 * which SetUp empties for each test. Stores and bookings go in by SQL, so the helpers also bring
 * the store cache and the stock rows into line.
 */
#include "lagerfenster.h"

#include "db/zndbobject.h"
#include "posting/lagerbestand.h"
#include "model/btobj.h"
#include "printing/btdrucken.h"
#include "printing/druckmodule.h"

QStringList &StandinJournal()
{
    static QStringList journal;
    return journal;
}

void TfrmStandinFenster::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    StandinJournal() << QStringLiteral("%1 %2").arg(Klasse).arg(lfdnr);
}

void TfrmStandinFenster::RcvFormMessage(TfrmZNBase *sender, int code, qint64 wert, const QString &text)
{
    TfrmZNBaseMDI::RcvFormMessage(sender, code, wert, text);
    StandinJournal() << QStringLiteral("%1 Nachricht %2 %3").arg(Klasse).arg(code).arg(wert);
}

void TLagerFensterTest::SetUp()
{
    TDruckenTest::SetUp();
    StandinJournal().clear();
    RegisterArticlesModule();
}

void TLagerFensterTest::TearDown()
{
    // The entries are QPointers because a window may already be gone, hence the test before
    // close(). An edit or insert still in progress is cancelled first, so that no window closes on
    // a half-entered row.
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms()) {
        auto *fenster = qobject_cast<TfrmZNBaseMDI *>(form.data());
        if (fenster && fenster->ActiveZNDBObj && fenster->ActiveZNDBObj->Get_Active()
            && fenster->ActiveZNDBObj->State() != TDataSetState::dsBrowse)
            fenster->ActiveZNDBObj->Cancel();
        if (form)
            form->close();
    }
    Aufraeumen();
    // Comes after the windows have really been deleted, so none of them outlives the pool.
    FreeBTPool();
    EXPECT_EQ(Answers.Remaining(), 0);
    TDruckenTest::TearDown();
}

void TLagerFensterTest::Standins(std::initializer_list<const char *> klassen)
{
    for (const char *klasse : klassen) {
        TFormClass cls = TFormClass::Of<TfrmStandinFenster>();
        const QString name = QLatin1String(klasse);
        cls.Name = name;
        cls.New = [name]() -> TfrmZNBase * {
            auto *form = new TfrmStandinFenster;
            form->Klasse = name;
            return form;
        };
        cls.IsInstance = [name](const TfrmZNBase &form) {
            const auto *standin = qobject_cast<const TfrmStandinFenster *>(&form);
            return standin && standin->Klasse == name;
        };
        ModuleRegistry().RegisterWindowClass(cls);
    }
}

void TLagerFensterTest::Tippe(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    // Typing an empty text would send no key and leave the selected old text in place, so it is
    // deleted instead.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    // The keys alone neither press Enter nor move the focus away, so the signal is sent by hand.
    Q_EMIT edit->editingFinished();
}

int TLagerFensterTest::Lager(const QString &name)
{
    const int lager = Db.Lager(name);
    BTGLager().MustReload();
    return lager;
}

int TLagerFensterTest::Buchung(int artikel, int lager, const char *art, const char *bewegung, const char *lagerNeu,
                               int beleg)
{
    const int lfdnr = Db.NewLfdnr();
    Db.Exec(QStringLiteral("insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BUCHUNGSDATUM, "
                           "BEWEGUNG, BESTANDNEU, BESTANDLAGERNEU, ATRBSTLFDNR) values (%1, %2, %3, '%4', "
                           "'2026-01-10', %5, 0, %6, %7)")
                .arg(lfdnr)
                .arg(artikel)
                .arg(lager == 0 ? QStringLiteral("null") : QString::number(lager))
                .arg(QLatin1String(art), QLatin1String(bewegung), QLatin1String(lagerNeu))
                .arg(beleg));
    // Keeps the stock row equal to the booking's stock after it: a booking with lagerNeu "3"
    // leaves 3 in that store. Store 0 is written as null and has no stock row to set.
    if (lager != 0)
        SetLagerBestand(TBcd::Parse(QLatin1String(lagerNeu)), artikel, lager);
    return lfdnr;
}

QString TLagerFensterTest::Gedruckt()
{
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *drucken = qobject_cast<TfrmDrucken *>(form.data())) {
            auto *daten = dynamic_cast<TCustomBTDrucken *>(drucken->DruckenObj());
            // Built before close(), since the window is deleted right after. Print data of another
            // type leaves the part after the slash empty.
            const QString art = drucken->Formulare().Get_FltModul() + u'/' + (daten ? daten->DruckTyp : QString());
            drucken->close();
            Aufraeumen();
            return art;
        }
    return QString();
}
