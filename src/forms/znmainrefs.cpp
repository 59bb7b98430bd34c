/*
 * Holds the one set of main window references, made on the first call.
 */
#include "forms/znmainrefs.h"

TMainWindowRefs &MainWindowRefs()
{
    static TMainWindowRefs refs;
    return refs;
}
