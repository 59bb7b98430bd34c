/*
 * Turns one in-memory description of sheets, rows and cell variants into real workbook files, so
 * that tests can read them back. The .xlsx writer calls libxlsxwriter in-process and picks each
 * cell's type from the variant's own type. The .xls writer turns the same data into JSON and
 * passes it to a python3 child process, which writes the file with xlwt. Both check their results
 * with fatal gtest assertions; these only return from the writer, so the calling test runs on
 * after a failure.
 */
#include "excelfixture.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

void WriteXlsxFixture(const QString &file, const QList<TExcelBlatt> &blaetter)
{
    lxw_workbook *workbook = workbook_new(QFile::encodeName(file).constData());
    ASSERT_TRUE(workbook);
    lxw_format *datum = workbook_add_format(workbook);
    format_set_num_format(datum, "dd.mm.yyyy");
    for (const TExcelBlatt &blatt : blaetter) {
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, blatt.Name.toUtf8().constData());
        for (int r = 0; r < blatt.Zeilen.size(); ++r)
            for (int c = 0; c < blatt.Zeilen.at(r).size(); ++c) {
                // The stored type decides the cell, not the look of the value: 901.0 becomes a
                // number, while the string "902" stays text.
                const QVariant &value = blatt.Zeilen.at(r).at(c);
                const auto row = lxw_row_t(r);
                const auto col = lxw_col_t(c);
                if (value.metaType().id() == QMetaType::QDate) {
                    const QDate date = value.toDate();
                    // Excel keeps a date as a plain number, so the cell needs the date format as
                    // well; without it the serial number would show.
                    lxw_datetime when = {date.year(), date.month(), date.day(), 0, 0, 0};
                    worksheet_write_datetime(sheet, row, col, &when, datum);
                } else if (value.metaType().id() == QMetaType::Bool) {
                    worksheet_write_boolean(sheet, row, col, value.toBool(), nullptr);
                } else if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Int) {
                    worksheet_write_number(sheet, row, col, value.toDouble(), nullptr);
                } else if (!value.isNull()) {
                    // Reached by whatever no branch above took, mostly texts. A null variant
                    // writes nothing, which leaves the cell empty.
                    worksheet_write_string(sheet, row, col, value.toString().toUtf8().constData(), nullptr);
                }
            }
    }
    // Closing is what writes the file and frees the workbook, so write errors such as a bad path
    // surface here.
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
}

namespace {

// JSON has no date type, so a date travels as an object such as {"datum": "2025-03-04"}, which the
// script tells from other values by its being a dict. A null variant becomes JSON null and the
// script skips the cell.
QJsonValue Json(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return QJsonObject{{QStringLiteral("datum"), value.toDate().toString(Qt::ISODate)}};
    return QJsonValue::fromVariant(value);
}

} // namespace

void WriteXlsFixture(const QString &file, const QList<TExcelBlatt> &blaetter)
{
    QJsonArray sheets;
    for (const TExcelBlatt &blatt : blaetter) {
        QJsonArray rows;
        for (const QVariantList &zeile : blatt.Zeilen) {
            QJsonArray row;
            for (const QVariant &value : zeile)
                row << Json(value);
            rows << row;
        }
        sheets << QJsonObject{{QStringLiteral("name"), blatt.Name}, {QStringLiteral("rows"), rows}};
    }
    QProcess python;
    python.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                    : QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import datetime, json, sys, xlwt\n"
                                 "book = xlwt.Workbook(encoding='utf-8')\n"
                                 "datum = xlwt.easyxf(num_format_str='DD.MM.YYYY')\n"
                                 "for sheet in json.loads(sys.argv[2]):\n"
                                 "    ws = book.add_sheet(sheet['name'])\n"
                                 "    for r, row in enumerate(sheet['rows']):\n"
                                 "        for c, v in enumerate(row):\n"
                                 "            if isinstance(v, dict):\n"
                                 "                ws.write(r, c, datetime.date.fromisoformat(v['datum']), datum)\n"
                                 "            elif v is not None:\n"
                                 "                ws.write(r, c, v)\n"
                                 "book.save(sys.argv[1])\n"),
                  file, QString::fromUtf8(QJsonDocument(sheets).toJson(QJsonDocument::Compact))});
    // False after 60 seconds, and also when python3 could not be started.
    ASSERT_TRUE(python.waitForFinished(60000));
    // An exception in the script, for example a missing xlwt, ends python with a nonzero code; its
    // traceback on stderr then becomes the test's message.
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}
