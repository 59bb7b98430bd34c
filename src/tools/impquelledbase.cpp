// The dBase reader of the master-data import, on shapelib. The header must
// promise no more records than the file holds, so a table cut off midway
// is refused before a row is taken; deleted records are left out.

#include "tools/impquelle.h"

#include "base/bcd.h"
#include "base/codepage.h"

#include <QDate>
#include <QFileInfo>
#include <memory>
#include <shapefil.h>

namespace {

struct TDbfClose {
    void operator()(DBFInfo *handle) const { DBFClose(handle); }
};
using TDbfHandle = std::unique_ptr<DBFInfo, TDbfClose>;

QVariant DbfValue(DBFHandle dbf, int record, int field, DBFFieldType type)
{
    if (DBFIsAttributeNULL(dbf, record, field))
        return QVariant();
    const QByteArray raw = QByteArray(DBFReadStringAttribute(dbf, record, field)).trimmed();
    switch (type) {
    case FTInteger:
    case FTDouble: {
        TBcd value;
        if (!TBcd::TryParse(QString::fromLatin1(raw), value))
            throw EImpQuelle(QStringLiteral("Satz %1: \"%2\" ist keine Zahl.").arg(record + 1).arg(QLatin1String(raw)));
        return QVariant::fromValue(value);
    }
    case FTDate:
        return QDate::fromString(QString::fromLatin1(raw), QStringLiteral("yyyyMMdd"));
    case FTLogical:
        return raw == "T" || raw == "t" || raw == "Y" || raw == "y" || raw == "J" || raw == "j";
    default:
        return FromAnsi(QByteArray(DBFReadStringAttribute(dbf, record, field)));
    }
}

} // namespace

TImpQuelle LeseDBaseQuelle(const QString &datei)
{
    TDbfHandle dbf(DBFOpen(QFile::encodeName(datei).constData(), "rb"));
    if (!dbf)
        throw EImpQuelle(QStringLiteral("Der Kopf der dBase-Datei ist ungültig."));
    const qint64 needed = qint64(dbf->nHeaderLength) + qint64(dbf->nRecords) * dbf->nRecordLength;
    if (QFileInfo(datei).size() < needed)
        throw EImpQuelle(QStringLiteral("Die dBase-Datei ist kürzer, als ihr Kopf angibt (%1 Sätze).")
                             .arg(dbf->nRecords));
    TImpQuelle quelle;
    const int fields = DBFGetFieldCount(dbf.get());
    QList<DBFFieldType> types;
    for (int i = 0; i < fields; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        types << DBFGetFieldInfo(dbf.get(), i, name, nullptr, nullptr);
        quelle.Spalten << FromAnsi(QByteArray(name)).trimmed();
    }
    for (int record = 0; record < DBFGetRecordCount(dbf.get()); ++record) {
        if (DBFIsRecordDeleted(dbf.get(), record))
            continue;
        QVariantList row;
        for (int i = 0; i < fields; ++i)
            row << DbfValue(dbf.get(), record, i, types.at(i));
        quelle.Zeilen << row;
    }
    return quelle;
}
