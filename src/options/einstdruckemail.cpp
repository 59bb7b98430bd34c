/*
 * Builds the options page for mail printing, with a directory field and a check box, and moves
 * their values to and from the user's settings. The dialog creates the page through
 * MakeEinstDruckEMail and gets LSDruckEMail with it, as the one routine for both loading and
 * saving.
 */
#include "options/einstdruckemail.h"

#include "forms/setupcontrols.h"
#include "options/einstverzeichnis.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QGridLayout>
#include <QLineEdit>

namespace Options {

TEinstDruckEMail::TEinstDruckEMail(TfrmEinstellungen &dialog) : TEinstSeite(dialog, QStringLiteral("Drucken - E-Mail"))
{
    edtEMailAnlagenPfad = VerzeichnisFeld(*this, Gruppe(QStringLiteral("Anlagenverzeichnis")), QString());
    // Left empty, the attachments go where the program keeps its files of the moment.
    edtEMailAnlagenPfad->setPlaceholderText(QStringLiteral("privater Ordner des Programms für vorübergehende Dateien"));
    chkDruckenSMPTText = Box(Gruppe(QStringLiteral("Einstellungen")),
                             QStringLiteral("\"SMTP:\" vor E-Mail Adresse eintragen (kann z.B. für Outlook "
                                            "Exchangeserver nötig sein)"));
}

// The flag sets the direction of both lines: true fills the controls, false writes them back. The
// quoted names are the stored keys, so renaming one would leave values already saved unread.
void TEinstDruckEMail::LSDruckEMail(bool load)
{
    LSS(UserSetup(), load, QStringLiteral("EMailAnlagenPfad"), edtEMailAnlagenPfad);
    LSB(UserSetup(), load, QStringLiteral("DruckenSMPTText"), chkDruckenSMPTText);
}

TEinstPage MakeEinstDruckEMail(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstDruckEMail(dialog);
    return MakeEinstPage(page, &TEinstDruckEMail::LSDruckEMail);
}

} // namespace Options
