#include "base/processexecute.h"

#include <QFileInfo>
#include <QProcess>

bool ProcessExecute(const QString &program, const QString &parameters)
{
    return ProcessExecute(program, QProcess::splitCommand(parameters));
}

bool ProcessExecute(const QString &program, const QStringList &arguments)
{
    if (program.trimmed().isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    const QFileInfo info(program);
    if (info.isAbsolute() || program.contains(u'/'))
        process.setWorkingDirectory(info.absolutePath());
    // Its output goes where ours goes, not into a buffer that would grow
    // while we wait; its input ends at once, so it never waits for a
    // keyboard nobody uses.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return true;
}
