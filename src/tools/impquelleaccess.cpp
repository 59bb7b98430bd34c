// The Access reader of the master-data import, on mdbtools' library: a
// user table of an .mdb or .accdb database (system tables are not
// offered), its columns by their names. Texts and memos come as mdbtools
// decodes them; numbers, currency and dates are taken from the row's own
// bytes, so that no C locale formats them on the way: whole numbers and
// currency (four decimals) exactly, floating numbers at their significant
// digits, dates as QDate or QDateTime. OLE objects carry no text and stay
// empty.

#include "tools/impquelle.h"

#include "base/bcd.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <memory>
#include <mdbtools.h>
#include <vector>

namespace {

// A memo longer than this is cut by mdbtools; master data holds no such texts.
constexpr size_t kBindSize = 65536;

class TMdb {
public:
    explicit TMdb(const QString &datei)
    {
        // An absolute name, so mdbtools never looks for it along MDBPATH.
        FMdb.reset(mdb_open(QFile::encodeName(QFileInfo(datei).absoluteFilePath()).constData(), MDB_NOFLAGS));
        if (!FMdb)
            throw EImpQuelle(QStringLiteral("Die Datei ist keine Access-Datenbank."));
        mdb_set_bind_size(FMdb.get(), kBindSize);
        if (!mdb_read_catalog(FMdb.get(), MDB_TABLE))
            throw EImpQuelle(QStringLiteral("Der Katalog der Access-Datenbank kann nicht gelesen werden."));
        for (unsigned int i = 0; i < FMdb->num_catalog; ++i) {
            auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(FMdb->catalog, i));
            if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
                FTabellen << entry;
        }
    }
    QStringList Tabellen() const
    {
        QStringList names;
        for (const MdbCatalogEntry *entry : FTabellen)
            names << QString::fromUtf8(entry->object_name);
        return names;
    }

    TImpQuelle Lesen(int index) const
    {
        MdbTableDef *table = mdb_read_table(FTabellen.at(index));
        if (!table)
            throw EImpQuelle(QStringLiteral("Die Tabelle kann nicht gelesen werden."));
        std::unique_ptr<MdbTableDef, void (*)(MdbTableDef *)> guard(table, mdb_free_tabledef);
        if (!mdb_read_columns(table))
            throw EImpQuelle(QStringLiteral("Die Spalten der Tabelle können nicht gelesen werden."));
        TImpQuelle quelle;
        std::vector<std::vector<char>> buffers(table->num_cols, std::vector<char>(kBindSize + 1));
        std::vector<int> lengths(table->num_cols);
        for (unsigned int i = 0; i < table->num_cols; ++i) {
            quelle.Spalten << QString::fromUtf8(Column(table, i)->name);
            mdb_bind_column(table, int(i) + 1, buffers[i].data(), &lengths[i]);
        }
        mdb_rewind_table(table);
        while (mdb_fetch_row(table)) {
            QVariantList row;
            for (unsigned int i = 0; i < table->num_cols; ++i)
                row << Value(Column(table, i), buffers[i].data());
            quelle.Zeilen << row;
        }
        return quelle;
    }

private:
    // The value's bytes in the row as mdbtools left it in the page buffer (little-endian, as the file).
    template <typename T>
    T RawOf(const MdbColumn *col) const
    {
        T value;
        std::memcpy(&value, FMdb->pg_buf + col->cur_value_start, sizeof(T));
        return value;
    }

    static const MdbColumn *Column(const MdbTableDef *table, unsigned int i)
    {
        return static_cast<const MdbColumn *>(g_ptr_array_index(table->columns, i));
    }

    QVariant Value(const MdbColumn *col, const char *bound) const
    {
        if (col->col_type == MDB_BOOL)
            return qstrcmp(bound, "1") == 0;
        if (col->cur_value_len == 0)
            return QVariant();
        const int len = col->cur_value_len;
        switch (col->col_type) {
        case MDB_BYTE:
            return QVariant::fromValue(TBcd(qint64(RawOf<quint8>(col))));
        case MDB_INT:
            return len == 2 ? QVariant::fromValue(TBcd(qint64(RawOf<qint16>(col)))) : QVariant();
        case MDB_LONGINT:
            return len == 4 ? QVariant::fromValue(TBcd(qint64(RawOf<qint32>(col)))) : QVariant();
        case MDB_MONEY:
            return len == 8 ? QVariant::fromValue(TBcd::FromScaled(RawOf<qint64>(col), 4)) : QVariant();
        case MDB_FLOAT:
            return len == 4 ? ImpZahl(RawOf<float>(col), 7) : QVariant();
        case MDB_DOUBLE:
            return len == 8 ? ImpZahl(RawOf<double>(col)) : QVariant();
        case MDB_DATETIME:
            return len == 8 ? ImpTageDatum(RawOf<double>(col)) : QVariant();
        case MDB_NUMERIC: {
            TBcd value;
            return TBcd::TryParse(QString::fromLatin1(bound), value) ? QVariant::fromValue(value) : QVariant();
        }
        case MDB_OLE:
        case MDB_BINARY:
            return QVariant();
        default:
            return QString::fromUtf8(bound);
        }
    }

    std::unique_ptr<MdbHandle, void (*)(MdbHandle *)> FMdb{nullptr, mdb_close};
    QList<MdbCatalogEntry *> FTabellen;
};

} // namespace

TImpQuelle LeseAccessQuelle(const QString &datei, const QString &tabelle)
{
    const TMdb mdb(datei);
    return mdb.Lesen(ImpTabellenIndex(mdb.Tabellen(), tabelle, QStringLiteral("keine Tabelle")));
}

QStringList AccessTabellen(const QString &datei)
{
    return TMdb(datei).Tabellen();
}
