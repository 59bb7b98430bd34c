#pragma once
// The parts of a zip file (an .xlsx workbook is one), read with libzip.
// A part is read whole into memory; a part larger than the limit is
// refused as a broken or hostile file, not read.
//
//   TZipParts zip(datei);
//   if (!zip.IsOpen()) fail(zip.Error());
//   QByteArray teil; QString grund;
//   if (!zip.Read("xl/workbook.xml", teil, grund)) fail(grund);

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

struct zip;

class TZipParts {
public:
    static constexpr qint64 MaxPart = 256LL * 1024 * 1024;

    explicit TZipParts(const QString &fileName);
    ~TZipParts();
    TZipParts(const TZipParts &) = delete;
    TZipParts &operator=(const TZipParts &) = delete;

    bool IsOpen() const { return bool(FZip); }
    // Why the file did not open.
    const QString &Error() const { return FError; }
    // The names of every part, in the order of the archive.
    QStringList Names() const;
    bool Contains(const QString &name) const;
    // The part's bytes; false with the reason (German) when it is missing,
    // too large or cannot be read.
    bool Read(const QString &name, QByteArray &bytes, QString &reason) const;

private:
    struct TClose {
        void operator()(zip *archive) const;
    };
    std::unique_ptr<zip, TClose> FZip;
    QString FError;
};
