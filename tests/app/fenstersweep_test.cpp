// Every window the program registers, opened on a company of its own first
// start with a few rows in each list, at the screen a user has: first
// through every entry of the main menu, the side bar and the keys that open
// a window, as a user opens them, then the windows and dialogs that open
// only from another window, through the menu entry or button of that
// window, then the windows that serve picks, after a pick, then each
// registered window that nothing opened yet, the way its callers open it.
// Every tab and every entry of a page list (the options dialog) is visited.
// What each window owes its user is checked as it shows, normal and
// maximised: its frame inside the workspace (the screen for a window of its
// own) and its card scrolling only where the workspace has no more room
// to show, captions on every menu entry and button, a picture or a text drawn on every button, every enabled
// one running something, no written-out '&', no button over another, nothing crushed
// or cut (labels, column titles and cells, a title in its frame, a bracket
// left open, tabs that need scroll arrows), every field within reach, no
// Alt letter taken from the menus, an icon of the program; at the smallest
// size its frame allows, its titles, column titles and cells still whole;
// F1 in a list shows the help once; a list shows the same rows on its
// second opening and leaves no frame when it closes itself. Each window's
// opening time is printed (over a second on this company is a fault to
// mend, but no test of a machine's speed); the faults are printed per
// window and fail the test.

#include "fensterwege.h"

#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include "base/zdinputdlg.h"
#include "controls/zdhelpcontext.h"
#include "base/zdmsgboxpresenter.h"
#include "forms/moduleregistry.h"
#include "forms/znbasemdifrm.h"
#include "mainwindow/mainfrm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// A few rows in each list, as a firm has after its first days.
void SeedRows(TUserDriver &user)
{
    for (const char *sql : {
             "insert into ADRESSEN (LFDNR, NR, ART, NAME, VORNAME, ORT) values (gen_id(GEN_LFDNR, 1), '10001', 'K', "
             "'Meier Bau', 'Hans', 'Berlin')",
             "insert into ADRESSEN (LFDNR, NR, ART, NAME, ORT) values (gen_id(GEN_LFDNR, 1), '10002', 'K', "
             "'Schulze GmbH', 'Hamburg')",
             "insert into ADRESSEN (LFDNR, NR, ART, NAME, ORT) values (gen_id(GEN_LFDNR, 1), '10003', 'K', "
             "'Zahn & Söhne', 'München')",
             "insert into ADRESSEN (LFDNR, NR, ART, NAME, ORT) values (gen_id(GEN_LFDNR, 1), '70001', 'L', "
             "'Großhandel Nord', 'Kiel')",
             "insert into ADRESSEN (LFDNR, NR, ART, NAME, ORT) values (gen_id(GEN_LFDNR, 1), '70002', 'L', "
             "'Werkzeug AG', 'Köln')",
             "insert into ADRESSEN (LFDNR, NR, ART, NAME, VORNAME) values (gen_id(GEN_LFDNR, 1), '1', 'M', "
             "'Berg', 'Anna')",
             "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, MENGENEINHEIT, STEUERSATZ, BESTANDFUEHREN, "
             "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV, EKPREIS, VK1) values (gen_id(GEN_LFDNR, 1), "
             "'1000', 'Kabeltrommel', 'Stk', ' 1', 'J', 'J', 5, 0, 0, 'N', 10, 15)",
             "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, MENGENEINHEIT, STEUERSATZ, BESTANDFUEHREN, "
             "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV, EKPREIS, VK1) values (gen_id(GEN_LFDNR, 1), "
             "'1001', 'Verlängerung 5 m', 'Stk', ' 1', 'J', 'J', 12, 0, 0, 'N', 4, 7.5)",
             "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, MENGENEINHEIT, STEUERSATZ, BESTANDFUEHREN, "
             "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV, EKPREIS, VK1) values (gen_id(GEN_LFDNR, 1), "
             "'1002', 'Handbuch', 'Stk', ' 2', 'N', 'J', 0, 0, 0, 'N', 3, 9.9)",
             // An invoice of the first customer, overdue since January, with
             // a serial-numbered cable drum on it.
             "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, RESERVIERT, "
             "ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME, ENDBETRAG) select gen_id(GEN_LFDNR, 1), 'A', 4, '           1', "
             "'2026-01-02', 'N', 'J', 'N', 'N', LFDNR, NR, NAME, 17.85 from ADRESSEN where NR = '10001'",
             "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, MENGE, EPREIS, "
             "PREISEINHEIT, RABATT, STEUERSATZ, POSITIONBUCHEN, ARTGEBUCHT, ARTRESERVIERT, SERIENNRAKTIV, SERIENNRANZ) "
             "select gen_id(GEN_LFDNR, 1), (select LFDNR from AUFTRAG where AUFTRAGNR = '           1'), 1, 'Pos', "
             "LFDNR, ARTIKELNR, BEZEICHNUNG, 1, 15, 1, 0, ' 1', 'J', 'J', 'N', 'J', 1 from ARTIKEL "
             "where ARTIKELNR = '1000'",
             "insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGLFDNR, DATUM, RGDATUM, ZAHLBARBIS, ZAHLUNGIN, "
             "AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, MAHNSTUFE, MAHNGEBUEHR, UNEINBRINGLICH, "
             "LASTSCHRIFTRETOUR) select gen_id(GEN_LFDNR, 1), 'A', KUNDENLFDNR, LFDNR, DATUM, DATUM, '2026-01-31', "
             "30, 17.85, 0, 0, 0, 17.85, 0, 0, 'N', 'N' from AUFTRAG where AUFTRAGNR = '           1'",
             "insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, KUNDENLFDNR, ATRPOSLFDNR, DATUMVERKAUF) "
             "select gen_id(GEN_LFDNR, 1), ARTIKELLFDNR, 'KT-0001', (select KUNDENLFDNR from AUFTRAG where "
             "LFDNR = AUFTRAGLFDNR), LFDNR, '2026-01-02' from ATRPOS where ARTIKELNR = '1000'",
         })
        user.Exec(QString::fromUtf8(sql));
}

// Whatever a window asks while the sweep opens or closes it is declined:
// the answer that keeps the data, else the box's Escape; inputs and file
// dialogs are cancelled. Each question is named in the window's report.
class TDecliningAnswerer : public IMsgBoxPresenter {
public:
    TMsgBoxAnswer Show(const TMsgBoxRequest &request) override
    {
        Asked << (request.Headline + u' ' + request.Text).simplified().left(120);
        return {request.KeepDataResult != mrNone ? request.KeepDataResult : request.EscapeResult(), false};
    }
    QWidget *ShowStatusBox(const TMsgBoxRequest &) override { return nullptr; }
    void CloseStatusBox() override {}
    TInputAnswer ShowInput(const TInputRequest &) override
    {
        Asked << QStringLiteral("(Eingabe abgebrochen)");
        return {};
    }
    QStringList Asked;
};

struct TWindowReport {
    QString Title;
    qint64 OpeningMs = -1;
    QStringList Faults;
    QStringList Notes;
};

class TSweep {
public:
    TSweep(TUserDriver &user, TDecliningAnswerer &answers) : FUser(user), FAnswers(answers) {}

    // Every entry of the main menu that opens something, as a user opens it.
    void MainMenu()
    {
        for (const QString &path : WindowMenuPaths(FUser))
            Through(path, [this, path] { FUser.Menu(path); });
    }

    // The windows a key opens and no menu entry does.
    void Keys()
    {
        Through(QStringLiteral("Strg+Alt+Umschalt+D"), [this] {
            FUser.Key(Qt::Key_D, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        });
    }

    void SideBar()
    {
        for (QToolButton *item : FUser.Main().SideBarItems)
            if (item->isVisible()) {
                const QString caption = ReadableCaption(item->text());
                Through(QStringLiteral("Seitenleiste > ") + caption, [this, caption] { FUser.SideBar(caption); });
            }
    }

    // Windows that open only from another window, and the dialogs a window
    // opens from its menus and toolbar, reached as a user reaches them.
    void ThroughCallers()
    {
        const struct {
            const char *Title;
            const char *Window;
            QStringList Steps;
        } ways[] = {
            {"Artikel > Extras > Inventur", "TfrmArtInventur", {"Stammdaten > Artikel", "Extras > Inventur"}},
            {"Artikel > Extras > Buchungen > Neu", "TfrmArtbuchneu",
             {"Stammdaten > Artikel", "Extras > Buchungen", "Neu"}},
            {"Lieferanten > Lieferprg.", "TfrmLieferprogramm", {"Stammdaten > Lieferanten", "Lieferprg."}},
            {"Kunden > Drucken > Liste", "TfrmDrucken", {"Stammdaten > Kunden", "Drucken > Liste"}},
        };
        for (const auto &way : ways)
            Through(QString::fromUtf8(way.Title), [this, steps = way.Steps] { Steps(steps); },
                    QString::fromLatin1(way.Window));
    }

    // Each step a menu path ("Extras > Inventur") or a button's caption.
    void Steps(const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step.contains(QStringLiteral(" > ")))
                FUser.Menu(step);
            else
                FUser.Click(step);
            FUser.Wait();
        }
    }

    // A window that served a pick (chosen by Enter) opens again inside the
    // workspace, as the picker and as a window of its own, normal and
    // maximised: what it grew to while picking must not be stored beyond.
    void AfterServingPicks()
    {
        const struct {
            const char *Title;
            const char *Picker;
            QStringList ToThePick;
            const char *Reopen; // its own opening, when it has one
        } picks[] = {
            {"Stückliste > Neu > Enter", "TfrmArtikel", {"Stammdaten > Artikel", "Stückliste", "Neu"},
             "Stammdaten > Artikel"},
            {"Kunden > Länderauswahl > Enter", "TfrmLaender", {"Stammdaten > Kunden", "Länderauswahl"}, ""},
        };
        for (const auto &pick : picks) {
            const QString picker = QString::fromLatin1(pick.Picker);
            FReports.append({QString::fromUtf8(pick.Title), -1, {}, {}});
            FTold.clear();
            FAnswers.Asked.clear();
            Guarded([&] {
                for (int round = 0; round < 2; ++round)
                    WithNewWindowsClosed([&] {
                        Steps(pick.ToThePick);
                        TfrmZNBaseMDI *window = Shown(picker);
                        if (!window) {
                            Report().Faults << QStringLiteral("leads to no ") + picker;
                            return;
                        }
                        CheckPlace(window);
                        FUser.Key(Qt::Key_Return);
                    });
                if (*pick.Reopen)
                    WithNewWindowsClosed([&] {
                        FUser.Menu(QString::fromUtf8(pick.Reopen));
                        FUser.Wait();
                        if (TfrmZNBaseMDI *window = Shown(picker))
                            CheckPlace(window);
                    });
            });
            Report().Notes << FAnswers.Asked;
        }
    }

    // The registered windows no entry opened: each as its callers open it.
    void RemainingClasses()
    {
        for (const QString &name : ModuleRegistry().WindowClassNames())
            if (!FSeen.contains(name))
                Directly(*ModuleRegistry().FindWindowClass(name));
    }

    int Print() const
    {
        int faults = 0;
        for (const TWindowReport &report : FReports) {
            std::printf("%-48s %6lld ms%s\n", qPrintable(report.Title), report.OpeningMs,
                        report.OpeningMs > 1000 ? "  (über einer Sekunde)" : "");
            for (const QString &note : report.Notes)
                std::printf("    - %s\n", qPrintable(note));
            for (const QString &fault : report.Faults)
                std::printf("    ! %s\n", qPrintable(fault));
            faults += int(report.Faults.size());
        }
        std::fflush(stdout);
        return faults;
    }

private:
    static QSet<TfrmZNBase *> OpenWindows()
    {
        QSet<TfrmZNBase *> open;
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (form && form->isVisible())
                open.insert(form);
        return open;
    }

    // One way into the program: the dialogs it shows are checked and
    // cancelled while they are open; a list window it opens is checked,
    // closed from inside and opened the same way a second time.
    // A way through callers names the window it leads to (target); only
    // that one is checked there, the callers are met on their own.
    void Through(const QString &title, const std::function<void()> &open, const QString &target = QString())
    {
        FReports.append({title, -1, {}, {}});
        FTold.clear();
        FAnswers.Asked.clear();
        const QSet<TfrmZNBase *> before = OpenWindows();
        QElapsedTimer clock;
        clock.start();
        Guarded([&] {
            FUser.OnUnexpectedDialog([this, &clock](QDialog *dialog) { CheckDialog(dialog, clock); });
            open();
            FUser.OnUnexpectedDialog(nullptr);
        });
        const QSet<TfrmZNBase *> opened = OpenWindows() - before;
        if (Report().OpeningMs < 0)
            Report().OpeningMs = clock.elapsed();
        if (!target.isEmpty()) {
            TfrmZNBaseMDI *window = Shown(target);
            if (!window || !opened.contains(window)) {
                if (Report().Faults.isEmpty())
                    Report().Faults << QStringLiteral("leads to no ") + target;
            } else if (!FSeen.contains(target)) {
                Guarded([&] { CheckListWindow(window, open); });
            }
            for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
                if (form && form->isVisible() && !before.contains(form.data())) {
                    form->close();
                    FUser.Wait();
                }
        } else {
            // Guarded: checking one window may close another it opened.
            QList<QPointer<TfrmZNBaseMDI>> windows;
            for (TfrmZNBase *form : opened)
                windows << qobject_cast<TfrmZNBaseMDI *>(form);
            for (const QPointer<TfrmZNBaseMDI> &window : windows)
                if (window)
                    Guarded([&] { CheckListWindow(window, open); });
        }
        Report().Notes << FAnswers.Asked;
    }

    // Opened the way its callers open it: a list window with a record of
    // the rows it shows others' of (an address's contact persons, an
    // article's EAN codes), a dialog shown modally.
    void Directly(const TFormClass &cls)
    {
        FReports.append({cls.Name + QStringLiteral(" (direkt)"), -1, {}, {}});
        FTold.clear();
        FAnswers.Asked.clear();
        QElapsedTimer clock;
        clock.start();
        Guarded([&] {
            if (cls.Meta && cls.Meta->inherits(&TfrmZNBaseMDI::staticMetaObject)) {
                const auto open = [this, &cls] { OpenWithMaster(cls); };
                open();
                Report().OpeningMs = clock.elapsed();
                TfrmZNBaseMDI *window = qobject_cast<TfrmZNBaseMDI *>(FUser.ActiveWindow());
                if (!window || window->metaObject()->className() != cls.Name) {
                    // A window that tells its user why it stays shut keeps
                    // him informed; one that silently stays shut is a fault.
                    if (FAnswers.Asked.isEmpty())
                        Report().Faults << QStringLiteral("does not open");
                    else
                        Report().Notes << QStringLiteral("öffnet nicht, sagt warum:");
                    return;
                }
                CheckListWindow(window, open);
            } else {
                FUser.OnUnexpectedDialog([this, &clock](QDialog *dialog) { CheckDialog(dialog, clock); });
                SimpleShowModal(cls);
                FUser.Wait();
                FUser.OnUnexpectedDialog(nullptr);
                if (Report().OpeningMs < 0)
                    Report().Faults << QStringLiteral("shows no window");
            }
        });
        Report().Notes << FAnswers.Asked;
    }

    // The visible list window of the class, the active one first.
    TfrmZNBaseMDI *Shown(const QString &className) const
    {
        auto *active = qobject_cast<TfrmZNBaseMDI *>(FUser.ActiveWindow());
        if (active && active->metaObject()->className() == className)
            return active;
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *window = qobject_cast<TfrmZNBaseMDI *>(form.data());
                window && window->isVisible() && window->metaObject()->className() == className)
                return window;
        return nullptr;
    }

    void OpenWithMaster(const TFormClass &cls)
    {
        const QList<qint64> masters = {
            0, FUser.Value(QStringLiteral("select min(LFDNR) from ADRESSEN where ART='K'")).toLongLong(),
            FUser.Value(QStringLiteral("select min(LFDNR) from ARTIKEL")).toLongLong(),
            FUser.Value(QStringLiteral("select min(LFDNR) from AUFTRAG")).toLongLong()};
        for (qint64 master : masters) {
            QPointer<TfrmZNBaseMDI> window = GetMDIForm(cls, nullptr, 0, master, false);
            FUser.Wait();
            if (window && window->isVisible())
                return;
        }
    }

    // The steps, then every window they opened closed again.
    void WithNewWindowsClosed(const std::function<void()> &steps)
    {
        const QSet<TfrmZNBase *> before = OpenWindows();
        steps();
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (form && form->isVisible() && !before.contains(form.data())) {
                form->close();
                FUser.Wait();
            }
    }

    // Its frame inside the workspace, normal and maximised.
    void CheckPlace(TfrmZNBaseMDI *window)
    {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        Report().Faults << Named(name, FrameBeyondWorkspace(window));
        if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
            frame->showMaximized();
            FUser.Wait();
            Report().Faults << Named(name + QStringLiteral(" [maximiert]"), FrameBeyondWorkspace(window));
            frame->showNormal();
            FUser.Wait();
        }
    }

    static QStringList Named(const QString &name, const QStringList &faults)
    {
        QStringList named;
        for (const QString &fault : faults)
            named << name + QStringLiteral(": ") + fault;
        return named;
    }

    void Guarded(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const std::exception &e) {
            Report().Faults << QStringLiteral("raised: ") + QString::fromUtf8(e.what()).left(300);
        }
    }

    TWindowReport &Report() { return FReports.last(); }

    // The window's state as it opens, then each page of its tabs in turn
    // and each entry of a page list beside the pages it shows (the options
    // dialog), clicked as a user clicks them; a window's page list is walked
    // on its first opening only.
    void Record(QWidget *window, const QMenuBar *menuBar)
    {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        const bool walkPageLists = !FSeen.contains(name);
        FSeen.insert(name);
        RecordShown(window, menuBar);
        for (QTabBar *tabs : ShownWidgets<QTabBar>(window)) {
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                if (page == shown || !tabs->isTabEnabled(page) || !tabs->isTabVisible(page))
                    continue;
                tabs->setCurrentIndex(page);
                FUser.Wait();
                RecordShown(window, nullptr, ReadableCaption(tabs->tabText(page)));
            }
            tabs->setCurrentIndex(shown);
            FUser.Wait();
        }
        if (walkPageLists)
            for (QTreeWidget *list : ShownWidgets<QTreeWidget>(window))
                if (PagesBeside(list))
                    WalkPageList(window, list);
    }

    static QStackedWidget *PagesBeside(const QTreeWidget *list)
    {
        for (QStackedWidget *pages : list->parentWidget()->findChildren<QStackedWidget *>(Qt::FindDirectChildrenOnly))
            if (ShownOnScreen(pages))
                return pages;
        return nullptr;
    }

    void WalkPageList(QWidget *window, QTreeWidget *list)
    {
        QList<QTreeWidgetItem *> entries;
        for (QTreeWidgetItemIterator it(list); *it; ++it)
            entries << *it;
        QTreeWidgetItem *shown = list->currentItem();
        for (QTreeWidgetItem *entry : entries) {
            // A group's entry shows no page of its own.
            if (entry == shown || entry->isHidden() || entry->isDisabled() || entry->childCount() > 0)
                continue;
            ClickEntry(list, entry);
            RecordShown(window, nullptr, entry->text(0));
        }
        if (shown)
            ClickEntry(list, shown);
    }

    void ClickEntry(QTreeWidget *list, QTreeWidgetItem *entry)
    {
        list->scrollToItem(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entry).center());
        FUser.Wait();
    }

    // A fault met on several pages of one opening is told once, on the
    // first page it shows.
    void RecordShown(QWidget *window, const QMenuBar *menuBar, const QString &page = QString())
    {
        QStringList faults;
        if (menuBar) {
            const QList<QMenu *> menus = MenusOf(menuBar);
            faults << UncaptionedEntries(menus) << DeadEntries(menus);
        }
        faults << FrameBeyondWorkspace(window) << NeedlessScrolling(window) << UndersizedWindow(window)
               << UncaptionedButtons(window) << BlankButtons(window) << DeadButtons(window)
               << RawAmpersands(window) << OverlappingButtons(window) << CrushedControls(window)
               << ClippedItemTexts(window) << ClippedTitles(window) << UnreachableControls(window);
        if (menuBar)
            faults << MnemonicClashes(window, menuBar);
        // Without an icon of its own a window shows the program's, never the toolkit's.
        if (window->windowIcon().isNull())
            faults << QStringLiteral("shows no icon of the program");
        const QString name = QString::fromLatin1(window->metaObject()->className());
        const QString where = page.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(page);
        for (const QString &fault : faults)
            if (!FTold.contains(name + QStringLiteral(": ") + fault)) {
                FTold.insert(name + QStringLiteral(": ") + fault);
                Report().Faults << name + where + QStringLiteral(": ") + fault;
            }
    }

    // The window made as small as its frame lets a user make it: its
    // titles, column titles and cells still show whole.
    void RecordSmallest(QWidget *window)
    {
        auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        QWidget *frame = sub ? static_cast<QWidget *>(sub) : window;
        if (!sub && !window->isWindow())
            return;
        const QSize before = frame->size();
        frame->resize(frame->minimumSize().expandedTo(frame->minimumSizeHint()));
        FUser.Wait();
        const QString name = QString::fromLatin1(window->metaObject()->className());
        QStringList faults = ClippedItemTexts(window);
        faults << ClippedTitles(window);
        for (const QString &fault : std::as_const(faults))
            if (!FTold.contains(name + QStringLiteral(": ") + fault)) {
                FTold.insert(name + QStringLiteral(": ") + fault);
                Report().Faults << name + QStringLiteral(" [kleinste Größe]: ") + fault;
            }
        frame->resize(before);
        FUser.Wait();
    }

    void CheckDialog(QDialog *dialog, const QElapsedTimer &clock)
    {
        if (Report().OpeningMs < 0)
            Report().OpeningMs = clock.elapsed();
        Record(dialog, dialog->findChild<QMenuBar *>());
        RecordSmallest(dialog);
        dialog->reject();
    }

    void CheckListWindow(QPointer<TfrmZNBaseMDI> window, const std::function<void()> &open)
    {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        Record(window, FUser.Main().menuBar());
        // A window larger than the workspace is maximized by its user: then
        // everything must be within reach.
        if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
            frame->showMaximized();
            FUser.Wait();
            Record(window, nullptr);
            frame->showNormal();
            FUser.Wait();
        }
        RecordSmallest(window);
        // F1 shows the help once: one action for the key, none competing.
        HelpShown = 0;
        FUser.Key(Qt::Key_F1);
        if (HelpShown != 1)
            Report().Faults << name + QStringLiteral(": F1 shows the help %1 times").arg(HelpShown);
        QAbstractItemView *grid = MainGrid(window);
        const QList<QStringList> first = grid ? ShownRows(grid) : QList<QStringList>();
        CloseFromInside(window);
        open();
        TfrmZNBaseMDI *again = Shown(name);
        if (!again) {
            Report().Faults << name + QStringLiteral(": does not open a second time");
            return;
        }
        // A list that fills in the background (the file lists of the
        // document explorer) is looked at once it has filled, as a user does.
        QPointer<QAbstractItemView> secondGrid = MainGrid(again);
        const auto second = [&secondGrid] { return secondGrid ? ShownRows(secondGrid) : QList<QStringList>(); };
        (void)QTest::qWaitFor([&] { return second() == first; }, 2000); // what stays different is told below
        if (const QString difference = RowsDifference(first, second()); !difference.isEmpty())
            Report().Faults << name + QStringLiteral(": the second opening shows ") + difference;
        CloseFromInside(again);
    }

    // What the second opening shows otherwise than the first, in the texts
    // the user reads: the number of rows, else the first row that differs.
    static QString RowsDifference(const QList<QStringList> &first, const QList<QStringList> &second)
    {
        if (second.size() != first.size())
            return QStringLiteral("%1 rows instead of %2").arg(second.size()).arg(first.size());
        for (qsizetype row = 0; row < first.size(); ++row)
            if (second[row] != first[row])
                return QStringLiteral("row %1 as \"%2\" instead of \"%3\"")
                    .arg(row + 1)
                    .arg(second[row].join(QStringLiteral(" | ")), first[row].join(QStringLiteral(" | ")));
        return QString();
    }

    // With its own close button where it has one, else with Escape; no
    // frame may stay behind.
    void CloseFromInside(QPointer<TfrmZNBaseMDI> window)
    {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        // What the window opened over itself (the inventory's article list
        // on its first opening) the user closes first.
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            // Guarded: closing by Escape may free it before the next look.
            if (QPointer<TfrmZNBaseMDI> child = qobject_cast<TfrmZNBaseMDI *>(form.data());
                child && child != window && child->isVisible() && child->Caller() == window) {
                QTest::keyClick(child, Qt::Key_Escape);
                FUser.Wait();
                if (child && child->isVisible())
                    child->close();
                FUser.Wait();
            }
        const QList<QWidget *> close = ButtonsReading(window, QStringLiteral("Schließen"));
        if (!close.isEmpty() && close.first()->isEnabled())
            QTest::mouseClick(close.first(), Qt::LeftButton);
        else
            QTest::keyClick(window, Qt::Key_Escape);
        FUser.Wait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FUser.Wait();
        if (window && window->isVisible()) {
            Report().Faults << name + QStringLiteral(": stays open after Schließen or Escape");
            window->close();
            FUser.Wait();
        }
        for (QMdiSubWindow *frame : EmptyFrames(FUser.Main().mdiMain)) {
            Report().Faults << name + QStringLiteral(": an empty frame stays after closing");
            frame->close(); // gone for the next window's sake; the fault is told
            frame->deleteLater();
        }
    }

public:
    // Help requests since the count was last reset.
    int HelpShown = 0;

private:
    TUserDriver &FUser;
    TDecliningAnswerer &FAnswers;
    QList<TWindowReport> FReports;
    QSet<QString> FSeen;
    // The faults told for the report being made, each "class: fault".
    QSet<QString> FTold;
};

} // namespace

TEST(FensterSweep, EveryRegisteredWindowAsAUserMeetsIt)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    SeedRows(user);
    TDecliningAnswerer answers;
    TMsgBoxPresenterGuard guard(answers);
    TSweep sweep(user, answers);
    const THelpHandler before = SetHelpHandler([&sweep](int) { ++sweep.HelpShown; });
    const auto restore = qScopeGuard([before] { SetHelpHandler(before); });
    sweep.MainMenu();
    sweep.SideBar();
    sweep.Keys();
    sweep.ThroughCallers();
    sweep.AfterServingPicks();
    sweep.RemainingClasses();
    EXPECT_EQ(sweep.Print(), 0);
}
