#pragma once
// TExclusiveFile: a new file for another program (a batch an adviser
// imports) that appears in its folder only once it is complete, under a
// name no other file has: it never replaces a file, not even one that
// another process put there a moment before. The bytes go to a file without
// a name in the target's folder (where the file system cannot hold such a
// file, to a hidden temporary one); Place links it to the first free name
// of a row of candidates, which the file system does atomically and refuses
// for a name that exists. A file never placed leaves nothing behind (the
// hidden temporary one is removed with the object).
//
//   TExclusiveFile datei(ordner);
//   datei.Open();                          // EFCreateError
//   datei.Write(bytes);                    // EWriteError
//   const QString stand = datei.Identity();  // what identifies it once placed
//   const QString name = datei.Place([&](int n) { return Kandidat(n); });  // EWriteError
//
// Identity and FileIdentity tell the file apart from every other file by
// its inode and size, whatever name it is placed under or later given in
// its folder, so that one who wrote it can find it again.

#include <QByteArray>
#include <QString>
#include <functional>

class TExclusiveFile {
public:
    explicit TExclusiveFile(const QString &folder);
    ~TExclusiveFile();
    TExclusiveFile(const TExclusiveFile &) = delete;
    TExclusiveFile &operator=(const TExclusiveFile &) = delete;

    // EFCreateError "Die Datei %s kann nicht erstellt werden.\r\n<reason>" (the folder named).
    void Open();
    bool IsOpen() const { return FHandle >= 0; }
    // All the bytes, or EWriteError and the file is failed.
    void Write(const QByteArray &bytes);
    // What the complete file will be known by once placed (FileIdentity);
    // the bytes written so far are on the disk.
    QString Identity();
    // Puts the file under the first of candidate(1), candidate(2), ... that
    // no file has, and answers that name; the file is then closed. Raises
    // EWriteError when it cannot be placed (it is then dropped).
    QString Place(const std::function<QString(int)> &candidate);
    // Drops what was written: nothing of it stays.
    void Discard();

private:
    [[noreturn]] void Fail(const QString &name, int error);
    void Flush();
    // True when the file now has the name too; false when another file has it.
    bool PlaceAs(const QString &name);

    QString FFolder;
    QString FTemporary; // the hidden file when the folder holds no file without a name
    int FHandle = -1;
    QByteArray FBuffer;
};

// What identifies the file under the path: its inode and size; empty when
// there is no such file.
QString FileIdentity(const QString &path);
// The same of an open file.
QString HandleIdentity(int handle);
