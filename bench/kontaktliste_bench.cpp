// kontaktliste_bench: the company-wide contact list next to the bare client
// library.
//
// A fresh embedded company gets N contacts (default 100000) through one raw
// transaction: every fourth made by the user "TST" (and open), every second open, 500
// customers as their addresses. Then, the sides taking turns over the rounds
// (benchrounds.h), the list window TfrmKontaktliste (offscreen) shows its
// first page of 200 rows
//   - under the fixed filter "Eigene Kontakte"/"Unerledigt" of its tree, and
//   - under its search panel (kind "Kunden", status open, name starting
//     with "Kunde 1"),
// each time counting the rows first as the window does (it pages only when
// there are more than 200), against the same statements run through the bare
// client library: the two counts over the page's FROM and WHERE as the table
// object writes them, then the page's very statement (goal: at most 2x).
//
//   kontaktliste_bench [contacts [rounds]]   rounds default 5

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "addresses/kontaktlistefrm.h"
#include "base/exceptions.h"
#include "forms/znfiltertree.h"
#include "forms/znformrights.h"
#include "model/modelcontext.h"
#include "schema/displaydata.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <cstdio>
#include <memory>

namespace {

void FillContacts(const QString &file, int count)
{
    TRawConnection raw(file);
    raw.Start();
    for (int i = 1; i <= 500; ++i)
        raw.ExecImmediate(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (%1, 'K', '%2', 'Kunde %3')")
                              .arg(1000000 + i)
                              .arg(QString::number(i).rightJustified(8, u' '))
                              .arg(i)
                              .toLatin1());
    for (int i = 1; i <= count; ++i)
        raw.ExecImmediate(QStringLiteral("insert into KONTAKTE (LFDNR, ADRESSENLFDNR, ART, DATUM, ERLEDIGT, PRIORITAET, "
                                         "DAUER, ANLASS, ANGELEGTVON, GEAENDERTVON) values (gen_id(GEN_LFDNR, 1), %1, "
                                         "'K', current_timestamp - %2, '%3', 2, %4, 'Anruf', '%5', '%5')")
                              .arg(1000001 + i % 500)
                              .arg(i % 400)
                              .arg(i % 2 ? QStringLiteral("N") : QStringLiteral("J"))
                              .arg(i % 60)
                              .arg(i % 4 == 1 ? QStringLiteral("TST") : QStringLiteral("XY"))
                              .toLatin1());
    raw.Commit();
}

// The rows on the page the window shows.
int PageRows(TfrmKontaktliste &window)
{
    TKontakte &k = *window.Kontakte();
    int rows = 0;
    for (k.First(); !k.Eof(); k.Next())
        ++rows;
    return rows;
}

// What the window counts before it pages, written as the table object
// writes it: the page's FROM and WHERE, without the joins the WHERE does not
// name (and their parameters), first "more than 200?", then all.
struct TZaehlung {
    QByteArray MehrAls200, Alle;
    std::vector<QByteArray> Values;
};

TZaehlung ZaehlungVon(const TRawStatement &page)
{
    const QByteArray lower = page.Sql.toLower();
    const qsizetype from = lower.indexOf(" from ");
    const qsizetype where = lower.indexOf(" where ");
    qsizetype end = lower.lastIndexOf(" order by ");
    if (from < 0)
        throw Exception(QStringLiteral("the page has no FROM"));
    if (end < from)
        end = page.Sql.size();
    const QByteArray whereText = where > 0 ? page.Sql.mid(where, end - where) : QByteArray();
    const QByteArray fromText = page.Sql.mid(from + 6, (where > 0 ? where : end) - from - 6);
    const QList<QByteArray> teile = fromText.split('\n').join(' ').replace(" left outer join ", "\x01").split('\x01');
    QByteArray tabellen = teile.front().trimmed();
    std::vector<QByteArray> values;
    size_t value = 0;
    for (qsizetype i = 1; i < teile.size(); ++i) {
        const QByteArray alias = teile[i].split(' ').value(1);
        const int parameter = int(teile[i].count('?'));
        if (whereText.contains(" " + alias + ".") || whereText.contains("(" + alias + ".")) {
            tabellen += " left outer join " + teile[i].trimmed();
            for (int p = 0; p < parameter; ++p)
                values.push_back(page.Values[value + size_t(p)]);
        }
        value += size_t(parameter);
    }
    while (value < page.Values.size())
        values.push_back(page.Values[value++]);
    const QByteArray fromWhere = tabellen + whereText;
    return {"select count(*) from (select first 201 1 as ONE from " + fromWhere + ")", "select count(*) from " + fromWhere,
            values};
}

// The window's count and page next to the same two statements.
void CompareCountAndPage(TBench &bench, const QString &title, TRawSelect &raw, TfrmKontaktliste &window,
                         const std::function<int()> &open)
{
    const int rows = open();
    const TRawStatement page = RawStatementOf(*window.Kontakte());
    const TZaehlung count = ZaehlungVon(page);
    if (qEnvironmentVariableIsSet("BENCH_SQL"))
        std::printf("    count: %s\n    page: %s\n", count.Alle.constData(), page.Sql.constData());
    bench.Compare(QStringLiteral("%1 (%2 rows):").arg(title).arg(rows).toStdString(),
                  {{"bare client library, count and page",
                    [&](TBenchRun &run) {
                        raw.Run(count.MehrAls200, count.Values);
                        raw.Run(count.Alle, count.Values);
                        raw.Run(page.Sql, page.Values, {.Digest = run.Digest});
                    }},
                   {"TfrmKontaktliste, count and page",
                    [&](TBenchRun &run) {
                        open();
                        if (run.Digest)
                            DigestRows(window.Kontakte()->WorkDataset(), *run.Digest);
                    },
                    {},
                    2.0}});
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("kontaktliste_bench");
    const int contacts = IntArgument(argc, argv, 1, 100000);
    if (contacts < 1) {
        std::fprintf(stderr, "usage: kontaktliste_bench [contacts [rounds]]\n");
        return 2;
    }
    return RunBench("kontaktliste_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillContacts(file, contacts);
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows();
        TScriptedAnswerer strict; // no question may come up while the clock runs
        TBench bench(IntArgument(argc, argv, 2, 5));
        std::printf("kontaktliste_bench: %d contacts, first page of 200\n", contacts);

        // No login here: the list's right is granted.
        SetFormRightCheck([](int) { return true; });
        TfrmKontaktliste *window = GetMDIForm<TfrmKontaktliste>(nullptr);
        if (!window)
            throw Exception(QStringLiteral("the contact list could not be opened"));
        TZNFilterTreeNode *eigene = window->ncftMain->FindNode(QStringLiteral("Eigene Kontakte"));
        TZNFilterTreeNode *unerledigt = eigene ? window->ncftMain->FindNode(QStringLiteral("Unerledigt"), eigene) : nullptr;
        if (!unerledigt)
            throw Exception(QStringLiteral("the fixed filter is missing"));
        TRawSelect raw(file);
        const auto fixed = [&] {
            window->PageRows = 0;
            window->ncftMain->SetActiveNode(unerledigt);
            window->ncftMain->Open();
            return PageRows(*window);
        };
        if (fixed() != 200)
            throw Exception(QStringLiteral("the fixed filter did not page by 200"));
        CompareCountAndPage(bench, QStringLiteral("\"Eigene Kontakte\"/\"Unerledigt\" over %1 contacts").arg(contacts),
                            raw, *window, fixed);

        const auto panel = [&] {
            window->PageRows = 0;
            window->ClearFilter();
            window->DeactivateZNFilter();
            window->comFilterart->setCurrentIndex(1);
            window->comArt->setCurrentIndex(window->comArt->findData(QStringLiteral("K")));
            window->comStatus->setCurrentIndex(window->comStatus->findData(QStringLiteral("U")));
            window->edtName->setText(QStringLiteral("Kunde 1"));
            window->FltSuche();
            return PageRows(*window);
        };
        if (panel() != 200)
            throw Exception(QStringLiteral("the search panel did not page by 200"));
        CompareCountAndPage(bench, QStringLiteral("search panel over %1 contacts").arg(contacts), raw, *window, panel);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetFormRightCheck(nullptr);
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
