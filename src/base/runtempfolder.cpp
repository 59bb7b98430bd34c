#include "base/runtempfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

QString RunTempFolder()
{
    // Lives until the program ends, which removes the folder.
    static std::unique_ptr<QTemporaryDir> folder;
    // Made again when something removed it during the run.
    if (!folder || !folder->isValid() || !QDir(folder->path()).exists()) {
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessaro-XXXXXX"));
        if (!folder->isValid())
            return QString();
        // QTemporaryDir makes it for the owner alone; say so, whatever the umask.
        QFile::setPermissions(folder->path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return folder->path() + u'/';
}
