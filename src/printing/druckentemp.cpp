/*
 * Keeps the engine's files of a run in one temporary folder, made on first use. Each
 * TDruckTempProject takes a unique base name in it, and its destructor removes the files of that
 * name. FreeDruckTempFolder drops the whole folder; a later request makes a new one.
 */
#include "printing/druckentemp.h"

#include "base/zdfilectrl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> &Folder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

} // namespace

QString DruckTempFolder()
{
    if (!Folder()) {
        // QTemporaryDir makes the folder readable by its owner only.
        Folder() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessaro-druck-XXXXXX"));
        if (!Folder()->isValid()) {
            // A folder that could not be made is not kept, so the next call tries again.
            Folder().reset();
            return {};
        }
    }
    return Folder()->path();
}

void FreeDruckTempFolder()
{
    Folder().reset();
}

TDruckTempProject::TDruckTempProject()
    : FBaseName(DruckTempFolder() + QStringLiteral("/druck-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

TDruckTempProject::~TDruckTempProject()
{
    const QFileInfo base(FBaseName);
    QDir folder = base.dir();
    for (const QString &name : folder.entryList({base.fileName() + QStringLiteral(".*")}, QDir::Files))
        folder.remove(name);
}

bool TDruckTempProject::Write(const QString &extension, const QByteArray &bytes) const
{
    return WriteFileBytes(File(extension), bytes);
}
