#pragma once
// TfrmFibu ("Buchungsübergabe an Fibu / Datev"): the booking lines that
// posting wrote into FIBU and that wait for the hand-over to accounting.
// From here the export wizard runs on the window's free filter ("Buchungen
// ü&bergeben"), identical lines are merged, a line is changed in its
// dialog (TfrmFibuEdit) and the archive of handed-over lines opens
// ("Archi&v"). The free filter is kept per user under FibuZNFilter.
// Opened from the main menu "Daten an Fibu/Datev übergeben" (right 49).

#include "finance/fibulistefrm.h"

class TCustomFibu;

class TfrmFibu : public TfrmFibuListe {
    Q_OBJECT
public:
    using TfrmFibuListe::TfrmFibuListe;

    static int GetRightIdent() { return 49; }

    TCustomFibu &Fibu() const;
    bool DoEdit() override;
    // Asks with caption "Fibu", then merges every waiting line; nothing to ask without lines.
    void Zusammenfassen();
    // The export wizard on the window's filter, then the list again.
    void Uebergeben();
    void Einstellungen();
    // The archive window as this window's dialog.
    void Archiv();

    QAction *actUebergeben = nullptr, *actEinstellungen = nullptr, *actArchiv = nullptr,
            *actLedranoAufrufen = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void RcvFormMessage(TfrmZNBase *sender, int code, qint64 wert, const QString &text) override;
};
