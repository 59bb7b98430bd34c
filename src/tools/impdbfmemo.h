#pragma once
// TImpDbfMemos: the memo file beside a dBase table, from which the import
// reads the texts of memo columns (the table itself holds only the number
// of the memo's first block). Three layouts are read:
//   ".fpt" (FoxPro, Visual FoxPro): the header gives the block size; each
//          memo starts with its type (1 text, else binary) and length,
//          big-endian;
//   ".dbt" of dBase IV: a memo starts with FF FF 08 00 and its length
//          (with or without these eight bytes, as writers differ; the
//          text ends at the end mark 1F or the block's zero padding),
//          blocks of the size the header gives;
//   ".dbt" of dBase III: 512-byte blocks, the text runs to its end mark 1A.
// A ".fpt" beside the table is taken before a ".dbt", as dBase tools do.
//
//   TImpDbfMemos memos("/daten/kunden.dbf");   // raises EImpQuelle: no memo file
//   const QByteArray text = memos.Read(3);      // the memo of block 3

#include <QByteArray>
#include <QString>

class TImpDbfMemos {
public:
    // Opens the memo file of the table; raises EImpQuelle when the table
    // has none, so a memo column never arrives as its block numbers.
    explicit TImpDbfMemos(const QString &table);

    // The memo that starts at the block; raises EImpQuelle for a block
    // beyond the file. Binary tells whether a FoxPro memo holds no text.
    QByteArray Read(qint64 block, bool *binary = nullptr) const;
    const QString &FileName() const { return FFileName; }

private:
    QByteArray FoxPro(qint64 start, bool *binary) const;
    QByteArray DBase4(qint64 start) const;
    QByteArray DBase3(qint64 start) const;
    // Raises EImpQuelle when the file ends before the byte.
    void Require(qint64 end) const;

    QString FFileName;
    QByteArray FBytes;
    bool FFoxPro = false;
    qint64 FBlockSize = 512;
};
