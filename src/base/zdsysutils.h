#pragma once
// Facts about the computer and the operating system the program runs on.
//
// The program was written against Windows version codes; on Linux the newest
// code applies, so every "Vista and later" code path is the one taken here.

#include <QString>
#include <QtGlobal>
#include <array>

// Codes of GetWindowsVersion.
enum : int {
    wvUnknown = 0,
    wvWin95 = 1,
    wvWin95OSR2 = 2,
    wvWin98 = 3,
    wvWin98SE = 4,
    wvWinME = 5,
    wvWinNT31 = 6,
    wvWinNT35 = 7,
    wvWinNT351 = 8,
    wvWinNT4 = 9,
    wvWin2000 = 10,
    wvWinXP = 11,
    wvWin2003 = 12,
    wvWinVista = 13,
};

// Filled once, on first use.
struct TzdSystemInfo {
    int ProcessorCount = 1;
    quint32 AllocationGranularity = 0; // the smallest unit a memory mapping is placed on
    quint32 PageSize = 0;
    bool IsWindowsNT = true;           // the NT line: no 9x code path applies here
    quint32 Kernel32Version = 0;       // only known on the 9x line; 0 here
    std::array<bool, wvWinVista + 1> IsVersion{}; // one flag per version code
    bool IsWinNT3 = false;             // any of the three NT 3.x codes
};
const TzdSystemInfo &SystemInfo();

// Milliseconds since the computer started; wraps after 49.7 days like a
// 32-bit counter does.
quint32 GetTickCount();

// fromApi: the host name of this computer. Otherwise the value "ComputerName"
// of the local machine's key below "SYSTEM\CurrentControlSet\Control" named
// "ComputerName\ComputerName" in the registry stand-in (empty when nobody
// stored one).
QString GetComputerName(bool fromApi = true);

// Always wvWinVista: the program runs on a current system.
int GetWindowsVersion();

qint32 IfThen(bool condition, qint32 ifTrue, qint32 ifFalse);
qint64 IfThen(bool condition, qint64 ifTrue, qint64 ifFalse);

// Full file name of a loaded module: a handle from dlopen, or nullptr for the
// running program itself. Empty when the handle is unknown.
QString GetModulePath(void *module = nullptr);
