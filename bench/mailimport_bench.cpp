// mailimport_bench [mails [rounds]]: the mail product's 20,000 mails (half of
// them RTF, each linked to an address and answering the mail before it)
// carried over by the import tool's mail import - the Paradox table read,
// folders resolved, bodies converted, rows and links written, the second
// pass's links set - next to the floor: the same converted rows, links and
// second-pass updates written through the bare client library with
// prepared statements, plus the bare RTF-to-HTML and HTML-to-text
// conversions of the same bodies. Both sides start from the same company
// file; the rows they leave are compared. Goal: within 2 times the floor.

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "db/fbforcedwrites.h"
#include "db/znconnectionset.h"
#include "importtool/mailimport/mailimport.h"
#include "importtool/textconvert/htmlplaintext.h"
#include "importtool/textconvert/zdrtftohtml.h"
#include "importtool/mailfixture.h"
#include "schema/boundstatement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Ties three places together: mail i names address 1 + i % 100 in the source table, BuildTemplate
// creates those NR values, and ReadReference works out the ADRESSEN key from the same remainder.
// Mail 250, counted from 0, names NR 51, which is LFDNR 100051.
constexpr int kAddresses = 100;

// Depends on i alone, so ReadReference can build the body of a mail again and the floor converts
// the same text the source table was given. Umlauts are RTF hex escapes, which keeps the string
// plain ASCII.
QString Rtf(int i)
{
    return QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Sehr geehrte Damen und Herren,\\par anbei unser "
                          "\\b Angebot %1\\b0  f\\'fcr Sie.\\par Mit freundlichen Gr\\'fc\\'dfen\\par Brelvik\\par}")
        .arg(i);
}

// The mail product's folders: one user, one inbox table of mails.
void Import(const QString &file, const QString &data, const QString &mail, const QString &log, bool withoutMails = false);

// ReadReference repeats two rules set here: even positions are RTF, and the address is 1 + i %
// kAddresses. Changing either one here means changing it there.
void WriteSource(const QString &data, const QString &mail, int mails)
{
    WritePdxTable(data, QStringLiteral("AM-Benutzer.DB"), UserTable({{"ABC", 1, "Anna", "", "", "N", "", 1}}));
    std::vector<TMailRow> rows;
    rows.reserve(size_t(mails));
    for (int i = 0; i < mails; ++i) {
        TMailRow row;
        row.LfdNr = i + 1;
        row.Ordner = i % 4 ? QStringLiteral("Posteingang\\Kunden") : QStringLiteral("Posteingang");
        // Padding to six digits makes the subject sort as text in mail order: "Mail 000009" comes
        // before "Mail 000010". Fingerprint orders by it.
        row.Betreff = QStringLiteral("Mail %1").arg(i + 1, 6, 10, QLatin1Char('0'));
        row.An = QStringLiteral("Vertrieb <Vertrieb@Firma.DE>; info@kunde%1.de").arg(i % kAddresses);
        row.Format = i % 2 ? QStringLiteral("TXT") : QStringLiteral("RTF");
        row.Text = i % 2 ? QStringLiteral("Guten Tag,\r\ndie Lieferung %1 ist unterwegs.\r\nGruß").arg(i) : Rtf(i);
        row.AdressNr = QString::number(1 + i % kAddresses);
        row.GesendetAm = QStringLiteral("24.11.2006 10:00:00");
        // LfdNr counts from 1, so i is the number of the mail before this one: position 5 has
        // LfdNr 6 and answers 5. The first mail gets 0 and answers none.
        row.Antwort = i;
        rows.push_back(row);
    }
    WritePdxTable(mail, QStringLiteral("MailEingang.DB"), MailTable(rows));
}

// The company with the mail product's tables and the addresses the mails
// name; the user and his folders are imported already, so both sides write
// the mails alone.
void BuildTemplate(const TBenchFolder &dir, const QString &file, const QString &data, const QString &mail, const QString &log)
{
    // QFile::rename at the end does not replace an existing file, so a leftover one goes first.
    QFile::remove(file);
    const QString built = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
    std::unique_ptr<TdmBTKV> module = BuildCompany();
    CreateMissingMailTables(module->ndpMain);
    for (int i = 1; i <= kAddresses; ++i)
        ExecBound(module->ndpMain, QStringLiteral("INSERT INTO ADRESSEN (LFDNR, ART, NR) VALUES (:L, 'K', :N)"),
                  {{"L", 100000 + i}, {"N", QString::number(i)}});
    // The module lets go of the database before the import attaches to the same file and before
    // the file is renamed.
    module->CloseDatabase();
    module.reset();
    SetForcedWrites(built, QStringLiteral("SYSDBA"), false);
    Import(built, data, mail, log, true);
    QFile::rename(built, file);
}

// Shared by the template build, the reference and the measured side, so they run with the same
// settings and differ only in withoutMails. The importer object is created anew per call and keeps
// no state for the next round.
void Import(const QString &file, const QString &data, const QString &mail, const QString &log, bool withoutMails)
{
    TdmMailImport import;
    import.IgnoreMails = withoutMails;
    import.LogfileName = log;
    import.PdxConnectionProp.BeginUpdate();
    import.PdxConnectionProp.SetDataDir(data);
    import.PdxConnectionProp.SetMailDir(mail);
    import.PdxConnectionProp.EndUpdate();
    import.FbdConnectionProp.BeginUpdate();
    import.FbdConnectionProp.DatabaseName = file;
    import.FbdConnectionProp.Username = QStringLiteral("SYSDBA");
    import.FbdConnectionProp.ForcedWrites = 1;
    import.FbdConnectionProp.EndUpdate();
    import.RunImport();
}

// The provider comes back already open. Callers close it when they are done, because the next
// round deletes the database file and copies a new one into its place.
std::unique_ptr<TZNConnectionSet> Attach(const QString &file)
{
    auto set = std::make_unique<TZNConnectionSet>();
    TZNConnectionLogin login;
    login.Database = file;
    set->Configure(login);
    set->Activate(QStringLiteral("IBObjects"));
    set->Provider().Open();
    return set;
}

// What a side left: the mails with their bodies and whether they answer one, and the link rows.
void Fingerprint(const QString &file, TBenchDigest &digest)
{
    const std::unique_ptr<TZNConnectionSet> connection = Attach(file);
    TZNConnectionSet &set = *connection;
    // LFDNR is left out because the floor numbers its mails from 50000000 and the import numbers
    // them its own way. For the same reason LFDNRANTWORT counts only as set or not set.
    TBoundStatement rows(set.Provider(), QStringLiteral(
        "SELECT BETREFF, FORMAT, TEXT, TEXTALTERN, AN, SORTAN, ORDNERLFDNR, GESENDETAM, "
        "CASE WHEN LFDNRANTWORT IS NULL THEN 0 ELSE 1 END FROM EMAILS ORDER BY BETREFF"));
    for (const QList<QVariant> &row : rows.Rows()) {
        for (const QVariant &value : row)
            digest.Add(value);
        digest.EndRow();
    }
    // Links are compared by their number alone. The floor writes one per mail, so 20000 mails give
    // 20000.
    digest.AddNumber(SelectValue(set.Provider(), QStringLiteral("SELECT COUNT(*) FROM EMAILSZUORD WHERE ZIELTYP = 10 AND MASTER = 1")).toInt());
    set.Provider().Close();
}

// One mail row as the import wrote it: its columns and values, LFDNR and the second pass's column left out.
struct TRawMail {
    // Runs parallel to Values: the value at an index belongs to the column at that index. Null
    // columns appear in neither.
    QStringList Columns;
    std::vector<QByteArray> Values;
    QByteArray Rtf; // the RTF body the floor converts; empty for a plain one
    int Address = 0;
    int Answers = 0; // the mail (by position) it answers, 0 none
};

// Runs the real import once, outside the comparison, and reads its rows back, so that the floor
// can write finished values and has just the RTF bodies left to convert. The file must be a copy
// of the template without mails, or the count check at the end fails.
std::vector<TRawMail> ReadReference(const QString &file, const QString &data, const QString &mail, const QString &log, int mails)
{
    Import(file, data, mail, log);
    const std::unique_ptr<TZNConnectionSet> connection = Attach(file);
    TZNConnectionSet &set = *connection;
    // Row i is taken to be mail i of the source, which holds as long as the import hands out
    // rising LFDNR in source order. The body, the address and the answered mail below are all
    // derived from that position.
    auto query = set.Provider().GetZNDBQuery(QStringLiteral("SELECT * FROM EMAILS ORDER BY LFDNR"));
    TDataSet &ds = query->Dataset();
    ds.Open();
    std::vector<TRawMail> result;
    int i = 0;
    for (ds.First(); !ds.Eof(); ds.Next(), ++i) {
        TRawMail raw;
        for (int c = 0; c < ds.FieldCount(); ++c) {
            const TField &field = ds.Fields()[c];
            const QString name = field.FieldName();
            // LFDNR is replaced by the floor's own number, LFDNRANTWORT follows in its second
            // pass, and a null column is simply not named in the insert.
            if (name == QLatin1String("LFDNR") || name == QLatin1String("LFDNRANTWORT") || field.IsNull())
                continue;
            if (i % 2 == 0 && (name == QLatin1String("TEXT") || name == QLatin1String("TEXTALTERN")))
                continue; // the floor converts these itself
            raw.Columns << name;
            raw.Values.push_back(field.DataType() == TFieldType::ftTimeStamp
                                     ? field.AsDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1()
                                     : ToAnsi(field.AsString()));
        }
        if (i % 2 == 0)
            raw.Rtf = ToAnsi(Rtf(i));
        raw.Address = 100000 + 1 + i % kAddresses;
        raw.Answers = i;
        result.push_back(std::move(raw));
    }
    ds.Close();
    set.Provider().Close();
    // With another number of rows the floor would do a different amount of work, so the comparison
    // would mean nothing.
    if (int(result.size()) != mails)
        throw std::runtime_error("the reference run wrote another number of mails");
    return result;
}

// The floor: conversions and the same rows through the bare client library.
void RawImport(const QString &file, const std::vector<TRawMail> &mails)
{
    TRawConnection raw(file);
    raw.Start();
    // One prepared insert per distinct column list. As null columns are left out, mails may differ
    // in their lists; those with the same list share a statement.
    std::map<QString, isc_stmt_handle> inserts;
    TRawDa in(80);
    // One indicator serves all parameters, since null values are not bound at all.
    short noNull = 0;
    std::vector<QByteArray> values;
    // Points the shared descriptor at the caller's byte arrays without copying them, so they must
    // stay alive and unchanged until Execute returns. The length field is a short, so a value may
    // have at most 32767 bytes.
    const auto bind = [&](const std::vector<const QByteArray *> &list) {
        in.Area->sqld = short(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            XSQLVAR &v = in.Area->sqlvar[i];
            v.sqltype = SQL_TEXT + 1;
            v.sqllen = short(list[i]->size());
            v.sqldata = const_cast<char *>(list[i]->constData());
            v.sqlind = &noNull;
        }
    };
    isc_stmt_handle link = raw.Prepare("insert into EMAILSZUORD (LFDNR, EMAILSLFDNR, ZIELLFDNR, ZIELTYP, MASTER) "
                                       "values (gen_id(GEN_LFDNR, 1), cast(? as integer), cast(? as integer), 10, 1)",
                                       nullptr);
    isc_stmt_handle answer = raw.Prepare("update EMAILS set LFDNRANTWORT = cast(? as integer) where LFDNR = cast(? as integer)", nullptr);
    const int base = 50000000;
    for (size_t m = 0; m < mails.size(); ++m) {
        const TRawMail &mail = mails[m];
        QStringList columns = mail.Columns;
        std::vector<const QByteArray *> list;
        const QByteArray lfdnr = QByteArray::number(base + int(m));
        // Parameters go in the order LFDNR, stored values, converted bodies. The column list and
        // the placeholders below have to keep the same order.
        list.push_back(&lfdnr);
        for (const QByteArray &value : mail.Values)
            list.push_back(&value);
        // Declared outside the if because bind keeps pointers into them until the insert has run.
        QByteArray html, plain;
        if (!mail.Rtf.isEmpty()) {
            html = Rtf2HtmlText(mail.Rtf);
            // The plain text is taken from the finished HTML, not from the RTF, so an RTF mail
            // costs two conversions.
            plain = ToAnsi(HtmlToPlainText(FromAnsi(html)));
            columns << QStringLiteral("TEXT") << QStringLiteral("TEXTALTERN");
            list.push_back(&html);
            list.push_back(&plain);
        }
        const QString key = columns.join(QLatin1Char(','));
        auto found = inserts.find(key);
        if (found == inserts.end()) {
            QStringList params{QStringLiteral("cast(? as integer)")};
            for (int c = 0; c < columns.size(); ++c)
                params << QStringLiteral("cast(? as varchar(32000))");
            const QByteArray sql = QStringLiteral("insert into EMAILS (LFDNR, %1) values (%2)").arg(key, params.join(QLatin1Char(','))).toLatin1();
            found = inserts.emplace(key, raw.Prepare(sql, nullptr)).first;
        }
        bind(list);
        raw.Execute(found->second, in.Area);
        const QByteArray address = QByteArray::number(mail.Address);
        bind({&lfdnr, &address});
        raw.Execute(link, in.Area);
    }
    // Starts once all mails are in, as the importer sets these links in a second pass too.
    for (size_t m = 0; m < mails.size(); ++m) {
        if (!mails[m].Answers)
            continue;
        // Ids follow from positions, so no query is needed to find the answered mail. Answers
        // counts from 1 and the ids from base + 0, hence the - 1: for m = 5, mail 50000005 answers
        // 50000004.
        const QByteArray target = QByteArray::number(base + mails[m].Answers - 1), lfdnr = QByteArray::number(base + int(m));
        bind({&target, &lfdnr});
        raw.Execute(answer, in.Area);
    }
    for (auto &[key, statement] : inserts)
        raw.Drop(statement);
    raw.Drop(link);
    raw.Drop(answer);
    raw.Commit();
}

} // namespace

// The steps build on each other: the source tables feed the template, a copy of the template takes
// the reference import, and the rows read from it feed the floor. All of this is done before the
// comparison starts.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("mailimport_bench");
    return RunBench("mailimport_bench", [&] {
        const int mails = IntArgument(argc, argv, 1, 20000);
        TBench bench(IntArgument(argc, argv, 2, 3));
        TBenchFolder dir;
        const QString data = dir.FilePath(QStringLiteral("daten")), mail = dir.FilePath(QStringLiteral("mail"));
        const QString templateFile = dir.FilePath(QStringLiteral("vorlage.fdb")), work = dir.FilePath(QStringLiteral("firma.fdb"));
        const QString log = dir.FilePath(QStringLiteral("Log.txt"));
        WriteSource(data, mail, mails);
        BuildTemplate(dir, templateFile, data, mail, log);
        QFile::copy(templateFile, work);
        const std::vector<TRawMail> reference = ReadReference(work, data, mail, log, mails);
        // Both sides get this as their preparation, so that they start from the template without
        // mails. QFile::copy does not overwrite an existing file, hence the remove.
        const auto fresh = [&] {
            QFile::remove(work);
            QFile::copy(templateFile, work);
        };
        bench.Compare(std::to_string(mails) + " mails, half RTF, linked to addresses and to each other",
                      {{"bare inserts and conversions",
                        [&](TBenchRun &run) {
                            RawImport(work, reference);
                            if (run.Digest)
                                Fingerprint(work, *run.Digest);
                        },
                        fresh},
                       {"TdmMailImport.RunImport",
                        [&](TBenchRun &run) {
                            Import(work, data, mail, log);
                            if (run.Digest)
                                Fingerprint(work, *run.Digest);
                        },
                        fresh, 2.0}});
        return bench.ExitCode();
    });
}
