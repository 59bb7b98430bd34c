#include "common/pdxfixture.h"

#include "base/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <iconv.h>
// pxlib's header declares its functions without C linkage.
extern "C" {
#include <paradox.h>
// pxlib's cipher of memo files, exported but not in its header.
void px_encrypt_mb_block(unsigned char *src, unsigned char *dest, unsigned long encryption, unsigned long size);
}

namespace {

char PxType(char type)
{
    switch (type) {
    case 'A': return pxfAlpha;
    case 'D': return pxfDate;
    case 'T': return pxfTime;
    case '@': return pxfTimestamp;
    case 'S': return pxfShort;
    case 'L': return pxfLong;
    case 'N': return pxfNumber;
    case 'M': return pxfMemoBLOb;
    default: return pxfAlpha;
    }
}

int DefaultLen(char type)
{
    switch (type) {
    case 'D': case 'T': case 'L': return 4;
    case 'S': return 2;
    case 'N': case '@': return 8;
    case 'M': return 20;
    default: return 20;
    }
}

// The text in the code page, as the old products stored it: encoded by the
// C library, a character the code page lacks failing the test.
QByteArray Encoded(const QVariant &value, int codepage)
{
    if (value.userType() == QMetaType::QByteArray)
        return value.toByteArray();
    const QString text = value.toString();
    if (codepage == 1252)
        return ToAnsi(text);
    const QByteArray name = "CP" + QByteArray::number(codepage);
    iconv_t cd = iconv_open(name.constData(), "UTF-8");
    if (cd == iconv_t(-1)) {
        ADD_FAILURE() << "no code page " << codepage;
        return QByteArray();
    }
    QByteArray utf8 = text.toUtf8();
    QByteArray bytes(utf8.size() * 2 + 1, 0);
    char *in = utf8.data(), *out = bytes.data();
    size_t inLeft = size_t(utf8.size()), outLeft = size_t(bytes.size());
    if (iconv(cd, &in, &inLeft, &out, &outLeft) == size_t(-1))
        ADD_FAILURE() << "code page " << codepage << " lacks a character of " << text.toStdString();
    iconv_close(cd);
    bytes.truncate(bytes.size() - qsizetype(outLeft));
    return bytes;
}

// A time stamp as pxlib makes it (whole seconds), with its milliseconds.
double Timestamp(pxdoc_t *doc, const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    pxval_t *value = PX_make_timestamp(doc, d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
    const double ms = value->value.dval + t.msec();
    doc->free(doc, value);
    return ms;
}

} // namespace

namespace {

// One pass of pxlib over the table; the key of the header when a password was given.
void WriteOnce(const QString &path, const QString &blob, const TPdxFixture &fixture, const QByteArray &password,
               unsigned long &encryption)
{
    pxdoc_t *doc = PX_new();
    const int n = int(fixture.Columns.size());
    auto *fields = static_cast<pxfield_t *>(doc->malloc(doc, sizeof(pxfield_t) * size_t(n), "fixture fields"));
    for (int i = 0; i < n; ++i) {
        const TPdxColumn &column = fixture.Columns[size_t(i)];
        fields[i].px_fname = PX_strdup(doc, column.Name.toLatin1().constData());
        fields[i].px_ftype = PxType(column.Type);
        fields[i].px_flen = column.Len > 0 ? column.Len : DefaultLen(column.Type);
        fields[i].px_fdc = 0;
    }
    ASSERT_GE(PX_create_file(doc, fields, n, QFile::encodeName(path).constData(), pxfFileTypIndexDB), 0) << path.toStdString();
    PX_set_value(doc, "numprimkeys", float(fixture.PrimaryKeys));
    PX_set_value(doc, "codepage", float(fixture.Codepage));
    if (!password.isEmpty())
        PX_set_parameter(doc, "password", password.constData());
    if (!blob.isEmpty()) {
        ASSERT_GE(PX_set_blob_file(doc, QFile::encodeName(blob).constData()), 0);
    }
    std::vector<char> record(size_t(PX_get_recordsize(doc)));
    for (const QVariantList &row : fixture.Rows) {
        std::fill(record.begin(), record.end(), 0);
        int offset = 0;
        for (int i = 0; i < n && i < row.size(); ++i) {
            char *data = record.data() + offset;
            const int len = fields[i].px_flen;
            offset += len;
            const QVariant &v = row.at(i);
            if (!v.isValid())
                continue;
            switch (fixture.Columns[size_t(i)].Type) {
            case 'D': {
                const QDate d = v.toDate();
                PX_put_data_long(doc, data, len, int(PX_GregorianToSdn(d.year(), d.month(), d.day()) - 1721425));
                break;
            }
            case 'T': PX_put_data_long(doc, data, len, v.toTime().msecsSinceStartOfDay()); break;
            case '@': PX_put_data_double(doc, data, len, Timestamp(doc, v.toDateTime())); break;
            case 'S': PX_put_data_short(doc, data, len, short(v.toInt())); break;
            case 'L': PX_put_data_long(doc, data, len, v.toInt()); break;
            case 'N': PX_put_data_double(doc, data, len, v.toDouble()); break;
            case 'M': {
                QByteArray bytes = Encoded(v, fixture.Codepage);
                PX_put_data_blob(doc, data, len, bytes.data(), int(bytes.size()));
                break;
            }
            default: {
                QByteArray bytes = Encoded(v, fixture.Codepage);
                PX_put_data_alpha(doc, data, len, bytes.data());
            }
            }
        }
        ASSERT_GE(PX_put_record(doc, record.data()), 0);
    }
    encryption = doc->px_head ? doc->px_head->px_encryption : 0;
    PX_close(doc);
    PX_delete(doc);
}

} // namespace

void WritePdxTable(const QString &folder, const QString &fileName, const TPdxFixture &fixture)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(fileName);
    bool hasMemo = false;
    for (const TPdxColumn &column : fixture.Columns)
        hasMemo = hasMemo || column.Type == 'M';
    const QString blobPath =
        hasMemo ? QDir(folder).filePath(QFileInfo(fileName).completeBaseName() + QStringLiteral(".MB")) : QString();
    unsigned long encryption = 0;
    WriteOnce(path, blobPath, fixture, fixture.Password, encryption);
    if (!hasMemo || fixture.Password.isEmpty())
        return;
    // pxlib writes the memo file in clear even with a password (and
    // misplaces its blocks of small memos then: encrypted fixtures use memos
    // that fit the record or fill a block of their own). The old product
    // enciphers the memo file as a whole, 256 bytes at a time, with the key
    // of the table's header - what pxlib's own reader deciphers.
    ASSERT_NE(encryption, 0u);
    {
        QFile blob(blobPath);
        ASSERT_TRUE(blob.open(QIODevice::ReadWrite));
        QByteArray bytes = blob.readAll();
        auto *data = reinterpret_cast<unsigned char *>(bytes.data());
        px_encrypt_mb_block(data, data, encryption, static_cast<unsigned long>(bytes.size() & ~qsizetype(0xFF)));
        blob.seek(0);
        blob.write(bytes);
    }
}
