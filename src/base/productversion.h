#pragma once
// Which product and version is running, and the version tests the program
// makes against it. The program data carries these values; the tests live here
// so that code below the program data can ask them as well.

#include <QtGlobal>

struct TProductVersion {
    quint8 Produkt = 0;      // 0 none set, 1 main program, 2 mail product, 3 telephone reporting
    int VersionMajor = 1;
    int VersionMinor = 0;

    // The version is at least major.minor.
    bool VNGE(int major, int minor) const
    {
        return VersionMajor > major || (VersionMajor == major && VersionMinor >= minor);
    }
    // The version is exactly major.minor.
    bool VNE(int major, int minor) const { return VersionMajor == major && VersionMinor == minor; }
    // This product, at least at major.minor.
    bool PVNGE(quint8 product, int major, int minor) const { return Produkt == product && VNGE(major, minor); }
};
