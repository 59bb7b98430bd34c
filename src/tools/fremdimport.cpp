/*
 * Answers two import menu entries that do no import themselves: one shows a message, the other
 * starts a separate program if its file exists.
 */
#include "tools/fremdimport.h"

#include "base/zdmsgbox.h"
#include "base/zdshellapi.h"
#include "forms/znmainrefs.h"
#include "tools/programbeside.h"

#include <QFileInfo>

namespace {

// Created on first use and shared by the functions below, so a path set through SetDatanormFile
// also decides what ImportDatanorm checks and starts.
TProgramBeside &Datanorm()
{
    static TProgramBeside program(QStringLiteral("datanorm"));
    return program;
}

} // namespace

void KundenAusOutlook()
{
    MsgBox(MainWindowRefs().MainWindow.data(),
           QStringLiteral("Um Kunden aus Outlook bzw. Outlook Express zu importieren rufen Sie in Brelvik-Kuvara bitte "
                          "das Menü \"Extras > Synchronisation mit MS-Outlook\" bzw. \"Outlook Express Adressimport\" "
                          "auf."),
           MB_OK | MB_ICONINFORMATION);
}

QString DatanormFile()
{
    return Datanorm().File();
}

QString SetDatanormFile(const QString &file)
{
    return Datanorm().Replace(file);
}

void ImportDatanorm()
{
    const QString file = DatanormFile();
    // Checked anew at each call, so a program installed meanwhile is found; a folder of that name
    // does not count.
    if (!QFileInfo(file).isFile()) {
        MsgBox(MainWindowRefs().MainWindow.data(), QStringLiteral("Datanorm ist nicht installiert!"),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    HandleShellExec(MainWindowRefs().MainWindow.data(), QStringLiteral("Open"), file);
}
