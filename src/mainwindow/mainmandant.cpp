// The main window's company switch through the company dialog, and a new
// company made from there.

#include "mainwindow/mainfrm.h"

#include "base/zdinputdlg.h"
#include "db/prgdata.h"
#include "mainwindow/mandantauswahlfrm.h"
#include "shell/createmandant.h"
#include "shell/usrrightchecker.h"

#include <QMdiArea>

namespace {

constexpr int kRightMandantWechseln = 56;
constexpr int kRightMandantErstellen = 57;

QStringList MandantNames()
{
    const TPrgData &prg = PrgData();
    QStringList names;
    for (int i = 0; i < prg.Mandanten.Count(); ++i)
        names << prg.Mandanten[i];
    return names;
}

} // namespace

void TfrmMain::actStammMandantExecute()
{
    if (!PasswordOK(kRightMandantWechseln))
        return;
    if (!mdiMain->subWindowList().isEmpty() && !AskCloseForMandant())
        return;
    int result = QDialog::Rejected;
    QString chosen;
    if (auto dialog = MakeBaseForm<TfrmMandantauswahl>(this)) {
        dialog->FillMandanten(MandantNames(), PrgData().Mandant);
        result = dialog->exec();
        chosen = dialog->SelectedMandant();
    }
    // The dialog is gone before the company closes: no window of the old
    // company outlives it.
    if (result == QDialog::Accepted) {
        // Unlike the popup, a name differing only in case is a switch here.
        if (!chosen.isEmpty() && chosen != PrgData().Mandant)
            SwitchMandantOrEnd(chosen);
    } else if (result == mrYes) {
        NeuerMandant();
    }
}

void TfrmMain::NeuerMandant()
{
    if (!PasswordOK(kRightMandantErstellen))
        return;
    // A name refused for itself is asked for again as typed, to correct it.
    QString name;
    for (;;) {
        if (!InputQuery(QStringLiteral("Mandant erstellen"), QStringLiteral("Name des neuen Mandanten"), name))
            return;
        name = name.trimmed();
        if (name.isEmpty())
            return;
        bool nameRefused = false;
        if (CreateMandant(name, &nameRefused))
            break;
        if (!nameRefused)
            return;
    }
    Finalize();
    if (!Initialize(false)) {
        close();
        return;
    }
    // Given its country whether or not its first user was made now.
    FCompanyBegun = false;
    if (FHooks.CountryAssistant)
        FHooks.CountryAssistant();
}

void TfrmMain::SwitchMandantOrEnd(const QString &name)
{
    if (!SwitchMandant(name))
        close();
}
