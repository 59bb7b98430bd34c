#pragma once
// TDBaseWriter: a dBase IV table (.dbf) with its memo file (.dbt), written
// in one pass. Texts are stored in code page 850 with the German language
// driver (0x10); numbers are written from their exact decimal text, never
// through a double. Both files are written through TSaveFile
// (base/savefile.h) and put in place by Finish, so a table that cannot be
// created or written whole, or a writer dropped before Finish, leaves the
// old files as they were.
//
//   TDBaseWriter dbf("/pfad/liste.dbf", {{"NR", 'N', 11, 0}, {"NOTIZ", 'M', 10, 0}});
//   dbf.Open();                       // raises EFCreateError
//   dbf.AppendRecord({1, "Text"});
//   dbf.Finish();                     // raises EWriteError

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TSaveFile;

struct TDBaseFieldDef {
    QString Name;       // at most 10 characters
    char Type = 'C';    // C, N, L, D or M
    int Length = 10;    // C up to 254; M always 10; L 1; D 8
    int Decimals = 0;   // N only
};

class TDBaseWriter {
public:
    TDBaseWriter(const QString &fileName, std::vector<TDBaseFieldDef> fields);
    ~TDBaseWriter();
    TDBaseWriter(const TDBaseWriter &) = delete;
    TDBaseWriter &operator=(const TDBaseWriter &) = delete;

    // The date the header carries (today unless set before Open).
    QDate LastUpdate = QDate::currentDate();

    void Open();
    // One value per field, in field order: QString for C and M (QByteArray
    // for binary memos), TBcd, integers or double for N (decimals fixed by
    // the field), bool for L, QDate/QDateTime for D; an invalid QVariant is
    // an empty value.
    void AppendRecord(const std::vector<QVariant> &values);
    void Finish();
    // The memo file's name for a table name (".dbt" in place of the suffix).
    static QString MemoFileName(const QString &fileName);
    // Code page 850 bytes of a text; characters outside it become '?'.
    static QByteArray ToCodePage850(const QString &text);
    // The characters of a text that code page 850 lacks ("€", "„", "–", ...),
    // once each in the order they stand; empty when all fit.
    static QStringList OutsideCodePage850(const QString &text);

private:
    bool HasMemo() const;
    QByteArray Header() const;
    QByteArray FieldBytes(const TDBaseFieldDef &field, const QVariant &value);
    QByteArray MemoBlockNumber(const QVariant &value);

    QString FFileName;
    std::vector<TDBaseFieldDef> FFields;
    std::unique_ptr<TSaveFile> FTable;
    std::unique_ptr<TSaveFile> FMemo;
    quint32 FRecords = 0;
    quint32 FNextMemoBlock = 1;
};
