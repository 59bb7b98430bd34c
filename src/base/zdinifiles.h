#pragma once
// INI files: an abstract base that turns every typed value into text, and
// TzdIniFile over the file itself (zdinidocument.h tells how it is read).
//
// Text forms:
//   integers   decimal; read also as hexadecimal with "0x"/"0X" or "$"
//   booleans   "1" / "0"; read as an integer, non-zero is true
//   rectangle  left;top;right;bottom, a missing or bad part keeps the default's
//   date, time the user's formats (FormatSettings); the float with the
//   and float  decimal comma
//   bytes      two upper-case hexadecimal digits per byte
// A value that does not convert reads as the default, never as an error.
//
// Failures follow ErrorMode: emIgnore passes over them, emShow shows them in
// a message box, emRaise (the default) raises. EraseSection and WriteSection
// without a list always raise.

#include "base/stringlist.h"
#include "base/types.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QTime>
#include <exception>
#include <memory>

class TzdCustomIniFile {
public:
    enum : quint8 { emIgnore = 0, emShow = 1, emRaise = 2 };

    explicit TzdCustomIniFile(const QString &fileName) : FFileName(fileName) {}
    virtual ~TzdCustomIniFile() = default;
    TzdCustomIniFile(const TzdCustomIniFile &) = delete;
    TzdCustomIniFile &operator=(const TzdCustomIniFile &) = delete;

    const QString &FileName() const { return FFileName; }
    quint8 ErrorMode = emRaise;

    virtual QString ReadString(const QString &section, const QString &key, const QString &defaultValue) = 0;
    QString ReadString(const QString &section, const QString &key) { return ReadString(section, key, QString()); }
    virtual void WriteString(const QString &section, const QString &key, const QString &value) = 0;

    // Byte strings: each character stands for its Windows-1252 byte.
    virtual QString ReadBinString(const QString &section, const QString &key, const QString &defaultValue);
    QString ReadBinString(const QString &section, const QString &key) { return ReadBinString(section, key, QString()); }
    virtual void WriteBinString(const QString &section, const QString &key, const QString &value);
    virtual qint32 ReadInteger(const QString &section, const QString &key, qint32 defaultValue);
    virtual void WriteInteger(const QString &section, const QString &key, qint32 value);
    virtual qint64 ReadInt64(const QString &section, const QString &key, qint64 defaultValue);
    virtual void WriteInt64(const QString &section, const QString &key, qint64 value);
    virtual TRect ReadRect(const QString &section, const QString &key, const TRect &defaultValue);
    virtual void WriteRect(const QString &section, const QString &key, const TRect &value);
    bool ReadBool(const QString &section, const QString &key) { return ReadBool(section, key, false); }
    virtual bool ReadBool(const QString &section, const QString &key, bool defaultValue);
    virtual void WriteBool(const QString &section, const QString &key, bool value);
    // Writes the value's bytes at the stream's position, which is restored;
    // the result is the number of bytes from there to the end (0 for an
    // empty or broken value, which writes nothing).
    virtual int ReadBinaryStream(const QString &section, const QString &key, QIODevice &stream);
    // The bytes from the stream's position to its end.
    virtual void WriteBinaryStream(const QString &section, const QString &key, QIODevice &stream);
    virtual QDate ReadDate(const QString &section, const QString &key, const QDate &defaultValue);
    virtual void WriteDate(const QString &section, const QString &key, const QDate &value);
    virtual QDateTime ReadDateTime(const QString &section, const QString &key, const QDateTime &defaultValue);
    virtual void WriteDateTime(const QString &section, const QString &key, const QDateTime &value);
    virtual double ReadFloat(const QString &section, const QString &key, double defaultValue);
    virtual void WriteFloat(const QString &section, const QString &key, double value);
    virtual QTime ReadTime(const QString &section, const QString &key, const QTime &defaultValue);
    virtual void WriteTime(const QString &section, const QString &key, const QTime &value);

    // Key names of a section / section names of the file (lists cleared first).
    virtual void ReadSection(const QString &section, TStringList &list) = 0;
    // The list's lines (name=value) become the section; nullptr raises.
    virtual void WriteSection(const QString &section, const TStringList *list) = 0;
    virtual void ReadSections(TStringList &list) = 0;
    // Sets name=value in the list for each key (the list is not cleared).
    virtual void ReadSectionValues(const QString &section, TStringList &list) = 0;
    virtual void EraseSection(const QString &section) = 0;
    virtual void DeleteKey(const QString &section, const QString &key) = 0;
    virtual void UpdateFile() = 0;

    // emShow: the error's text in an error box; emRaise: raised again.
    void DoHandleException(const std::exception_ptr &error);
    // The section has at least one key.
    bool SectionExists(const QString &section);
    bool ValueExists(const QString &section, const QString &key);

private:
    QString FFileName;
};

class TzdIniDocument;

// Every call reads the file as it is then, as the Windows profile functions
// do; what was read is kept while the file stays unchanged (the same file,
// size and times), so that many values read in a row cost one reading.
class TzdIniFile : public TzdCustomIniFile {
public:
    explicit TzdIniFile(const QString &fileName);
    ~TzdIniFile() override;
    using TzdCustomIniFile::ReadString;

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) override;
    void WriteString(const QString &section, const QString &key, const QString &value) override;
    void ReadSection(const QString &section, TStringList &list) override;
    void WriteSection(const QString &section, const TStringList *list) override;
    void ReadSections(TStringList &list) override;
    void ReadSectionValues(const QString &section, TStringList &list) override;
    void EraseSection(const QString &section) override;
    void DeleteKey(const QString &section, const QString &key) override;
    // Every change is in the file already: nothing to flush.
    void UpdateFile() override {}

private:
    struct TStamp;
    // The file's content now; raises EFOpenError when it cannot be read.
    const TzdIniDocument &Document();
    // Writes the changed document; false when the file did not take it.
    bool Save(const TzdIniDocument &document);

    std::unique_ptr<TzdIniDocument> FDocument;
    std::unique_ptr<TStamp> FStamp;
};

// One value in one call, with a TzdIniFile of its own.
QString IniReadString(const QString &fileName, const QString &section, const QString &key,
                      const QString &defaultValue, quint8 errorMode = TzdCustomIniFile::emRaise);
void IniWriteString(const QString &fileName, const QString &section, const QString &key, const QString &value,
                    quint8 errorMode = TzdCustomIniFile::emRaise);
void IniWriteInteger(const QString &fileName, const QString &section, const QString &key, qint32 value,
                     quint8 errorMode = TzdCustomIniFile::emRaise);
bool IniReadBool(const QString &fileName, const QString &section, const QString &key, bool defaultValue,
                 quint8 errorMode = TzdCustomIniFile::emRaise);
