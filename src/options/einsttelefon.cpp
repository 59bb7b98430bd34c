// "Schnittstelle" / "Telefon".

#include "options/einsttelefon.h"

#include "base/stringlist.h"
#include "base/zdmsgbox.h"
#include "base/zdshellapi.h"
#include "controls/zdcheckbox.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/setupcontrols.h"
#include "options/einstellungenfrm.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/btkvcommunicate.h"
#include "shell/copydatachannel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Options {

namespace {

// The sibling's file in the program folder (no Windows extension here).
const QString kSondrixDatei = QStringLiteral("Sondrix");
// Compared with PrgData().Produkt to choose the message when the sibling's file is missing; it has
// no say in whether the file is started.
constexpr quint8 kProduktMail = 2;

} // namespace

TEinstTelefon::TEinstTelefon(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("Schnittstelle - Telefon"))
{
    QGridLayout *wahl = Gruppe(QStringLiteral("Telefonwahl"));
    Label(wahl, QStringLiteral("Telefon ist verbunden über (TAPI-Schnittstelle)"), 0, 0);
    cbxTapiDevice = new QComboBox(wahl->parentWidget());
    // Stays disabled until LSTelefon receives a device list. The save branch reads this state to
    // tell whether there was a list to choose from.
    cbxTapiDevice->setEnabled(false);
    wahl->addWidget(cbxTapiDevice, 0, 1, 1, -1);
    edtAmtskennziffer = Edit(wahl, QStringLiteral("Amtskennziffer"));
    edtWaehlbefehl = Edit(wahl, QStringLiteral("Wählbefehl (Programm mit Argumenten, die Nummer folgt)"));
    edtHotline = Edit(wahl, QStringLiteral("Hotline (ohne Rückfrage wählen)"));
    chkTimeout =
        Box(wahl, QStringLiteral("Telefonwahl automatisch abbrechen, wenn der Angerufene nicht reagiert"));
    edtTimeoutValue = Edit(wahl, QStringLiteral("Wartezeit"));
    // The edit for the waiting time has just added its row, so rowCount() - 1 puts the unit beside
    // it.
    Label(wahl, QStringLiteral("Sek."), wahl->rowCount() - 1, 2);

    QGridLayout *erkennung = Gruppe(QStringLiteral("Anrufer-Erkennung"));
    chkSondrixStart = Box(erkennung, QStringLiteral("Anrufer-Erkennung beim Programmstart aktivieren"));
    chkSondrixStop = Box(erkennung, QStringLiteral("Anrufer-Erkennung beim Schließen des Programms beenden"));
    Label(erkennung, QStringLiteral("Weitere Optionen finden Sie im Sondrix-Modul unter \"Einstellungen\""),
          erkennung->rowCount(), 0);
    auto *knoepfe = new QHBoxLayout;
    erkennung->addLayout(knoepfe, erkennung->rowCount(), 0);
    btnSondrixStart = Knopf(knoepfe, QStringLiteral("Sondrix starten"), "btnSondrixStart",
                            [this] { btnSondrixStartClick(); });
    knoepfe->addStretch();

    QGridLayout *sperre = Gruppe(QStringLiteral("Nummernsperre"));
    memDangerousTel = new QPlainTextEdit(sperre->parentWidget());
    sperre->addWidget(memDangerousTel, 0, 0);
}

// Loads or saves the page for the current user. The plain values go through UserSetup(), the list
// of blocked numbers through UserSetupBin().
void TEinstTelefon::LSTelefon(bool load)
{
    TBTSetup &setup = UserSetup();
    if (load) {
        // An invalid result means that no device list was supplied; the combo box then stays empty
        // and disabled, and saving leaves the stored device alone.
        const QVariant geraete = ModuleRegistry().CallService(ServiceTAPIGeraete);
        // Emptied first so that loading again does not list the devices twice.
        cbxTapiDevice->clear();
        cbxTapiDevice->setEnabled(geraete.isValid());
        if (geraete.isValid()) {
            cbxTapiDevice->addItems(geraete.toStringList());
            // Filling an empty combo box selects its first entry. findText returns -1 for a device
            // that is not in the list, and setting that index clears the selection; without it the
            // next save would replace the stored device with the first one listed.
            cbxTapiDevice->setCurrentIndex(cbxTapiDevice->findText(setup.ReadString(QStringLiteral("SXPTapiDevice"))));
        }
    } else if (cbxTapiDevice->isEnabled() && cbxTapiDevice->currentIndex() >= 0) {
        // A stored device that is not connected now stays stored.
        setup.WriteString(QStringLiteral("SXPTapiDevice"), cbxTapiDevice->currentText());
    }
    LSS(setup, load, QStringLiteral("TelAmtskennziffer"), edtAmtskennziffer);
    LSS(setup, load, QStringLiteral("TelWaehlbefehl"), edtWaehlbefehl);
    LSS(setup, load, QStringLiteral("TelHotline"), edtHotline);
    LSB(setup, load, QStringLiteral("TelTimeout"), chkTimeout);
    LSI(setup, load, QStringLiteral("TelTimeoutValue"), edtTimeoutValue);
    LSB(setup, load, QStringLiteral("SondrixStart"), chkSondrixStart);
    LSB(setup, load, QStringLiteral("SondrixStop"), chkSondrixStop);
    // Carries the numbers between the edit and the store in both directions. It has to be filled
    // before LSSL when saving and is shown after LSSL when loading, hence the two conditions
    // around the call.
    TStringList nummern;
    if (!load)
        nummern.SetText(memDangerousTel->toPlainText());
    UserSetupBin().LSSL(load, QStringLiteral("TelDangerousTel"), nummern);
    // One number to a line, the form in which the save branch reads the text back.
    if (load)
        memDangerousTel->setPlainText(nummern.ToQStringList().join(u'\n'));
}

void TEinstTelefon::btnSondrixStartClick()
{
    // The path is built from the program folder, so the current directory does not matter.
    const QString datei = QDir(PrgData().ProgrammPfad).filePath(kSondrixDatei);
    if (!QFileInfo::exists(datei)) {
        // A missing file has two explanations: for kProduktMail the installation is incomplete,
        // for other products the feature belongs to another edition. Either way nothing is
        // started.
        MsgBox(PrgData().Produkt == kProduktMail
                   ? QStringLiteral("Der Sondrix wurde nicht im Programmverzeichnis gefunden. Bitte überprüfen Sie "
                                    "Ihre Installation.")
                   : QStringLiteral("Die Anrufererkennung ist nur unter Brelvik-Kuvara Professional verfügbar."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The program's own channel, not a window of the dialog, is what the
    // sibling answers to.
    const QString kanal = CopyDataServerName(BrelvikPrg(BrelvikRowSelf).Titel);
    // The sibling learns the channel from its command line: for a channel named X the argument is
    // /Handle=X.
    HandleShellExecute(ShellExecArguments(datei, {QStringLiteral("/Handle=") + kanal}, PrgData().ProgrammPfad),
                       datei);
}

TEinstPage MakeEinstTelefon(TfrmEinstellungen &dialog)
{
    // The one method serves loading and saving; its bool parameter tells them apart.
    return MakeEinstPage(new TEinstTelefon(dialog), &TEinstTelefon::LSTelefon);
}

} // namespace Options
