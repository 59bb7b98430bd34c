// druckenadresse_bench: a customer list printed from the database next to
// the same rows printed from memory.
//
// A company database is built through the open sequence, holds N customers
// (default 10000) in three countries, each in one or two address groups,
// every third one marked by the user, and is then opened afresh. Side by side in one run
// (benchrounds.h: turns, medians, load, results compared), both to PDF
// through the report engine with one list form (number, name, town,
// country name, group text, mark):
//   - ours: TDruckenAdresse as a list ("L") over the customers, its country,
//     group and mark items looking up what the form shows;
//   - the floor: one raw select of the same columns, the country name and
//     the mark joined and the group text asked once per address
//     (PRC_ADRESSGRUPPEN), its rows handed to print data from memory that
//     offers the same names.
// The result each side fingerprints is the text of every printed column of
// every row.
//
//   druckenadresse_bench [customers [rounds]]   rounds default 3
//
// Goal: ours within 2x of the floor.

#include "benchcompany.h"
#include "benchprint.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "addresses/druckenadressen.h"
#include "db/prgdata.h"
#include "model/modelcontext.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printwindows/standardformulare/briefformular.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QHash>
#include <cstdio>

namespace {

void InsertCustomers(TZNDBProvider &provider, int customers)
{
    provider.ExecSQLWithTransaction(
        QStringLiteral(
            "execute block as declare p integer = 1; begin "
            "insert into GRUPPEN (LFDNR, KURZBEZ) values (900001, 'Handel'); "
            "insert into GRUPPEN (LFDNR, KURZBEZ) values (900002, 'Export'); "
            "while (p <= %1) do begin "
            "insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT, LAND) values (:p, 'K', 10000 + :p, "
            "'Kunde ' || :p, 'Ort ' || mod(:p, 97), decode(mod(:p, 3), 0, 'D', 1, 'A', 'CH')); "
            "insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (1000000 + :p, :p, 900001); "
            "if (mod(:p, 2) = 0) then "
            "insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (2000000 + :p, :p, 900002); "
            "if (mod(:p, 3) = 0) then "
            "insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MADRESSENLFDNR) values (3000000 + :p, 'BEN', 'J', :p); "
            "p = p + 1; end end")
            .arg(customers));
}

const char *const kFloorSelect =
    "select A.NR, A.NAME, A.ORT, L.LAND, (select SGROUPS from PRC_ADRESSGRUPPEN(A.LFDNR)), M.MARK "
    "from ADRESSEN A left join LAENDER L on upper(L.LANDESKUERZEL) = upper(A.LAND) "
    "left join MARK M on M.MADRESSENLFDNR = A.LFDNR and M.BENUTZERKUERZEL = 'BEN' "
    "where A.ART = 'K' order by A.NR";

const char *const kSpalten[] = {"NR", "NAME", "ORT", "Land_Name", "Gruppe", "Mark"};

// Where the checking run leaves the printed texts.
TBenchDigest *gDigest = nullptr;

void Fingerprint(TCustomDrucken &drucken)
{
    if (!gDigest || drucken.EOFDetail())
        return;
    for (const char *spalte : kSpalten)
        gDigest->Add(drucken.FindItem(false, true, QLatin1String(spalte))->Get_TEXT().trimmed());
    gDigest->EndRow();
}

class TOurs : public TDruckenAdresse {
public:
    TOurs() : TDruckenAdresse(QStringLiteral("L")) {}
    void OpenDetail() override
    {
        TDruckenAdresse::OpenDetail();
        Fingerprint(*this);
    }
    void NextDetail() override
    {
        TDruckenAdresse::NextDetail();
        Fingerprint(*this);
    }
};

// Every name the address list offers, as constants; the rows set the
// values the form shows.
class TFloorDrucken : public TCustomDrucken {
public:
    TFloorDrucken(const TCustomDrucken &names, std::vector<QStringList> rows)
        : TCustomDrucken(QStringLiteral("L")), FRows(std::move(rows))
    {
        SingleMaster = true;
        for (const auto &item : names.Items()) {
            TLLConstItem *copy = Add<TLLConstItem>(item->IsVariable, item->IsField, item->Name, item->Get_TEXT(),
                                                   item->LLType ? item->LLType : LL_TEXT);
            copy->HasWae = item->HasWae;
            copy->HasBarcode = item->HasBarcode;
            if (item->IsField)
                FByName[item->Name.toUpper()] = copy;
        }
    }
    void OpenDetail() override { Zeile(0); }
    void NextDetail() override { Zeile(FRow + 1); }
    bool EOFDetail() override { return FRow >= int(FRows.size()); }
    int RecordCountDetail() override { return int(FRows.size()); }

private:
    void Zeile(int row)
    {
        FRow = row;
        if (EOFDetail())
            return;
        const QStringList &r = FRows[size_t(row)];
        for (int i = 0; i < int(std::size(kSpalten)); ++i)
            if (TLLConstItem *item = FByName.value(QString::fromLatin1(kSpalten[i]).toUpper()))
                item->Value = r.value(i);
        Fingerprint(*this);
    }

    std::vector<QStringList> FRows;
    QHash<QString, TLLConstItem *> FByName;
    int FRow = 0;
};

TBriefFormular KundenListe()
{
    TBriefFormular f;
    f.Modul = QStringLiteral("Kun");
    f.Bezeichnung = QStringLiteral("Kundenliste");
    f.Liste = true;
    f.Titel = QStringLiteral("\"Kundenliste\"");
    f.Spalten = {{QStringLiteral("Nr"), QStringLiteral("NR"), 20},
                 {QStringLiteral("Name"), QStringLiteral("NAME"), 45},
                 {QStringLiteral("Ort"), QStringLiteral("ORT"), 30},
                 {QStringLiteral("Land"), QStringLiteral("Land_Name"), 30},
                 {QStringLiteral("Gruppen"), QStringLiteral("Gruppe"), 35},
                 {QStringLiteral("M"), QStringLiteral("Mark"), 10}};
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpBenchApplication("druckenadresse_bench");
    const int customers = IntArgument(argc, argv, 1, 10000);
    const int rounds = IntArgument(argc, argv, 2, 3);
    if (customers < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: druckenadresse_bench [customers [rounds]]\n");
        return 1;
    }
    try {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        {
            std::unique_ptr<TdmBTKV> built = BuildCompany();
            InsertCustomers(built->ndpMain, customers);
        }
        // The filled company opened afresh, as the program meets it and as
        // the floor's own connection does: the connection that created the
        // tables keeps the group procedure compiled for empty tables, whose
        // plan reads every group assignment for each address.
        std::unique_ptr<TdmBTKV> module = MakeModule();
        module->OpenDatabaseByPrgData();
        module->CheckExistsTables();
        TZNDBProvider &provider = module->ndpMain;
        CreateSetupStores(provider, QStringLiteral("SYS"));
        CreateCompanyObjects(provider);
        PrgData().BenutzerKuerzel = QStringLiteral("BEN");

        TBenchPdfPrint pdf(dir, QStringLiteral("Kun"), BriefProjekt(KundenListe()));
        auto print = [&pdf](TCustomDrucken &drucken) { pdf.Print(drucken); };
        const TOrderByData nachNummer = {TZNDBObject::OrderByFieldData(QStringLiteral("NR"), false)};

        std::printf("druckenadresse_bench: %d customers as a list to PDF (country, group and mark items):\n",
                    customers);
        TBench bench(rounds);
        bench.Compare(
            "customer list to PDF",
            {{"raw select + rows from memory",
              [&](TBenchRun &run) {
                  gDigest = run.Digest;
                  std::vector<QStringList> rows;
                  TRawSelect raw(file);
                  TRawRunOptions options;
                  options.OnRow = [&rows](const XSQLDA &row) {
                      QStringList values;
                      for (int i = 0; i < row.sqld; ++i)
                          values << RawColumnText(row.sqlvar[i]);
                      rows.push_back(values);
                  };
                  raw.Run(kFloorSelect, {}, options);
                  TOurs names;
                  names.InitLayout();
                  TFloorDrucken floor(names, std::move(rows));
                  print(floor);
                  gDigest = nullptr;
              }},
             {"TDruckenAdresse from the database",
              [&](TBenchRun &run) {
                  gDigest = run.Digest;
                  TOurs ours;
                  ours.Init(nullptr, nachNummer, 0);
                  print(ours);
                  gDigest = nullptr;
              },
              {},
              2.0}});
        return bench.ExitCode();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "druckenadresse_bench: %s\n", e.what());
        return 1;
    }
}
