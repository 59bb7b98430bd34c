#include "fensterrundgang.h"
#include "fensterwege.h"

#include "usersupport/screenreading.h"
#include "usersupport/userdriver.h"

#include "forms/moduleregistry.h"
#include "forms/znbasemdifrm.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The records the list windows of another's rows are opened with.
void RundgangZeilen(TUserDriver &user)
{
    const char *zeilen[] = {
        "insert into ADRESSEN (LFDNR, NR, ART, NAME, ORT) values (9101, '   20001', 'K', 'Kunz', 'Ulm')",
        "insert into ADRESSEN (LFDNR, NR, ART, NAME, ORT) values (9102, '   70001', 'L', 'Lorenz', 'Kiel')",
        "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9103, '       1', 'M', 'Mahler')",
        "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, "
        "RESERVIERT, BESTELLT, SERIENNRAKTIV, VK1) values (9201, '    2000', 'Leiter', ' 1', 'J', 'J', 3, 0, 0, 'N', 80)",
        "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, RESERVIERT, ERLEDIGT, "
        "KUNDENLFDNR, KUNDENNR, NAME) values (9301, 'A', 4, '           7', '2026-02-03', 'N', 'N', 'N', 'N', 9101, "
        "'   20001', 'Kunz')",
    };
    for (const char *sql : zeilen)
        user.Exec(QString::fromUtf8(sql));
}

QSet<TfrmZNBase *> SichtbareFenster()
{
    QSet<TfrmZNBase *> fenster;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (form && form->isVisible())
            fenster.insert(form);
    return fenster;
}

// How many of the windows lie under this one: its caller, the caller's
// caller and so on, as far as they are among them.
int Unter(TfrmZNBase *fenster, const QSet<TfrmZNBase *> &fensterliste)
{
    int tiefe = 0;
    for (auto *mdi = qobject_cast<TfrmZNBaseMDI *>(fenster); mdi && fensterliste.contains(mdi->Caller());
         mdi = qobject_cast<TfrmZNBaseMDI *>(mdi->Caller()))
        if (++tiefe > fensterliste.size())
            break;
    return tiefe;
}

// The windows, the one opened over the others first, down to those that
// lie over none of them.
QList<TfrmZNBase *> UeberEinanderZuerst(const QSet<TfrmZNBase *> &fensterliste)
{
    QList<TfrmZNBase *> reihe(fensterliste.begin(), fensterliste.end());
    std::stable_sort(reihe.begin(), reihe.end(), [&](TfrmZNBase *a, TfrmZNBase *b) {
        return Unter(a, fensterliste) > Unter(b, fensterliste);
    });
    return reihe;
}

// The stacked pages a page list beside them switches (the options').
bool SchaltetSeiten(const QTreeWidget *liste)
{
    for (QStackedWidget *seiten : liste->parentWidget()->findChildren<QStackedWidget *>(Qt::FindDirectChildrenOnly))
        if (ShownOnScreen(seiten))
            return true;
    return false;
}

} // namespace

bool TGetippt::Schon(QWidget *control) const
{
    const auto it = FControls.constFind(control);
    return it != FControls.cend() && *it;
}

bool TGetippt::Neu(QWidget *control)
{
    if (Schon(control))
        return false;
    FControls.insert(control, control);
    ++FAnzahl;
    return true;
}

TFensterRundgang::TFensterRundgang(TUserDriver &user)
    : FUser(user), FGuard(std::make_unique<TMsgBoxPresenterGuard>(static_cast<IMsgBoxPresenter &>(*this)))
{
    RundgangZeilen(user);
}

TFensterRundgang::~TFensterRundgang() = default;

TMsgBoxAnswer TFensterRundgang::Show(const TMsgBoxRequest &request)
{
    FGefragt << (request.Headline + u' ' + request.Text).trimmed();
    // What the visitor typed is not kept: a window being closed drops it.
    if (FSchliessend && request.IndexOfResult(mrNo) >= 0)
        return {mrNo, false};
    return {request.KeepDataResult != mrNone ? request.KeepDataResult : request.EscapeResult(), false};
}

TInputAnswer TFensterRundgang::ShowInput(const TInputRequest &)
{
    FGefragt << QStringLiteral("(Eingabe abgebrochen)");
    return {};
}

void TFensterRundgang::Rund(const TBesuch &besuch)
{
    // The copy of an article, of the first one the list shows, while
    // the list holds only the round's own article.
    Weg(QStringLiteral("Stammdaten > Artikel > Kopieren"), besuch, [this] {
        FUser.Menu(QStringLiteral("Stammdaten > Artikel"));
        FUser.Tab(QStringLiteral("Liste"));
        FUser.DoubleClickCell(0, QStringLiteral("Artikelnr."));
        FUser.Click(QStringLiteral("Kopieren"));
        FUser.Wait();
    });
    for (const QString &pfad : WindowMenuPaths(FUser))
        Weg(pfad, besuch, [this, pfad] { FUser.Menu(pfad); });
    // Windows that open only from another window, with what they need of it:
    // each step a menu path or the caption of a button.
    const QStringList ueberAndere[] = {
        {QStringLiteral("Stammdaten > Artikel"), QStringLiteral("Extras > Inventur")},
        {QStringLiteral("Extras > Daten an Fibu/Datev übergeben"), QStringLiteral("Buchungen übergeben")},
    };
    for (const QStringList &schritte : ueberAndere)
        Weg(schritte.join(QStringLiteral(" > ")), besuch, [this, schritte] {
            for (const QString &schritt : schritte) {
                if (schritt.contains(QStringLiteral(" > ")))
                    FUser.Menu(schritt);
                else
                    FUser.Click(schritt);
                FUser.Wait();
            }
        });
    for (const QString &name : ModuleRegistry().WindowClassNames()) {
        if (FGesehen.contains(name))
            continue;
        const TFormClass &klasse = *ModuleRegistry().FindWindowClass(name);
        Weg(name, besuch, [this, &klasse] {
            if (!klasse.Meta || !klasse.Meta->inherits(&TfrmZNBaseMDI::staticMetaObject)) {
                SimpleShowModal(klasse);
                return;
            }
            // With a record of the rows it shows others' of: a customer, an article, a document.
            for (qint64 datensatz : {0, 9101, 9201, 9301}) {
                QPointer<TfrmZNBaseMDI> fenster = GetMDIForm(klasse, nullptr, 0, datensatz, false);
                FUser.Wait();
                if (fenster && fenster->isVisible())
                    return;
            }
        });
        if (!FGesehen.contains(name))
            FUngeoeffnet << name;
    }
}

// One way in: the dialogs it shows are visited while they are open, the
// list windows it opens once it has run; then everything it opened is closed.
void TFensterRundgang::Weg(const QString &titel, const TBesuch &besuch, const std::function<void()> &oeffnen)
{
    QElapsedTimer uhr;
    uhr.start();
    const QSet<TfrmZNBase *> vorher = SichtbareFenster();
    FUser.OnUnexpectedDialog([&](QDialog *dialog) {
        Besuchen(dialog, besuch);
        dialog->reject();
    });
    try {
        oeffnen();
        FUser.Wait();
        FUser.OnUnexpectedDialog(nullptr);
        // What a window opened over itself (the inventory its wizard on its
        // first opening, over the article list it was opened from) the user
        // meets first and closes: the topmost of a chain first, as the ones
        // under it take no input while it is open.
        const QSet<TfrmZNBase *> neu = SichtbareFenster() - vorher;
        QList<QPointer<TfrmZNBase>> reihe;
        for (TfrmZNBase *fenster : UeberEinanderZuerst(neu))
            reihe << fenster;
        for (const QPointer<TfrmZNBase> &fenster : reihe) {
            if (!fenster || !fenster->isVisible())
                continue;
            Besuchen(fenster, besuch);
            auto *mdi = qobject_cast<TfrmZNBaseMDI *>(fenster.data());
            if (fenster && mdi && neu.contains(mdi->Caller()))
                Schliessen(fenster);
        }
    } catch (const std::exception &e) {
        ADD_FAILURE() << titel.toStdString() << ": " << e.what();
    }
    FUser.OnUnexpectedDialog(nullptr);
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (form && form->isVisible() && !vorher.contains(form.data()))
            Schliessen(form);
    std::printf("%-48s %6lld ms\n", qPrintable(titel), static_cast<long long>(uhr.elapsed()));
    std::fflush(stdout);
}

// As a user closes a window: its button "Schließen", else Escape; the
// window's X only when neither closed it.
void TFensterRundgang::Schliessen(QPointer<TfrmZNBase> fenster)
{
    FSchliessend = true;
    const auto danach = qScopeGuard([this] { FSchliessend = false; });
    const QList<QWidget *> knopf = ButtonsReading(fenster, QStringLiteral("Schließen"));
    if (!knopf.isEmpty() && knopf.first()->isEnabled())
        QTest::mouseClick(knopf.first(), Qt::LeftButton);
    else
        QTest::keyClick(fenster, Qt::Key_Escape);
    FUser.Wait();
    if (fenster && fenster->isVisible()) {
        fenster->close();
        FUser.Wait();
    }
}

void TFensterRundgang::Besuchen(QWidget *fenster, const TBesuch &besuch)
{
    const QPointer<QWidget> offen(fenster);
    const QString klasse = QString::fromLatin1(fenster->metaObject()->className());
    FGesehen.insert(klasse);
    Seiten(fenster, klasse, besuch);
    for (QTreeWidget *liste : offen ? ShownWidgets<QTreeWidget>(fenster) : QList<QTreeWidget *>()) {
        if (!SchaltetSeiten(liste))
            continue;
        QList<QTreeWidgetItem *> eintraege;
        for (QTreeWidgetItemIterator it(liste); *it; ++it)
            if (!(*it)->isHidden() && !(*it)->isDisabled() && (*it)->childCount() == 0)
                eintraege << *it;
        for (QTreeWidgetItem *eintrag : eintraege) {
            // What the visitor did may have closed the window (an OK that saved).
            if (!offen || !fenster->isVisible())
                return;
            liste->scrollToItem(eintrag);
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(eintrag).center());
            FUser.Wait();
            Seiten(fenster, klasse + QStringLiteral(" [") + eintrag->text(0) + u']', besuch);
        }
    }
}

// The page as it shows, then each page of its tabs, clicked as a user
// clicks them, with the tabs those pages hold.
void TFensterRundgang::Seiten(QWidget *fenster, const QString &seite, const TBesuch &besuch)
{
    const QPointer<QWidget> offen(fenster);
    besuch(fenster, seite);
    QSet<QTabBar *> gesehen;
    const std::function<void(const QString &)> reiter = [&](const QString &wo) {
        if (!offen || !fenster->isVisible())
            return;
        for (QTabBar *leiste : ShownWidgets<QTabBar>(fenster)) {
            if (gesehen.contains(leiste) || !offen || !fenster->isVisible())
                continue;
            gesehen.insert(leiste);
            const int vorne = leiste->currentIndex();
            for (int i = 0; i < leiste->count(); ++i) {
                if (i == vorne || !leiste->isTabEnabled(i) || !leiste->isTabVisible(i))
                    continue;
                QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(i).center());
                FUser.Wait();
                const QString hier = wo + QStringLiteral(" [") + ReadableCaption(leiste->tabText(i)) + u']';
                besuch(fenster, hier);
                reiter(hier);
            }
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(vorne).center());
            FUser.Wait();
        }
    };
    reiter(seite);
}

