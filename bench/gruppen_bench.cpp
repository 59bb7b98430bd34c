// gruppen_bench: the group-marking wizard's two runs and the group
// assignment of the listed addresses next to the bare client library.
//
// A fresh embedded company (forced writes off, as the other write benches)
// gets N addresses (default 100,000), every one in three of five groups
// (address i in the groups i, i+1 and i+2 modulo 5), half of them with a
// postcode below "5", and a sixth, empty group. Then
// side by side (benchrounds.h), the user's address marks deleted before
// every run (untimed):
//   - the wizard's fast run (include G1, exclude G2, any-of), through
//     "&Ausführen" of the open wizard; raw: the count of the addresses, the
//     wizard's join read and decided, one committed insert per mark;
//   - the wizard's filtered run, the same rules under its own filter
//     (postcode below "5"); raw: the address object's page statement for
//     every page of 50, the assignment object's statement once per address
//     (prepared once), one committed insert per mark;
//   - "Gruppenzuordnung" adding G6 to every address of an address object
//     listing them all; raw: the addresses' numbers, then per address in one
//     transaction the same four statements (its assignments, the insert, the
//     group text by the procedure, the update). Before each run G6 is taken
//     away again and the group texts emptied (untimed).
// Each pair gives the same marks, or the same assignments and group texts.
// Goal: within 2x.
//
//   gruppen_bench [addresses [rounds]]   rounds default 3

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "addresses/adrgruppenzuordnungfrm.h"
#include "addresses/gruppenadrassifrm.h"
#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "db/fbforcedwrites.h"
#include "db/prgdata.h"
#include "db/znfilteritem.h"
#include "db/znprovider.h"
#include "forms/znformrights.h"
#include "model/btobj_addresses.h"
#include "model/gruppenmarkierung.h"
#include "model/qgrzuordobj.h"
#include "schema/displaydata.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QDateTime>
#include <QRadioButton>
#include <cstdio>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kGruppe = 800000; // G1 is kGruppe + 1, ..., G6 kGruppe + 6
constexpr int kPageSize = 50;
const QByteArray kMarkInsert =
    "insert into MARK(LFDNR,BENUTZERKUERZEL,MARK,MADRESSENLFDNR) values (gen_id(GEN_LFDNR,1),'TST','J',?)";

void FillCompany(const QString &file, int addresses)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(QStringLiteral("execute block as declare i integer = 1; declare g integer; begin "
                                     "g = 1; while (g <= 6) do begin "
                                     "insert into GRUPPEN (LFDNR, KURZBEZ) values (%2 + :g, 'G' || :g); g = g + 1; end "
                                     "while (i <= %1) do begin "
                                     "insert into ADRESSEN (LFDNR, ART, NR, NAME, PLZ) values (1000000 + :i, 'K', "
                                     "lpad(:i, 8), 'Adresse ' || :i, iif(mod(:i, 2) = 0, '1', '6') || lpad(:i, 4, '0')); "
                                     "g = 0; while (g < 3) do begin "
                                     "insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR, ZUORDNUNGSDATUM) values "
                                     "(2000000 + 3 * :i + :g, 1000000 + :i, %2 + 1 + mod(:i + :g, 5), '2026-01-02'); "
                                     "g = g + 1; end "
                                     "i = i + 1; end end")
                          .arg(addresses)
                          .arg(kGruppe)
                          .toLatin1());
    raw.ExecImmediate("set generator GEN_LFDNR to 10000000");
    raw.Commit();
}

// Include G1, exclude G2, any-of: the wizard's decision over the groups of one address.
bool Markieren(const std::set<ISC_LONG> &gruppen)
{
    return gruppen.count(kGruppe + 1) && !gruppen.count(kGruppe + 2);
}

// A statement of the raw connection prepared once, with one integer
// parameter, every column of its rows fetched into buffers.
class TRawKeyed {
public:
    TRawKeyed(TRawConnection &raw, const QByteArray &sql) : FRaw(raw), FOut(1), FIn(1)
    {
        FStatement = raw.Prepare(sql, FOut.Area);
        FColumns = std::make_unique<TRawDa>(std::max<int>(1, FOut.Area->sqld));
        raw.Describe(FStatement, FColumns->Area);
        raw.DescribeBind(FStatement, FIn.Area);
        FIn.Area->sqlvar[0].sqltype = SQL_LONG;
        FIn.Area->sqlvar[0].sqlscale = 0;
        FIn.Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&FKey);
        FIn.Area->sqlvar[0].sqlind = &FNoNull;
        FBuffers.resize(size_t(FColumns->Area->sqld));
        FNulls.resize(FBuffers.size());
        for (size_t i = 0; i < FBuffers.size(); ++i) {
            XSQLVAR &v = FColumns->Area->sqlvar[i];
            FBuffers[i].resize(size_t(v.sqllen) + 2);
            v.sqldata = FBuffers[i].data();
            v.sqlind = &FNulls[i];
        }
    }
    ~TRawKeyed() { FRaw.Drop(FStatement); }

    // Runs the statement for the key; each row to the callback.
    template <class F> void Run(ISC_LONG key, F onRow)
    {
        FKey = key;
        FRaw.Execute(FStatement, FIn.Area);
        while (FRaw.Fetch(FStatement, FColumns->Area))
            onRow(*FColumns->Area);
        FRaw.Close(FStatement);
    }

private:
    TRawConnection &FRaw;
    TRawDa FOut, FIn;
    std::unique_ptr<TRawDa> FColumns;
    isc_stmt_handle FStatement = 0;
    ISC_LONG FKey = 0;
    short FNoNull = 0;
    std::vector<std::vector<char>> FBuffers;
    std::vector<short> FNulls;
};

// The integer column of that name of a fetched row; 0 for NULL.
ISC_LONG IntColumn(const XSQLDA &row, const char *name)
{
    for (short i = 0; i < row.sqld; ++i) {
        const XSQLVAR &v = row.sqlvar[i];
        if (QByteArray(v.sqlname, v.sqlname_length) != name)
            continue;
        if ((v.sqltype & 1) && *v.sqlind < 0)
            return 0;
        switch (v.sqltype & ~1) {
        case SQL_SHORT:
            return *reinterpret_cast<const short *>(v.sqldata);
        case SQL_INT64:
            return ISC_LONG(*reinterpret_cast<const ISC_INT64 *>(v.sqldata));
        default:
            return *reinterpret_cast<const ISC_LONG *>(v.sqldata);
        }
    }
    throw std::runtime_error(std::string("no column ") + name);
}

// The count of a "select count(*)".
ISC_LONG Count(TRawConnection &raw, const QByteArray &sql)
{
    return raw.SelectKeys(sql).at(0);
}

// The fast run raw: the count, the join decided address by address, the marks.
void RawFastRun(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    Count(raw, "select count(*) from ADRESSEN");
    TRawDa out(2);
    isc_stmt_handle join = raw.Prepare(ToAnsi(TGruppenMarkierung::FastSQL), out.Area);
    ISC_LONG adresse = 0, gruppe = 0;
    short adresseNull = 0, gruppeNull = 0;
    for (short i = 0; i < 2; ++i) {
        out.Area->sqlvar[i].sqltype = SQL_LONG | 1;
        out.Area->sqlvar[i].sqlscale = 0;
    }
    out.Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&adresse);
    out.Area->sqlvar[0].sqlind = &adresseNull;
    out.Area->sqlvar[1].sqldata = reinterpret_cast<char *>(&gruppe);
    out.Area->sqlvar[1].sqlind = &gruppeNull;
    raw.Execute(join);
    std::vector<ISC_LONG> marks;
    ISC_LONG current = 0;
    std::set<ISC_LONG> gruppen;
    while (raw.Fetch(join, out.Area)) {
        if (adresse != current) {
            if (current != 0 && Markieren(gruppen))
                marks.push_back(current);
            current = adresse;
            gruppen.clear();
        }
        gruppen.insert(gruppeNull < 0 ? 0 : gruppe);
    }
    if (current != 0 && Markieren(gruppen))
        marks.push_back(current);
    raw.Drop(join);
    raw.Commit();
    raw.ExecutePerKey(kMarkInsert, marks);
}

// The filtered run raw: the object's page statement page by page, the
// assignments of each address by the assignment object's statement.
void RawFilteredRun(const QString &file, const TRawStatement &page, const QByteArray &zuordnungen)
{
    TRawSelect pages(file);
    TRawConnection raw(file);
    raw.Start();
    const ISC_LONG count = Count(raw, "select count(*) from ADRESSEN where PLZ<'5'");
    std::vector<ISC_LONG> marks;
    {
        TRawKeyed grzuord(raw, zuordnungen);
        for (qint64 p = 0; p <= count / kPageSize; ++p) {
            QByteArray sql = page.Sql;
            sql.replace("select first 50 ", "select first 50 skip " + QByteArray::number(p * kPageSize) + ' ');
            std::vector<ISC_LONG> adressen;
            pages.Run(sql, page.Values, {.OnRow = [&](const XSQLDA &row) { adressen.push_back(IntColumn(row, "LFDNR")); }});
            for (const ISC_LONG adresse : adressen) {
                std::set<ISC_LONG> gruppen;
                grzuord.Run(adresse, [&](const XSQLDA &row) { gruppen.insert(IntColumn(row, "GRUPPELFDNR")); });
                if (Markieren(gruppen))
                    marks.push_back(adresse);
            }
        }
    }
    raw.Commit();
    raw.ExecutePerKey(kMarkInsert, marks);
}

// The group assignment raw: per address its rows, the insert, the text, the update, committed.
void RawZuordnung(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    const std::vector<ISC_LONG> adressen = raw.SelectKeys("select LFDNR from ADRESSEN order by LFDNR");
    raw.Commit();
    raw.Start();
    TRawKeyed lesen(raw, "select LFDNR,GRUPPELFDNR from GRZUORD where KUNDENLFDNR=?");
    TRawKeyed text(raw, "select SGROUPS from PRC_ADRESSGRUPPEN(?)");
    TRawDa einfuegenIn(3), updateIn(2);
    isc_stmt_handle einfuegen = raw.Prepare("insert into GRZUORD (LFDNR,KUNDENLFDNR,GRUPPELFDNR,ZUORDNUNGSDATUM) "
                                            "values (gen_id(GEN_LFDNR,1),?,?,?)",
                                            nullptr);
    raw.DescribeBind(einfuegen, einfuegenIn.Area);
    isc_stmt_handle update = raw.Prepare("update ADRESSEN set GRUPPE=? where LFDNR=?", nullptr);
    raw.DescribeBind(update, updateIn.Area);
    raw.Commit();
    ISC_LONG adresse = 0, gruppe = kGruppe + 6;
    ISC_TIMESTAMP jetzt{};
    short noNull = 0, textNull = 0;
    QByteArray gruppenText;
    const auto bind = [&](XSQLVAR &v, short type, void *data, short *ind) {
        v.sqltype = short(type | 1);
        v.sqlscale = 0;
        v.sqldata = static_cast<char *>(data);
        v.sqlind = ind;
    };
    bind(einfuegenIn.Area->sqlvar[0], SQL_LONG, &adresse, &noNull);
    bind(einfuegenIn.Area->sqlvar[1], SQL_LONG, &gruppe, &noNull);
    bind(einfuegenIn.Area->sqlvar[2], SQL_TIMESTAMP, &jetzt, &noNull);
    bind(updateIn.Area->sqlvar[1], SQL_LONG, &adresse, &noNull);
    for (const ISC_LONG a : adressen) {
        adresse = a;
        raw.Start();
        bool vorhanden = false;
        lesen.Run(a, [&](const XSQLDA &row) { vorhanden = vorhanden || IntColumn(row, "GRUPPELFDNR") == gruppe; });
        if (!vorhanden) {
            const QDateTime now = QDateTime::currentDateTime();
            struct tm t{};
            t.tm_year = now.date().year() - 1900;
            t.tm_mon = now.date().month() - 1;
            t.tm_mday = now.date().day();
            t.tm_hour = now.time().hour();
            t.tm_min = now.time().minute();
            t.tm_sec = now.time().second();
            isc_encode_timestamp(&t, &jetzt);
            raw.Execute(einfuegen, einfuegenIn.Area);
            text.Run(a, [&](const XSQLDA &row) { gruppenText = ToAnsi(RawColumnText(row.sqlvar[0])); });
            textNull = gruppenText.isEmpty() ? -1 : 0;
            XSQLVAR &v = updateIn.Area->sqlvar[0];
            v.sqltype = SQL_TEXT | 1;
            v.sqllen = short(gruppenText.size());
            v.sqldata = gruppenText.data();
            v.sqlind = &textNull;
            raw.Execute(update, updateIn.Area);
        }
        raw.Commit();
    }
    raw.Start();
    raw.Drop(einfuegen);
    raw.Drop(update);
    raw.Commit();
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("gruppen_bench");
    const int addresses = IntArgument(argc, argv, 1, 100000);
    if (addresses < 1) {
        std::fprintf(stderr, "usage: gruppen_bench [addresses [rounds]]\n");
        return 2;
    }
    return RunBench("gruppen_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        // Forced writes off: a flush per commit would swamp what is measured on both sides.
        SetForcedWrites(file, QStringLiteral("SYSDBA"), false);
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillCompany(file, addresses);
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows();
        TZNDBProvider &provider = module->ndpMain;
        SetFormRightCheck([](int) { return true; });
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("gruppen_bench: %d addresses in three of five groups each\n", addresses);
        TScriptedAnswerer answers;
        TRawSelect reader(file);

        const auto marken = [&](TBenchRun &run) {
            if (run.Digest)
                reader.Run("select MADRESSENLFDNR from MARK where BENUTZERKUERZEL='TST' and MADRESSENLFDNR is not null "
                           "order by 1",
                           {}, {.Digest = run.Digest});
        };
        const auto markenWeg = [&] {
            provider.ExecDDLSQL(QStringLiteral("delete from MARK where MADRESSENLFDNR is not null"));
        };

        // The wizard on its summary page with G1 to include and G2 to exclude.
        auto *assistent = GetMDIForm<TfrmGruppenAdrAssi>(nullptr, 0, 0, false);
        if (!assistent)
            throw Exception(QStringLiteral("the wizard could not be opened"));
        assistent->MarkIncl()->SetMark(true, kGruppe + 1);
        assistent->MarkExcl()->SetMark(true, kGruppe + 2);
        for (int i = 0; i < TfrmGruppenAdrAssi::tsZusammenfassung; ++i)
            assistent->Weiter();
        const auto ausfuehren = [&](bool gefiltert) {
            if (assistent->Seite() != TfrmGruppenAdrAssi::tsZusammenfassung)
                assistent->Zurueck();
            assistent->Ausfuehren();
            if (assistent->LetzterLaufGefiltert() != gefiltert)
                throw Exception(QStringLiteral("the wizard took the other run"));
        };
        bench.Compare(QStringLiteral("wizard, fast run over %1 addresses:").arg(addresses).toStdString(),
                      {{"raw count, join, one committed insert per mark",
                        [&](TBenchRun &run) {
                            RawFastRun(file);
                            marken(run);
                        },
                        markenWeg},
                       {"Adressgruppen-Assistent, fast run",
                        [&](TBenchRun &run) {
                            ausfuehren(false);
                            marken(run);
                        },
                        markenWeg, 2.0}});

        // The wizard's own filter: postcodes below "5".
        // The statements the filtered run runs: the first page, the assignments of one address.
        TZNObjHandle<TAdressen> seiten = TAdressen::GetObjHandle();
        TFilterItems filter;
        TFilterItem &bedingung = filter.Add();
        bedingung.AsSQL = true;
        bedingung.SQLText = QStringList{seiten->MainTable() + QStringLiteral(".PLZ<'5'")};
        filter.SetActive(true);
        assistent->GeltenderFilter() = filter;
        seiten->InitFilter();
        seiten->Set_FilterItems(filter);
        seiten->EnablePaging(kPageSize);
        seiten->SetPage(0);
        seiten->Open();
        const TRawStatement page = RawStatementOf(*seiten);
        seiten->Close();
        TZNObjHandle<TQGrZuord> zuordnungen = TQGrZuord::GetObjHandle();
        zuordnungen->DisableFetchDynamic();
        zuordnungen->Set_FltKundenLfdnr(1000001);
        zuordnungen->Open();
        const TRawStatement grzuord = RawStatementOf(*zuordnungen);
        zuordnungen->Close();
        if (qEnvironmentVariableIsSet("BENCH_SQL"))
            std::printf("    page: %s\n    assignments: %s\n", page.Sql.constData(), grzuord.Sql.constData());
        bench.Compare(QStringLiteral("wizard, filtered run over the %1 addresses below postcode 5:")
                          .arg(addresses / 2)
                          .toStdString(),
                      {{"raw page statements, assignments per address, inserts",
                        [&](TBenchRun &run) {
                            RawFilteredRun(file, page, grzuord.Sql);
                            marken(run);
                        },
                        markenWeg},
                       {"Adressgruppen-Assistent, filtered run",
                        [&](TBenchRun &run) {
                            ausfuehren(true);
                            marken(run);
                        },
                        markenWeg, 2.0}});
        assistent->close();

        // "Gruppenzuordnung" of G6 over an address object listing every address.
        TZNObjHandle<TAdressen> liste = TAdressen::GetObjHandle();
        liste->InitFilter();
        liste->Open();
        auto *dialog = dynamic_cast<TfrmAdrGruppenzuordnung *>(
            GetMDIDialog(TFormClass::Of<TfrmAdrGruppenzuordnung>(), nullptr, liste.get(), 0, nullptr, nullptr, nullptr, 0));
        if (!dialog || !dialog->Ankreuzen(QStringLiteral("G6")))
            throw Exception(QStringLiteral("the group assignment could not be opened"));
        const auto zuordnungWeg = [&] {
            provider.ExecDDLSQL(QStringLiteral("delete from GRZUORD where GRUPPELFDNR=%1").arg(kGruppe + 6));
            provider.ExecDDLSQL(QStringLiteral("update ADRESSEN set GRUPPE=null where GRUPPE is not null"));
        };
        const auto zuordnungStand = [&](TBenchRun &run) {
            if (!run.Digest)
                return;
            reader.Run("select KUNDENLFDNR,GRUPPELFDNR from GRZUORD order by 1,2", {}, {.Digest = run.Digest});
            reader.Run("select LFDNR,GRUPPE from ADRESSEN order by 1", {}, {.Digest = run.Digest});
        };
        const QString frage = QStringLiteral("Möchten Sie wirklich diese Gruppen zuordnen?");
        bench.Compare(QStringLiteral("Gruppenzuordnung adding G6 to %1 addresses:").arg(addresses).toStdString(),
                      {{"raw per address: its rows, insert, group text, update, commit",
                        [&](TBenchRun &run) {
                            RawZuordnung(file);
                            zuordnungStand(run);
                        },
                        zuordnungWeg},
                       {"Gruppenzuordnung",
                        [&](TBenchRun &run) {
                            answers.Answer(mrYes, frage);
                            dialog->Ausfuehren();
                            zuordnungStand(run);
                        },
                        zuordnungWeg, 2.0}});
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        liste.reset();
        seiten.reset();
        zuordnungen.reset();
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
