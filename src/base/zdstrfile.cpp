// Small helpers around texts: program resources, whole files as strings,
// appending a line to a file, command-line values and history lists.

#include "base/zdstr.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/savefile.h"
#include "base/stringlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray LoadResourceString(const QString &name, const QString &type)
{
    // Qt resources never reach the file system, whatever the name holds.
    const QString path = QStringLiteral(":/%1/%2").arg(type, name);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw EResNotFound(QStringLiteral("Ressource %1 wurde nicht gefunden").arg(name));
    return file.readAll();
}

QString SaveStrToFile(const QString &text, const QString &fileName)
{
    // Whole or nothing: the old file stays until the new one is complete.
    WriteSaveFile(fileName, ToAnsi(text));
    return fileName;
}

QString LoadStrFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(fileName));
    return FromAnsi(file.readAll());
}

QString WriteToFile(const QString &line, const QString &fileName)
{
    if (fileName.isEmpty())
        return QString();
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return QString();
    const QByteArray bytes = ToAnsi(line) + "\r\n";
    // A line that did not reach the file is a failure, not a success.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written ? fileName : QString();
}

QString GetParamValue(const QString &name, const QStringList &params)
{
    for (const QString &param : params) {
        if (param.size() >= name.size() && SameText(param.left(name.size()), name))
            return param.mid(name.size() + 1); // behind the name and its separator
    }
    return QString();
}

QString GetParamValue(const QString &name)
{
    if (!QCoreApplication::instance())
        return QString();
    return GetParamValue(name, QCoreApplication::arguments().mid(1));
}

void AddToHistory(const QString &text, TStringList &list, bool moveToTop)
{
    const int index = list.IndexOf(text);
    if (index < 0)
        list.Insert(0, text);
    else if (moveToTop && index > 0)
        list.Move(index, 0);
}
