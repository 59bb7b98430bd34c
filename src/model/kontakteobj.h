#pragma once
// The hand-written tier of the contact history (KONTAKTE, model znqKontakte):
// one row per call, letter or visit with an address, optionally tied to a
// document; the document (ATR...), the address (ADR...) and the logged-in
// user's mark row (MARK...) come joined. A new contact is dated now, by the
// logged-in user, open and of normal priority; the creating caller copies
// ART, ADRESSENLFDNR and KONTAKTMIT from the address or contact person.
// clcNAME shows the contact's own name, else the address's.

#include "base/bcd.h"
#include "model/adressenobj.h"

class TCustomKontakte : public TBaseKontakte {
public:
    using TBaseKontakte::TBaseKontakte;

    // Only the contacts of the master's current address.
    void Set_LinkAdressen(TCustomAdressen *adressen);
    void Set_FltAdressenLfdnr(qint64 adressenLfdnr);
    qint64 Get_FltAdressenLfdnr() const;
    void Set_FltAdrName(const QString &value);
    void Set_FltAdrName2(const QString &value);
    void Set_FltAdrSuchbegriff(const QString &value);
    void Set_FltAnlass(const QString &value);
    void Set_FltArt(const QString &value);
    void Set_FltEingangAusgang(const QString &value);
    // 0 any, 1 done ("J"), 2 open ("N"); a NULL ERLEDIGT is neither.
    void Set_FltErledigt(int value);
    void Set_FltMitarbeiter(const QString &value);
    void Set_FltPrioritaet(int value);
    // Date bounds: an invalid date-time clears. DATUM carries the time.
    void Set_FltDatumVon(const QDateTime &value);
    void Set_FltDatumBis(const QDateTime &value);
    // Duration bounds in minutes: a negative value clears, 0 is a bound.
    void Set_FltDauerVon(const TBcd &value);
    void Set_FltDauerBis(const TBcd &value);

    void Init() override;
    void InitFilter() override;
    void CopyFilter(const TZNDBObject &source) override;
    void LoadDisplayFormat() override;

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void cbCalcFields() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    TCustomAdressen *FLinkAdressen = nullptr;
    QDateTime FDatumVon, FDatumBis;
    TBcd FDauerVon = -1, FDauerBis = -1;
    TZNQueryFilterIntItem *FFltAdressenLfdnr = nullptr;
    TZNQueryFilterStringItem *FFltAdrName = nullptr, *FFltAdrName2 = nullptr, *FFltAdrSuchbegriff = nullptr,
                             *FFltAnlass = nullptr, *FFltEingangAusgang = nullptr, *FFltMitarbeiter = nullptr;
    TZNQueryFilterSimpleStringItem *FFltArt = nullptr;
    TZNQueryFilterBoolItem *FFltErledigt = nullptr;
    TZNQueryFilterIntItem *FFltPrioritaet = nullptr;
};
