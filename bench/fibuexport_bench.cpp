// fibuexport_bench: the accounting export of N bookings (default 10000) to
// Ledrano in archive mode "A", next to the raw work under it. Booking by
// booking, both sides mark each booking before the target gets it and
// write the mark's receipt with its archiving (FIBUUEBERGABE, the procedure
// that commits the mark on its own), as a hand-over that goes over once
// across a crash must.
//
// A fresh embedded company gets N waiting bookings on nominal accounts,
// written in the engine by one block. Then, side by side:
//   - ours: the Ledrano run of the wizard (StartLedrano) through the fake
//     library of the tests, which answers every account as existing and
//     takes every booking: per booking its lock, the library calls, the
//     archive row with its stamps and the booking's delete, in one
//     transaction each;
//   - raw: the bookings' keys in one select through the bare client
//     library, then per booking one transaction with its mark, a prepared
//     insert of the archive row (copied from FIBU with its stamps), a
//     prepared delete of the booking and its mark's receipt.
// And the export file, which goes over as a whole:
//   - ours: the export-file run (StartExportDatei): the selection with its
//     document and address columns, per booking its lock and its line, the
//     file completed, then every booking archived and deleted, all in one
//     transaction;
//   - raw: the booking object's own statement (the bookings with their
//     document and address columns) through the bare client library, each
//     column as text quoted into a save file, then one transaction with a
//     prepared insert of the archive row and a prepared delete per booking.
// And the hand-over's own frame, in archive mode "N" with a target that
// takes every booking, so that what is timed is how the run takes each
// booking - its lock, the row read again, its stamp:
//   - ours: the run (TFibuExportLauf) over the selection;
//   - raw: the bare statements that read, mark and stamp the bookings:
//     their keys in one select, then per booking one transaction with its
//     mark, a prepared update of its transfer stamp and the mark's receipt.
// Before each run the bookings are put back and the archive emptied; both
// sides give the archive rows they wrote, or the stamps (benchrounds.h:
// turns rotated, medians, load, results compared). Goals: the export
// within 2x, the frame's locking within 1.5x.
//
//   fibuexport_bench [bookings [rounds]]   rounds default 3

#include "finance/fakeaccountinglink.h"

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/exceptions.h"
#include "base/zdinifiles.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "finance/fibuexportlauf.h"
#include "finance/fibuledrano.h"
#include "finance/fibutextdatei.h"
#include "finance/wqrx.h"
#include "model/btobj.h"
#include "schema/boundstatement.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QDate>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kBasis = 2000000;

const char *const kSpalten = "DATUM, AUFTRAGLFDNR, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, HABENKTO, SOLLKTOART, "
                             "HABENKTOART, STEUERSATZ, STEUERPROZENT, STEUERBETRAG, NETTO, BRUTTO, SKONTOPROZENT, "
                             "SKONTO, FAELLIG, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, BEMERKUNG";

void FillBookings(const QString &file, int count)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate("delete from FIBUARCHIV");
    raw.ExecImmediate("delete from FIBU");
    raw.ExecImmediate("delete from FIBUUEBERGABE");
    raw.ExecImmediate(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "  insert into FIBU (LFDNR, DATUM, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, HABENKTO, SOLLKTOART, "
        "    HABENKTOART, STEUERSATZ, STEUERPROZENT, STEUERBETRAG, NETTO, BRUTTO, ANGELEGTAM, ANGELEGTVON) values "
        "    (%2 + :i, '2026-03-10', 'KD-ZE', 'AR' || :i, 'Zahlung ' || :i, '1200', '8400', 'S', 'S', ' 1', 19, "
        "    19, 100 + mod(:i, 97), 119 + mod(:i, 97), '2026-03-10', 'BEN'); "
        "  i = i + 1; end "
        "end")
                          .arg(count)
                          .arg(kBasis)
                          .toLatin1());
    raw.ExecImmediate(QStringLiteral("set generator GEN_LFDNR to %1").arg(kBasis * 2).toLatin1());
    raw.Commit();
}

qint32 IntColumn(const XSQLDA &row, int column)
{
    return *reinterpret_cast<const ISC_LONG *>(row.sqlvar[column].sqldata);
}

// A booking's key as the one text parameter of a prepared statement.
struct TRawSchluessel {
    TRawDa In{1};
    short NoNull = 0;

    XSQLDA *Binden(const QByteArray &key)
    {
        In.Area->sqld = 1;
        XSQLVAR &v = In.Area->sqlvar[0];
        v.sqltype = SQL_TEXT + 1;
        v.sqllen = short(key.size());
        v.sqldata = const_cast<char *>(key.constData());
        v.sqlind = &NoNull;
        return In.Area;
    }
};

// A booking's archive row and its delete, both prepared once, in the
// transaction the caller runs.
class TRawArchivieren {
public:
    explicit TRawArchivieren(TRawConnection &raw) : FRaw(raw)
    {
        const QByteArray spalten(kSpalten);
        FArchiv = raw.Prepare("insert into FIBUARCHIV (LFDNR, FIBUTRANSAM, FIBUTRANSVON, FEHLERTEXT, " + spalten +
                                  ") select gen_id(GEN_LFDNR, 1), current_timestamp, 'BEN', '', " + spalten +
                                  " from FIBU where LFDNR = cast(? as integer)",
                              nullptr);
        FLoeschen = raw.Prepare("delete from FIBU where LFDNR = cast(? as integer)", nullptr);
    }

    void Buchung(const QByteArray &key)
    {
        XSQLDA *in = FSchluessel.Binden(key);
        FRaw.Execute(FArchiv, in);
        FRaw.Execute(FLoeschen, in);
    }

    void Drop()
    {
        FRaw.Drop(FArchiv);
        FRaw.Drop(FLoeschen);
    }

private:
    TRawConnection &FRaw;
    TRawSchluessel FSchluessel;
    isc_stmt_handle FArchiv = 0;
    isc_stmt_handle FLoeschen = 0;
};

// A booking's mark before the target gets it (the procedure commits it on
// its own) and its receipt in the transaction that archives or stamps the
// booking, both prepared once, and the pairs' removal at the end: what a
// booking by booking hand-over writes so that a booking goes over once also
// across a crash.
class TRawMarke {
public:
    explicit TRawMarke(TRawConnection &raw) : FRaw(raw)
    {
        FMarke = raw.Prepare(
            "select ANZAHL from PRC_FIBUUEBERGABE(cast(? as varchar(12)), 1, 'E', '', '', 'A', 'BEN')", FOut.Area);
        XSQLVAR &out = FOut.Area->sqlvar[0];
        out.sqltype = SQL_LONG + 1;
        out.sqllen = sizeof(ISC_LONG);
        out.sqlscale = 0;
        out.sqldata = reinterpret_cast<char *>(&FAnzahl);
        out.sqlind = &FNull;
        FQuittung = raw.Prepare("insert into FIBUUEBERGABE (LFDNR, FIBULFDNR, LAUF, QUITTUNG) values (gen_id(GEN_LFDNR, "
                           "1), cast(? as integer), 1, 'J')",
                           nullptr);
    }

    void Setzen(const QByteArray &key)
    {
        FRaw.Execute(FMarke, FSchluessel.Binden(key));
        FRaw.Fetch(FMarke, FOut.Area);
        FRaw.Close(FMarke);
    }

    void Quittieren(const QByteArray &key) { FRaw.Execute(FQuittung, FSchluessel.Binden(key)); }

    // The marks with their receipts go, in the transaction the caller runs.
    void Aufraeumen()
    {
        FRaw.ExecImmediate("delete from FIBUUEBERGABE where QUITTUNG = 'N'");
        FRaw.ExecImmediate("delete from FIBUUEBERGABE where QUITTUNG = 'J'");
    }

    void Drop()
    {
        FRaw.Drop(FMarke);
        FRaw.Drop(FQuittung);
    }

private:
    TRawConnection &FRaw;
    TRawSchluessel FSchluessel;
    TRawDa FOut{1};
    short FNull = 0;
    ISC_LONG FAnzahl = 0;
    isc_stmt_handle FMarke = 0;
    isc_stmt_handle FQuittung = 0;
};

// The raw work: the keys, then per booking in a transaction of its own its
// mark, its archive row, its delete and its mark's receipt.
int RawRun(const QString &file, TRawSelect &select)
{
    std::vector<QByteArray> keys;
    select.Run("select LFDNR from FIBU order by LFDNR", {},
               {.OnRow = [&keys](const XSQLDA &row) { keys.push_back(QByteArray::number(IntColumn(row, 0))); }});
    TRawConnection raw(file);
    raw.Start();
    TRawArchivieren archivieren(raw);
    TRawMarke marke(raw);
    raw.Commit();
    for (const QByteArray &key : keys) {
        raw.Start();
        marke.Setzen(key);
        archivieren.Buchung(key);
        marke.Quittieren(key);
        raw.Commit();
    }
    raw.Start();
    marke.Aufraeumen();
    archivieren.Drop();
    marke.Drop();
    raw.Commit();
    return int(keys.size());
}

// A fetched column as a list shows it: numbers with their decimals, days as dd.MM.yyyy.
QString RawText(const XSQLVAR &v)
{
    if ((v.sqltype & 1) && *v.sqlind < 0)
        return {};
    switch (v.sqltype & ~1) {
    case SQL_TEXT:
    case SQL_VARYING:
        return RawColumnText(v);
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return RawDecimal(v).ToString(v.sqlscale < 0 ? 2 : 0, u',');
    case SQL_TIMESTAMP: {
        tm t{};
        isc_decode_timestamp(reinterpret_cast<ISC_TIMESTAMP *>(v.sqldata), &t);
        return QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday).toString(QStringLiteral("dd.MM.yyyy"));
    }
    default:
        return {};
    }
}

// The raw stamping: the keys, then per booking in a transaction of its own
// its mark, its stamp and its mark's removal.
int RawStempelRun(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    const std::vector<ISC_LONG> keys = raw.SelectKeys("select LFDNR from FIBU order by LFDNR");
    TRawMarke marke(raw);
    TRawDa in(1);
    isc_stmt_handle stempel = raw.Prepare("update FIBU set FIBUTRANSAM = current_timestamp, FIBUTRANSVON = 'BEN', "
                                          "FEHLERTEXT = '' where LFDNR = ?",
                                          nullptr);
    raw.DescribeBind(stempel, in.Area);
    ISC_LONG value = 0;
    short noNull = 0;
    in.Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&value);
    in.Area->sqlvar[0].sqlind = &noNull;
    raw.Commit();
    for (const ISC_LONG key : keys) {
        const QByteArray text = QByteArray::number(key);
        value = key;
        raw.Start();
        marke.Setzen(text);
        raw.Execute(stempel, in.Area);
        marke.Quittieren(text);
        raw.Commit();
    }
    raw.Start();
    marke.Aufraeumen();
    raw.Drop(stempel);
    marke.Drop();
    raw.Commit();
    return int(keys.size());
}

// What marking leaves behind: the bookings with their stamps, without the time.
void DigestStempel(TRawSelect &check, TBenchDigest &digest)
{
    check.Run("select BELEG, coalesce(FIBUTRANSVON, ''), coalesce(FEHLERTEXT, ''), "
              "case when FIBUTRANSAM is null then 'N' else 'J' end from FIBU order by BELEG",
              {}, {.Digest = &digest});
}

// The raw export file: every column of the booking object's statement
// quoted, then in one transaction each booking's archive row and its delete.
int RawDateiRun(const QString &file, TRawSelect &select, const TRawStatement &statement, const QString &datei)
{
    std::vector<QByteArray> keys;
    QSaveFile out(datei);
    if (!out.open(QIODevice::WriteOnly))
        throw std::runtime_error("the raw file cannot be made");
    select.Run(statement.Sql, statement.Values, {.OnRow = [&](const XSQLDA &row) {
                   QStringList felder;
                   for (int i = 0; i < row.sqld; ++i)
                       felder << Finance::FibuTextFeld(RawText(row.sqlvar[i]));
                   out.write(ToAnsi(felder.join(u';') + QStringLiteral(";\"EUR\"\r\n")));
                   keys.push_back(QByteArray::number(IntColumn(row, 0)));
               }});
    if (!out.commit())
        throw std::runtime_error("the raw file cannot be written");
    TRawConnection raw(file);
    raw.Start();
    TRawArchivieren archivieren(raw);
    for (const QByteArray &key : keys)
        archivieren.Buchung(key);
    archivieren.Drop();
    raw.Commit();
    return int(keys.size());
}

// What both sides leave behind: the archive rows without their record number and time.
void DigestArchiv(TRawSelect &check, TBenchDigest &digest)
{
    check.Run("select BELEG, BUCHUNGSTEXT, SOLLKTO, HABENKTO, NETTO, BRUTTO, FIBUTRANSVON, "
              "coalesce(FEHLERTEXT, ''), (select count(*) from FIBU) from FIBUARCHIV order by BELEG",
              {}, {.Digest = &digest});
}

// The wizard's two objects with the options it gives them, and a run on them.
struct TWizardLauf {
    TZNObjHandle<TFibu> Fibu = TFibu::GetObjHandle();
    TZNObjHandle<TFibuArchiv> Archiv = TFibuArchiv::GetObjHandle();
    Finance::TFibuExportLauf Lauf{*Fibu, *Archiv};

    TWizardLauf()
    {
        Finance::FibuObjektOptionen(*Fibu);
        Finance::FibuObjektOptionen(*Archiv);
    }
};

// ledrano.ini naming a program folder that holds a library file; the fake loads it.
void LedranoInstallation(const QString &folder)
{
    const QString prog = folder + QStringLiteral("/Ledrano/");
    QDir().mkpath(prog);
    IniWriteString(folder + QStringLiteral("/ledrano.ini"), QStringLiteral("LEDRANO"), QStringLiteral("ProgPfad"),
                   prog);
    const QString datei = prog + QStringLiteral("libWQRX80.so.8.0.0.0");
    QFile leer(datei);
    if (!leer.open(QIODevice::WriteOnly) || !QFile::link(datei, prog + QStringLiteral("WQRX80.so")))
        throw std::runtime_error("no Ledrano installation");
    Finance::SetLedranoIniFolder(folder);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("fibuexport_bench");
    const int bookings = IntArgument(argc, argv, 1, 10000);
    if (bookings < 1) {
        std::fprintf(stderr, "usage: fibuexport_bench [bookings [rounds]]\n");
        return 2;
    }
    return RunBench("fibuexport_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillBookings(file, bookings);
        std::unique_ptr<TdmBTKV> module = MakeModule();
        module->OpenDatabaseByPrgData();
        module->CheckExistsTables();
        TZNDBProvider &provider = module->ndpMain;
        PrgData().BenutzerKuerzel = QStringLiteral("BEN");
        CreateSetupStores(provider, QStringLiteral("BEN"));
        CreateCompanyObjects(provider);
        LedranoInstallation(dir.FilePath(QStringLiteral("etc")));
        TFakeLinkInstall fake;
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("fibuexport_bench: %d bookings\n", bookings);

        const auto run = [&] {
            // Every account exists; every booking is taken.
            fake->Calls.clear();
            QList<TFakeAnswer> &existiert = fake->Script[QStringLiteral("WQRX_ExistiertKonto")];
            existiert.clear();
            for (int i = 0; i < 2 * bookings; ++i)
                existiert << TFakeAnswer{1, {}, {}};
            TScriptedAnswerer answers;
            answers.Answer(mrOk, QStringLiteral("Der Export wurde erfolgreich durchgeführt."));
            TWizardLauf w;
            Finance::TFibuExportLauf &lauf = w.Lauf;
            Finance::TFibuAuswahl auswahl;
            if (!Finance::StartLedrano(lauf, auswahl, QStringLiteral("7"), QStringLiteral("3"), false)
                || lauf.Zaehler().Uebergeben != bookings)
                throw Exception(QStringLiteral("the run handed over %1").arg(lauf.Zaehler().Uebergeben));
        };
        const auto fresh = [&] { FillBookings(file, bookings); };
        TRawSelect select(file), check(file);
        bench.Compare("the hand-over in archive mode A (lock, library, archive row, delete; a transaction each):",
                      {{"raw select + prepared archive insert and delete per transaction",
                        [&](TBenchRun &r) {
                            if (RawRun(file, select) != bookings)
                                throw std::runtime_error("the raw path missed bookings");
                            if (r.Digest)
                                DigestArchiv(check, *r.Digest);
                        },
                        fresh},
                       {"Ledrano run through the fake library",
                        [&](TBenchRun &r) {
                            run();
                            if (r.Digest)
                                DigestArchiv(check, *r.Digest);
                        },
                        fresh, 2.0}});
        bench.Compare("the hand-over's frame in archive mode N (each booking locked, read again and stamped; a "
                      "transaction each):",
                      {{"raw select + prepared stamp update per transaction",
                        [&](TBenchRun &r) {
                            if (RawStempelRun(file) != bookings)
                                throw std::runtime_error("the raw path missed bookings");
                            if (r.Digest)
                                DigestStempel(check, *r.Digest);
                        },
                        fresh},
                       {"the run with a target that takes every booking",
                        [&](TBenchRun &r) {
                            TWizardLauf w;
                            Finance::TFibuExportLauf &lauf = w.Lauf;
                            Finance::TFibuAuswahl auswahl;
                            auswahl.ArchivArt = u'N';
                            lauf.Start(auswahl);
                            lauf.Uebergeben([](TCustomFibu &) { return QString(); });
                            lauf.Ende(false);
                            if (lauf.Zaehler().Uebergeben != bookings)
                                throw Exception(
                                    QStringLiteral("the run handed over %1").arg(lauf.Zaehler().Uebergeben));
                            if (r.Digest)
                                DigestStempel(check, *r.Digest);
                        },
                        fresh, 1.5}});
        const QString datei = dir.FilePath(QStringLiteral("fibu.csv"));
        TRawStatement statement;
        {
            TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
            fibu->InitFilter();
            fibu->Open();
            statement = RawStatementOf(*fibu);
        }
        bench.Compare("the export file in archive mode A (lines, file completed, archive rows and deletes; one "
                      "transaction):",
                      {{"raw: its statement + save file + prepared archive insert and delete",
                        [&](TBenchRun &r) {
                            if (RawDateiRun(file, select, statement, datei) != bookings)
                                throw std::runtime_error("the raw path missed bookings");
                            if (r.Digest)
                                DigestArchiv(check, *r.Digest);
                        },
                        fresh},
                       {"export-file run",
                        [&](TBenchRun &r) {
                            QFile::remove(datei); // the raw side's file: no question before the run
                            TScriptedAnswerer answers;
                            answers.Answer(mrOk, QStringLiteral("Der Export wurde erfolgreich durchgeführt."));
                            TWizardLauf w;
                            Finance::TFibuExportLauf &lauf = w.Lauf;
                            const Finance::TFibuTextDatei ziel{datei, QStringLiteral(";"), false};
                            if (!Finance::StartExportDatei(lauf, Finance::TFibuAuswahl(), ziel)
                                || lauf.Zaehler().Uebergeben != bookings)
                                throw Exception(
                                    QStringLiteral("the file run handed over %1").arg(lauf.Zaehler().Uebergeben));
                            if (r.Digest)
                                DigestArchiv(check, *r.Digest);
                        },
                        fresh, 2.0}});
        Finance::FreeWQRX();
        Finance::SetLedranoIniFolder(QString());
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
