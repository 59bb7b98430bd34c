#pragma once
// TZipWriter: a zip archive of stored (uncompressed) entries, enough for the
// small office documents the exports write (.docx). Entries are added in
// memory and the archive's bytes are taken at the end.

#include <QByteArray>
#include <QString>
#include <vector>

class TZipWriter {
public:
    void Add(const QString &name, const QByteArray &data);
    QByteArray Bytes() const;

private:
    struct TEntry {
        QByteArray Name;
        QByteArray Data;
        quint32 Crc = 0;
    };
    std::vector<TEntry> FEntries;
};
