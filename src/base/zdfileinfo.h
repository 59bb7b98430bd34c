#pragma once
// Version information of program files.
//
// Linux executables carry no version resource. Our own programs carry theirs
// as a compiled-in table: the running program answers with its name, version
// and firm from QCoreApplication unless a table was registered for it, and a
// table can be registered for any other file (tests do so). Every other file
// has no version information: empty text, false.

#include <QByteArray>
#include <QMap>
#include <QList>
#include <QString>
#include <memory>

// The fixed part of the version information: 13 unsigned 32-bit fields,
// 52 bytes.
struct TVSFixedFileInfo {
    quint32 Signature = 0xFEEF04BD;
    quint32 StrucVersion = 0x00010000;
    quint32 FileVersionMS = 0;    // high word major, low word minor
    quint32 FileVersionLS = 0;    // high word release, low word build
    quint32 ProductVersionMS = 0;
    quint32 ProductVersionLS = 0;
    quint32 FileFlagsMask = 0x3F;
    quint32 FileFlags = 0;
    quint32 FileOS = 0;
    quint32 FileType = 1;         // an application
    quint32 FileSubtype = 0;
    quint32 FileDateMS = 0;
    quint32 FileDateLS = 0;
};
static_assert(sizeof(TVSFixedFileInfo) == 52);

// The version information of one file.
struct TzdVersionInfo {
    // Language in the low word, code page in the high word.
    QList<quint32> Translations;
    // "LLLLCCCC\Entry" (language and code page as upper-case hexadecimal) ->
    // text; a text may end with the zero character it was stored with.
    QMap<QString, QString> Strings;
    // The root block: the 52 bytes of a TVSFixedFileInfo.
    QByteArray FixedInfo;

    void SetString(quint32 translation, const QString &entry, const QString &text);
    void SetFixedInfo(const TVSFixedFileInfo &info);
};

// Registers the table of a file (an empty table removes it).
void RegisterVersionInfo(const QString &fileName, const TzdVersionInfo &info);
// The running program's table from QCoreApplication: German, code page 1252.
TzdVersionInfo ProgramVersionInfo();

// Entry names of GetStringFileInfo's kinds 0 to 11.
QString StringFileInfoName(int kind);
QString GetStringFileInfo(const QString &fileName, int kind);
QString GetStringFileInfoEx(const QString &fileName, const QString &entryName);
bool VersionFixedFileInfo(const QString &fileName, TVSFixedFileInfo &info);

// Lower level, for the readers above.
using TzdFileInfoBlock = std::shared_ptr<const TzdVersionInfo>;
TzdFileInfoBlock CreateFileInfo(const QString &fileName); // null when the file has none
int GetTranslationCount(const TzdFileInfoBlock &block);
quint32 GetTranslation(const TzdFileInfoBlock &block, int index); // raises Exception
quint32 GetDefaultTranslation();                                  // 0409 / 04E4
QString GetFileInfoString(const TzdFileInfoBlock &block, quint32 translation,
                          const QString &entry);                  // raises Exception
