#include "forms/xlsxworkbook.h"

#include "base/zipparts.h"

#include <QFile>
#include <QXmlStreamReader>
#include <utility>
#include <xlsxwriter.h>

namespace {

const QString XlsxWorkName = QStringLiteral("work.xlsx");

// The library writes each part to a temporary file first and does not see
// when the disk takes only part of it: the archive then holds a part cut
// short and the close still reports success. Every XML part must read to
// its end.
bool PartsWhole(const QString &fileName, QString &error)
{
    const TZipParts zip(fileName);
    if (!zip.IsOpen()) {
        error = zip.Error();
        return false;
    }
    for (const QString &name : zip.Names()) {
        if (!name.endsWith(QLatin1String(".xml")) && !name.endsWith(QLatin1String(".rels")))
            continue;
        QByteArray bytes;
        QString reason;
        if (zip.Read(name, bytes, reason)) {
            QXmlStreamReader xml(bytes);
            while (!xml.atEnd())
                xml.readNext();
            if (!xml.hasError())
                continue;
            reason = xml.errorString();
        }
        error = QStringLiteral("Die Arbeitsmappe wurde nicht vollständig geschrieben (Teil \"%1\": %2). "
                               "Ist der Datenträger voll?")
                    .arg(name, reason);
        return false;
    }
    return true;
}

} // namespace

TXlsxWorkbook::TXlsxWorkbook()
{
    if (!FWork.isValid()) {
        FError = FWork.errorString();
        return;
    }
    // The library's temporary files go to the private folder as well.
    FWorkPath = QFile::encodeName(FWork.path());
    lxw_workbook_options options{};
    options.tmpdir = FWorkPath.data();
    FBook = workbook_new_opt(QFile::encodeName(FWork.filePath(XlsxWorkName)).constData(), &options);
    if (!FBook)
        FError = QStringLiteral("Arbeitsmappe nicht angelegt");
}

TXlsxWorkbook::~TXlsxWorkbook()
{
    if (FBook)
        lxw_workbook_free(FBook);
}

bool TXlsxWorkbook::Close(QByteArray &bytes, QString &error)
{
    const lxw_error closed = workbook_close(std::exchange(FBook, nullptr));
    if (closed != LXW_NO_ERROR) {
        error = QString::fromUtf8(lxw_strerror(closed));
        return false;
    }
    if (!PartsWhole(FWork.filePath(XlsxWorkName), error))
        return false;
    QFile written(FWork.filePath(XlsxWorkName));
    if (!written.open(QIODevice::ReadOnly)) {
        error = written.errorString();
        return false;
    }
    bytes = written.readAll();
    return true;
}
