// listenfenster_bench: the customer window at 10,000, 100,000 and 300,000
// customers and the article window at 100,000 articles, driven as a user
// drives them, next to the bare statements that give the rows the user sees.
//
// A fresh embedded company grows its customers between the sizes in one
// statement each (one table, every fiftieth customer a "Müller", names with
// umlauts and "ß"); the customer window (TfrmKunden) is opened once,
// offscreen at 1280x800 in the program's font, its list showing all
// customers (letter tab "*", the question about the many rows answered
// "Ja"). At each size, side by side (benchrounds.h), the window's side
// until the rows are painted, the bare side reading through the client
// library as many rows as the window reads (its packet, or its page):
//   - Ctrl+End typed into the grid, against the list's statement in the
//     reverse order (its last packet);
//   - a click on the header of "Kundennr.", "Name", "L-PLZ-Ort" and
//     "Suchbegriff" (the first three sort through an index, the last shows
//     a column without one), against the list's new statement;
//   - a click on the saved filter "alle", the question answered "Ja",
//     against the count of the rows (the window counts them for its
//     question and its label) and the list's statement;
//   - "Exakt" and "Müller" typed into the name field, Enter, the question
//     answered "Ja", against the count and the search's statement;
//   - the window opened anew (closed, its parked state freed, as after a
//     restart) on the customer its user left at the end of the list,
//     against opening it on the empty company (timed before the customers
//     grow) plus the bare read of that customer by his key.
// The article window (TfrmArtikel) at 100,000 articles, in pages of its
// threshold: the same header clicks ("Artikelnr.", "Bezeichnung"), "alle",
// an exact search and "Letzte Seite".
// Each line prints both sides, the ratio and its goal (1.2x), and where the
// column has an index the goal of 100 ms for the window's side.
// The result of a side is the record numbers of the rows of one screen.
//
//   listenfenster_bench [rounds [customer sizes... ]]   rounds default 3,
//                                                        sizes 10000 100000 300000
// The article window gets as many articles as the largest customer size,
// at most 100,000: "listenfenster_bench 3 1000 2000" is a small run.

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "addresses/kundenfrm.h"
#include "articles/artikelfrm.h"
#include "base/exceptions.h"
#include "base/zdfonts.h"
#include "base/zdmsgboxscript.h"
#include "db/zndbobject.h"
#include "forms/btpoolmod.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"
#include "forms/znfiltertree.h"
#include "forms/znformrights.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr double kGoal = 1.2;
constexpr double kIndexedGoalMs = 100;
// The rows of one screen of the list at 1280x800, and some more.
constexpr int kScreenRows = 40;

// Customers first+1 .. last: surnames with umlauts and "ß" in no order,
// every fiftieth a "Müller".
void GrowCustomers(const QString &file, int first, int last)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(ToAnsi(QStringLiteral(
        "execute block as declare i integer = %1; declare n varchar(40); begin while (i < %2) do begin i = i + 1; "
        "n = decode(mod(:i * 7, 13), 0, 'Öztürk', 1, 'Zimmermann', 2, 'Äbi', 3, 'Strauß', 4, 'Ulrich', 5, 'Übel', "
        "6, 'Becker', 7, 'Schulz', 8, 'Ebert', 9, 'Wagner', 10, 'Meier', 11, 'Krüger', 'Hoffmann'); "
        "n = n || ' ' || lpad(mod(:i * 7919, 1000003), 7, '0'); if (mod(:i, 50) = 0) then n = 'Müller'; "
        "insert into ADRESSEN (LFDNR, NR, ART, SUCHBEGRIFF, NAME, VORNAME, STRASSE, LAND, PLZ, ORT, TELEFON1) values "
        "(3000000 + :i, lpad(:i, 8, '0'), 'K', upper(:n) || :i, :n, "
        "'Vorname', 'Hauptstraße ' || mod(:i, 300), 'D', lpad(mod(:i * 31, 89999) + 10000, 5, '0'), "
        "decode(mod(:i, 4), 0, 'Köln', 1, 'Hamburg', 2, 'Überlingen', 'Aachen') || ' ' || mod(:i, 97), "
        "'0221 ' || :i); end end")
                                 .arg(first)
                                 .arg(last)));
    raw.Commit();
}

void FillArticles(const QString &file, int count)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(ToAnsi(QStringLiteral(
        "execute block as declare i integer = 0; begin while (i < %1) do begin i = i + 1; "
        "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (4000000 + :i, 'A' || lpad(:i, 7, '0'), "
        "decode(mod(:i * 7, 5), 0, 'Öl ', 1, 'Zange ', 2, 'Ärmel ', 3, 'Schlüssel ', 'Maß ') || "
        "lpad(mod(:i * 7919, 1000003), 7, '0')); end end")
                                 .arg(count)));
    raw.Commit();
}

// What the step posted runs, the paint of the window among them: the rows
// are on the screen then, painted once, as the user sees them.
void Settle()
{
    QCoreApplication::processEvents();
}

// The record numbers of the rows the user sees: the first (or the last)
// rows of the grid.
void DigestShown(TfraGridBase &frame, bool last, TBenchDigest &digest)
{
    TZNGridModel &model = frame.Model();
    const int rows = model.rowCount();
    const int from = last ? std::max(0, rows - kScreenRows) : 0;
    for (int row = from; row < std::min(rows, from + kScreenRows); ++row)
        digest.AddNumber(model.RowLfdnr(row));
}

// The bare side: the statement read as far as the window reads it (`rows`
// rows, its packet; -1: all it gives, a page), and the record numbers of
// the rows the user sees into the digest, in the order shown: the first
// rows (reversed: read backwards), or, with `last`, the last of all read.
void DigestRaw(TRawSelect &raw, const TRawStatement &statement, int rows, bool reversed, bool last,
               TBenchDigest *digest)
{
    std::vector<qint64> lfdnrs;
    short column = -1;
    raw.Run(statement.Sql, statement.Values,
            {.MaxRows = rows,
             .OnRow =
                 [&](const XSQLDA &row) {
                     for (short c = 0; column < 0 && c < row.sqld; ++c)
                         if (QByteArray(row.sqlvar[c].aliasname, row.sqlvar[c].aliasname_length) == "LFDNR")
                             column = c;
                     const XSQLVAR &var = row.sqlvar[column];
                     qint32 value = 0;
                     std::memcpy(&value, var.sqldata, sizeof value);
                     lfdnrs.push_back(value);
                 }});
    if (!digest)
        return;
    if (reversed)
        std::reverse(lfdnrs.begin(), lfdnrs.end());
    const size_t screen = size_t(kScreenRows);
    const size_t from = last && lfdnrs.size() > screen ? lfdnrs.size() - screen : 0;
    for (size_t i = from; i < std::min(lfdnrs.size(), from + screen); ++i)
        digest->AddNumber(lfdnrs[i]);
}

// A click of the left button as the window system delivers it.
void MouseClick(QWidget *target, QPoint at)
{
    const QPointF global = target->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(target, &release);
}

// A key pressed and let go, with the text it types.
void KeyClick(QWidget *target, int key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

int HeaderSection(TfraGridBase &frame, const QString &caption)
{
    QHeaderView *header = frame.GridControl()->horizontalHeader();
    for (int i = 0; i < header->count(); ++i)
        if (frame.Model().headerData(i, Qt::Horizontal).toString() == caption)
            return i;
    throw std::runtime_error("no column " + caption.toStdString());
}

void ClickHeader(TfraGridBase &frame, int section)
{
    QHeaderView *header = frame.GridControl()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    MouseClick(header->viewport(), at);
    Settle();
}

void ClickTreeEntry(TZNFilterTree &tree, const QString &caption)
{
    QTreeWidget *view = tree.Tree();
    const QList<QTreeWidgetItem *> found = view->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        throw std::runtime_error("no saved filter " + caption.toStdString());
    view->scrollToItem(found.front());
    const QRect rect = view->visualItemRect(found.front());
    MouseClick(view->viewport(), rect.center());
    Settle();
}

// Typed key by key as the user's keyboard sends it.
void Type(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        const QChar capital = c.toUpper();
        const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        KeyClick(target, capital.unicode(), shift, QString(c));
    }
}

// A list window opened as from the side bar, at the size of the screen,
// painted.
template <class TForm> TForm *OpenListWindow(const char *what)
{
    auto *form = GetMDIForm<TForm>(nullptr, 0, 0, false);
    if (!form)
        throw Exception(QStringLiteral("the %1 window could not be opened").arg(QLatin1String(what)));
    form->resize(1280, 800);
    form->show();
    Settle();
    return form;
}

TfrmKunden *OpenCustomerWindow()
{
    return OpenListWindow<TfrmKunden>("customer");
}

// Closed, with the state it parks for its next opening: the next opening
// builds everything anew, as after a restart.
void CloseCustomerWindow(TfrmKunden *&kunden)
{
    if (!kunden)
        return;
    kunden->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kunden = nullptr;
    FreeBTPool();
}

// The median time of opening the customer window anew on the company as
// it is (before its customers grow: empty), in milliseconds.
double EmptyOpenMs(int rounds)
{
    // The first window of the run sets up what every later one finds.
    TfrmKunden *first = OpenCustomerWindow();
    CloseCustomerWindow(first);
    std::vector<double> times;
    for (int i = 0; i < std::max(rounds, 1); ++i) {
        const auto start = std::chrono::steady_clock::now();
        TfrmKunden *kunden = OpenCustomerWindow();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        CloseCustomerWindow(kunden);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The list back in the order it opens in (untimed, between two clicks on a
// header, which would otherwise turn the order round).
void DefaultOrder(TfraGridBase &frame)
{
    frame.View()->SortBy(-1, TGridSortOrder::None);
    frame.OrderByGrid(frame.DBObject);
    frame.ApplyView();
}

// The letter tab "*": every row, the grid then takes the keys.
void ShowAll(QTabBar *tabs, TfraGridBase &frame)
{
    MouseClick(tabs, tabs->tabRect(1).center());
    Settle();
    frame.GridControl()->setFocus();
}

void CtrlEnd(TfraGridBase &frame)
{
    KeyClick(frame.GridControl(), Qt::Key_End, Qt::ControlModifier);
    Settle();
}

struct TWindowBench {
    TBench &Bench;
    TRawSelect &Raw;
    TfrmZNBaseMDI &Window;
    TScriptedAnswerer &Answers;

    TfraGridBase &Frame() const { return *Window.ActiveGridFrame; }
    TZNDBObject &Object() const { return *Window.ActiveZNDBObj; }

    // A click on a column's title, from the list in the order it opens in.
    void HeaderLine(const QString &caption, bool indexed, const std::function<void()> &showAll)
    {
        const int section = HeaderSection(Frame(), caption);
        Line(QStringLiteral("header \"%1\" clicked").arg(caption), indexed,
             [&] {
                 DefaultOrder(Frame());
                 showAll();
             },
             [&] { ClickHeader(Frame(), section); }, false);
    }

    // `counted`: the window counts the rows first (the question about many
    // rows, the label): the bare side counts them too.
    void Line(const QString &title, bool indexed, const std::function<void()> &before,
              const std::function<void()> &work, bool last, bool counted = false)
    {
        // The statement the window ran for what it shows; read from the end
        // (its order turned round), its rows come last first.
        before();
        work();
        const TRawStatement statement = RawStatementOf(Object());
        const bool backwards = Object().WorkDataset().FromEnd();
        // As many rows as the window reads: its packet, or the whole page.
        const int packet = Object().WorkDataset().PacketRecords();
        const int rows = packet > 0 ? packet : -1;
        // The count the window ran last (the one its label shows).
        const TRawStatement count = counted ? RawStatementOf(*Object().CountQuery()) : TRawStatement();
        QByteArray plan;
        Raw.Run(statement.Sql, statement.Values, {.Plan = &plan, .MaxRows = 1});
        if (qEnvironmentVariableIsSet("BENCH_SQL")) {
            std::printf("    sql: %s\n", statement.Sql.constData());
            for (const QByteArray &value : statement.Values)
                std::printf("    value: [%s]\n", value.constData());
        }
        const std::string floorName = QStringLiteral("bare: %1%2")
                                          .arg(counted ? QStringLiteral("count, ") : QString(),
                                               rows > 0 ? QStringLiteral("%1 rows").arg(rows) : QStringLiteral("page"))
                                          .toStdString();
        const std::vector<TBenchTimes> times =
            Bench.Compare(QStringLiteral("%1, plan %2:").arg(title, QString::fromLatin1(plan)).toStdString(),
                          {{floorName,
                            [&](TBenchRun &run) {
                                if (!count.Sql.isEmpty())
                                    Raw.Run(count.Sql, count.Values);
                                DigestRaw(Raw, statement, rows, backwards, last, run.Digest);
                            }},
                           {"window",
                            [&](TBenchRun &run) {
                                work();
                                if (run.Digest)
                                    DigestShown(Frame(), last, *run.Digest);
                            },
                            before, kGoal}});
        if (indexed && times.size() > 1 && times[1].Total > 0)
            std::printf("    the column has an index: window %.1f ms (goal %.0f ms: %s)\n", times[1].Total,
                        kIndexedGoalMs, times[1].Total <= kIndexedGoalMs ? "met" : "MISSED");
    }
};

// The window opened anew on the customer its user left (his number
// remembered as the window remembers it when it closes): the window's side
// until he is shown, against the window on the empty company and the bare
// read of that customer by his key, the statement the window ran for him.
void OpenedOnTheCustomerLeft(TBench &bench, TRawSelect &raw, TfrmKunden *&kunden, qint64 lfdnr, double emptyOpenMs)
{
    const auto reopen = [&] {
        // The list of all customers, as the user left it.
        if (kunden)
            kunden->ClearFilter();
        CloseCustomerWindow(kunden);
        UserSetup().WriteInteger(QStringLiteral("KunCursor"), int(lfdnr));
    };
    reopen();
    kunden = OpenCustomerWindow();
    const TRawStatement statement = RawStatementOf(*kunden->ActiveZNDBObj);
    bench.Compare(
        "window opened on the customer left at the end of the list:",
        {{"bare: the window on the empty company + the customer by key",
          [&](TBenchRun &run) {
              const auto start = std::chrono::steady_clock::now();
              DigestRaw(raw, statement, -1, false, false, run.Digest);
              run.SetTotal(emptyOpenMs
                           + std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
          }},
         {"window",
          [&](TBenchRun &run) {
              kunden = OpenCustomerWindow();
              if (run.Digest)
                  run.Digest->AddNumber(kunden->GetAdressenLfdnr());
          },
          reopen, kGoal}});
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("listenfenster_bench");
    // The grid is painted in the program's own font, as the user sees it.
    if (!LoadProgramFonts())
        std::fprintf(stderr, "the program's fonts were not found: the grid is painted in another font\n");
    const int rounds = IntArgument(argc, argv, 1, 3);
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 100000, 300000};
    for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i] < 1000 || (i > 0 && sizes[i] <= sizes[i - 1])) {
            std::fprintf(stderr, "usage: listenfenster_bench [rounds [customer sizes (growing, 1000 or more)...]]\n");
            return 2;
        }
    return RunBench("listenfenster_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows();
        SetFormRightCheck([](int) { return true; });
        TBench bench(rounds);
        TScriptedAnswerer answers;
        TRawSelect raw(file);
        const double emptyOpenMs = EmptyOpenMs(rounds);
        std::printf("the customer window opened on the empty company: %.1f ms\n", emptyOpenMs);

        TfrmKunden *kunden = nullptr;
        int filled = 0;
        for (const int size : sizes) {
            GrowCustomers(file, filled, size);
            filled = size;
            std::printf("\n== customer window, %d customers ==\n", size);
            if (!kunden) {
                answers.Answer(mrYes, QStringLiteral("Einträge gefunden"));
                kunden = OpenCustomerWindow();
            }
            TWindowBench window{bench, raw, *kunden, answers};
            TfraGridBase &frame = *kunden->ActiveGridFrame;
            const auto allCustomers = [&] {
                answers.Answer(mrYes, QStringLiteral("Einträge gefunden"));
                ShowAll(kunden->tcFlt, frame);
            };
            window.Line(QStringLiteral("Ctrl+End in the list of all customers"), true, allCustomers,
                        [&] { CtrlEnd(frame); }, true);
            for (const auto &[caption, indexed] :
                 {std::pair{"Kundennr.", true}, {"Name", true}, {"L-PLZ-Ort", true}, {"Suchbegriff", false}}) {
                window.HeaderLine(QString::fromUtf8(caption), indexed, allCustomers);
            }
            DefaultOrder(frame);
            window.Line(QStringLiteral("saved filter \"alle\""), true, [] {},
                        [&] {
                            answers.Answer(mrYes, QStringLiteral("Einträge gefunden"));
                            ClickTreeEntry(*kunden->ncftMain, QStringLiteral("alle"));
                        },
                        false, true);
            window.Line(QStringLiteral("exact search \"Müller\""), true, [] {},
                        [&] {
                            answers.Answer(mrYes, QStringLiteral("Einträge gefunden"));
                            kunden->comFltArt->setCurrentIndex(0);
                            kunden->edtFltName->clear();
                            Type(kunden->edtFltName, QStringLiteral("Müller"));
                            KeyClick(kunden->edtFltName, Qt::Key_Return);
                            Settle();
                        },
                        false, true);
            OpenedOnTheCustomerLeft(bench, raw, kunden, 3000000 + size, emptyOpenMs);
        }
        CloseCustomerWindow(kunden);

        const int articles = std::min(100000, sizes.back());
        // An article in the middle of the numbers.
        const QString gesucht = QStringLiteral("A%1").arg(articles / 2, 7, 10, QLatin1Char('0'));
        FillArticles(file, articles);
        std::printf("\n== article window, %d articles (pages of its threshold) ==\n", articles);
        auto *artikel = OpenListWindow<TfrmArtikel>("article");
        TWindowBench articleWindow{bench, raw, *artikel, answers};
        TfraGridBase &articleFrame = *artikel->ActiveGridFrame;
        const auto allArticles = [&] { ShowAll(artikel->tcFlt, articleFrame); };
        articleWindow.Line(QStringLiteral("Ctrl+End in the first page of all articles"), true, allArticles,
                           [&] { CtrlEnd(articleFrame); }, true);
        for (const char *caption : {"Artikelnr.", "Bezeichnung"}) {
            articleWindow.HeaderLine(QString::fromUtf8(caption), true, allArticles);
        }
        DefaultOrder(articleFrame);
        articleWindow.Line(QStringLiteral("saved filter \"alle\""), true, [] {},
                           [&] { ClickTreeEntry(*artikel->ncftMain, QStringLiteral("alle")); }, false, true);
        articleWindow.Line(QStringLiteral("exact search \"%1\"").arg(gesucht), true, [] {},
                           [&] {
                               artikel->comFltArt->setCurrentIndex(0);
                               artikel->edtFltArtikelnr->clear();
                               Type(artikel->edtFltArtikelnr, gesucht);
                               KeyClick(artikel->edtFltArtikelnr, Qt::Key_Return);
                               Settle();
                           },
                           false, true);
        QAbstractButton *lastPage = nullptr;
        for (QAbstractButton *button : artikel->findChildren<QAbstractButton *>())
            if (button->toolTip() == QStringLiteral("Letzte Seite der Datenmenge anzeigen") && button->isVisible())
                lastPage = button;
        if (lastPage)
            articleWindow.Line(QStringLiteral("\"Letzte Seite\" of all articles"), true, allArticles,
                               [&] {
                                   MouseClick(lastPage, lastPage->rect().center());
                                   Settle();
                               },
                               true);
        artikel->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreeBTPool();
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
