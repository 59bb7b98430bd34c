#include "forms/xlsxworkbook.h"

#include <QFile>
#include <utility>
#include <xlsxwriter.h>

namespace {

const QString XlsxWorkName = QStringLiteral("work.xlsx");

} // namespace

TXlsxWorkbook::TXlsxWorkbook()
{
    if (!FWork.isValid()) {
        FError = FWork.errorString();
        return;
    }
    FBook = workbook_new(QFile::encodeName(FWork.filePath(XlsxWorkName)).constData());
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
    QFile written(FWork.filePath(XlsxWorkName));
    if (!written.open(QIODevice::ReadOnly)) {
        error = written.errorString();
        return false;
    }
    bytes = written.readAll();
    return true;
}
