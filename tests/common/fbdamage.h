#pragma once
// Damage to a database file as a torn write leaves it, for the tests of the
// check and its correction: the slot of a record on the data page that holds
// `marker` is pointed past the page's end. The engine's check finds it as an
// error on a data page; its mend can correct it (dropping what the page
// held). The file must be closed; false when the marker's page is no data
// page or holds fewer than four records.

#include <QFile>
#include <QtEndian>

inline bool DamageRecordSlot(const QString &database, const QByteArray &marker)
{
    QFile file(database);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray bytes = file.readAll();
    const qsizetype pageSize = qFromLittleEndian<quint16>(bytes.constData() + 16);
    const qsizetype row = bytes.indexOf(marker);
    if (pageSize < 1024 || row < 0)
        return false;
    const qsizetype page = row / pageSize * pageSize;
    // A data page (type 5): its record count at 22, its slots (offset,
    // length) after its 24-byte head.
    if (bytes.at(page) != 5 || qFromLittleEndian<quint16>(bytes.constData() + page + 22) < 4)
        return false;
    char offset[2];
    qToLittleEndian<quint16>(quint16(pageSize + 100), offset);
    return file.seek(page + 24 + 4 * 3) && file.write(offset, 2) == 2;
}
