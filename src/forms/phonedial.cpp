/*
 * Opens the dialling window through a registry service and remembers it in one static QPointer,
 * which turns null by itself when the window is destroyed. Each request looks at that pointer
 * first, and only when it is null is the service called and its answer stored.
 */
#include "forms/phonedial.h"

#include "base/zdmsgbox.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget> &OffenesFenster()
{
    static QPointer<QWidget> fenster;
    return fenster;
}

} // namespace

QWidget *OpenPhoneDialWindow()
{
    return OffenesFenster().data();
}

QWidget *PhoneDialDlg(const QString &titel, const QString &nummern, const QString &nummer, const QString &info,
                      const QString &email, qint64 adressenLfdnr, const QString &ap, bool folgeaktionen)
{
    if (QWidget *offen = OffenesFenster()) {
        MsgBox(QStringLiteral("Der Telefonwahldialog wurde bereits gestartet.\r\nBitte beenden Sie zunächst die "
                              "aktive Sitzung."),
               MB_OK | MB_ICONWARNING);
        if (offen->isMinimized())
            offen->showNormal();
        // A hidden window counts as open for as long as it exists, so it is shown before it is
        // raised.
        offen->show();
        offen->raise();
        offen->activateWindow();
        return offen;
    }
    const QVariant antwort = ModuleRegistry().CallService(
        ServicePhoneDialDlg, {{ArgTitel, titel}, {ArgNummern, nummern}, {ArgNummer, nummer}, {ArgInfo, info},
                              {ArgEMail, email}, {ArgAdressenLfdnr, adressenLfdnr}, {ArgAP, ap},
                              {ArgFolgeaktionen, folgeaktionen}});
    // No answer, or an object that is no widget, stores null here, and the next request calls the
    // service again.
    OffenesFenster() = qobject_cast<QWidget *>(antwort.value<QObject *>());
    return OffenesFenster().data();
}
