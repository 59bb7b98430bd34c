/*
 * Gives the statistics window tests their setup stores, captures print previews and reads printed
 * or exported results back as text. Pages kept by a TVorschauFaenger can go to PdfText, which
 * writes a PDF and runs pdftotext on it; XlsxZeilen has unzip extract two parts of the workbook
 * and picks out the cells by pattern. Without these two programs the results are empty.
 */
#include "fenstertest.h"

#include "printing/llexport.h"
#include "schema/setupstores.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

TStatistikFensterDatabase::TStatistikFensterDatabase()
{
    CreateSetupStores(Data.Provider(), QStringLiteral("TST"));
}

TStatistikFensterDatabase::~TStatistikFensterDatabase()
{
    // This runs before the base class is destroyed, so the stores go while the database they were
    // created on still exists.
    FreeSetupStores();
}

namespace {

TLLEngineHooks VorschauHooks(TLLPages &seiten, int result)
{
    TLLEngineHooks hooks = LLEngineHooks();
    hooks.Preview = [&seiten, result](const TLLPreviewRequest &request) {
        if (result == 0)
            seiten = *request.Pages;
        return result;
    };
    return hooks;
}

} // namespace

// The hook holds a reference to Seiten. Seiten is declared before FGuard, so it exists first and
// outlives the guard.
TVorschauFaenger::TVorschauFaenger(int result) : FGuard(VorschauHooks(Seiten, result)) {}

QString PdfText(const TLLPages &pages)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    QFile file(pdf);
    if (!file.open(QIODevice::WriteOnly) || !WriteLLPdf(file, pages, QStringLiteral("Chart")))
        return QString();
    // pdftotext opens the file by name, so the buffered bytes must be on disk first.
    file.close();
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

namespace {

QByteArray ZipPart(const QString &zip, const QString &part)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, part});
    unzip.waitForFinished(60000);
    return unzip.readAllStandardOutput();
}

} // namespace

QStringList XlsxZeilen(const QString &file)
{
    QStringList strings;
    static const QRegularExpression text(QStringLiteral("<t(?: [^>]*)?>([^<]*)</t>"));
    for (const auto &m : text.globalMatch(QString::fromUtf8(ZipPart(file, QStringLiteral("xl/sharedStrings.xml")))))
        strings << m.captured(1);
    static const QRegularExpression cell(
        QStringLiteral("<c r=\"[A-Z]+([0-9]+)\"(?: s=\"[0-9]+\")?(?: t=\"(s)\")?><v>([^<]*)</v></c>"));
    std::map<int, QStringList> rows;
    const QString sheet = QString::fromUtf8(ZipPart(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    // A cell with t="s" holds an index into the shared strings, the others the value itself.
    for (const auto &m : cell.globalMatch(sheet))
        rows[m.captured(1).toInt()] << (m.captured(2).isEmpty() ? m.captured(3) : strings.value(m.captured(3).toInt()));
    QStringList out;
    for (const auto &[row, cells] : rows)
        out << cells.join(u'|');
    return out;
}
