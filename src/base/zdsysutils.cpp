/*
 * Answers questions about the machine, the emulated system version and loaded modules through Qt,
 * POSIX calls and the dynamic loader. SystemInfo gathers its facts on the first call and hands out
 * the same read-only record from then on. Its version flag is set from GetWindowsVersion, so the
 * two agree. The other functions work out their answer at each call.
 */
#include "base/zdsysutils.h"

#include "base/zdregistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <dlfcn.h>
#include <link.h>
#include <time.h>
#include <unistd.h>

namespace {

TzdSystemInfo ReadSystemInfo()
{
    TzdSystemInfo info;
    info.ProcessorCount = qMax(1, QThread::idealThreadCount());
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf reports failure as -1, which must not reach the unsigned field.
    info.PageSize = pageSize > 0 ? quint32(pageSize) : 4096;
    // mmap places mappings on page boundaries, so the granularity is the page.
    info.AllocationGranularity = info.PageSize;
    info.IsVersion[GetWindowsVersion()] = true;
    return info;
}

} // namespace

const TzdSystemInfo &SystemInfo()
{
    // C++ runs this initialiser once, even when several threads make the first call together.
    static const TzdSystemInfo info = ReadSystemInfo();
    return info;
}

quint32 GetTickCount()
{
    timespec now{};
    // This clock also counts time spent suspended and ignores changes to the wall clock.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const quint64 ms = quint64(now.tv_sec) * 1000u + quint64(now.tv_nsec) / 1000000u;
    return quint32(ms); // wraps like the 32-bit counter it stands for
}

QString GetComputerName(bool fromApi)
{
    if (fromApi)
        return QSysInfo::machineHostName();
    return RegReadString(HKEY_LOCAL_MACHINE, QStringLiteral("SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName"),
                         QStringLiteral("ComputerName"), QString());
}

int GetWindowsVersion()
{
    return wvWinVista;
}

qint32 IfThen(bool condition, qint32 ifTrue, qint32 ifFalse) { return condition ? ifTrue : ifFalse; }

qint64 IfThen(bool condition, qint64 ifTrue, qint64 ifFalse) { return condition ? ifTrue : ifFalse; }

QString GetModulePath(void *module)
{
    if (!module)
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    link_map *map = nullptr;
    // dlinfo returns nonzero on failure.
    if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name)
        return QString();
    const QString name = QString::fromLocal8Bit(map->l_name);
    // The program's own entry in the link map carries no name.
    return name.isEmpty() ? GetModulePath(nullptr) : name;
}
