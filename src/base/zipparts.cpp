/*
 * Reads a zip archive through libzip, opened read-only for the life of the object. FZip stays null
 * when opening fails; the other methods test it and then answer with an empty list or false. Read
 * looks a part up by name, checks its size and only then allocates and reads.
 */
#include "base/zipparts.h"

#include <QFile>
#include <zip.h>

void TZipParts::TClose::operator()(zip *archive) const
{
    // Frees the archive without writing anything back, unlike zip_close, which can fail and leave
    // it open.
    zip_discard(archive);
}

TZipParts::TZipParts(const QString &fileName)
{
    int error = 0;
    FZip.reset(zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error));
    if (!FZip) {
        // There is no archive to ask for the error yet, so the text is built from the code. It is
        // copied before zip_error_fini frees it.
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        FError = QString::fromUtf8(zip_error_strerror(&reason));
        zip_error_fini(&reason);
    }
}

TZipParts::~TZipParts() = default;

QStringList TZipParts::Names() const
{
    QStringList names;
    const zip_int64_t count = FZip ? zip_get_num_entries(FZip.get(), 0) : 0;
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char *name = zip_get_name(FZip.get(), zip_uint64_t(i), 0))
            names << QString::fromUtf8(name);
    return names;
}

bool TZipParts::Contains(const QString &name) const
{
    return FZip && zip_name_locate(FZip.get(), name.toUtf8().constData(), 0) >= 0;
}

bool TZipParts::Read(const QString &name, QByteArray &bytes, QString &reason) const
{
    const zip_int64_t index = FZip ? zip_name_locate(FZip.get(), name.toUtf8().constData(), 0) : -1;
    if (index < 0) {
        reason = QStringLiteral("er fehlt.");
        return false;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size field means something only when its valid bit is set. Exactly 268435456 bytes still
    // pass.
    if (zip_stat_index(FZip.get(), zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || stat.size > zip_uint64_t(MaxPart)) {
        reason = QStringLiteral("seine Größe ist unbekannt oder zu groß.");
        return false;
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> file(zip_fopen_index(FZip.get(), zip_uint64_t(index), 0),
                                                             zip_fclose);
    if (!file) {
        reason = QString::fromUtf8(zip_strerror(FZip.get()));
        return false;
    }
    bytes = QByteArray(qsizetype(stat.size), Qt::Uninitialized);
    // A short read counts as failure too. The buffer has been replaced by then, so callers may use
    // bytes only after true.
    if (zip_fread(file.get(), bytes.data(), stat.size) != zip_int64_t(stat.size)) {
        reason = QString::fromUtf8(zip_file_strerror(file.get()));
        return false;
    }
    return true;
}
