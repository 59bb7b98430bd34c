#pragma once
// The rows a new company database starts with: the countries, the address
// groups and the salutations that the data module inserts when the check has
// just created LAENDER, GRUPPEN or BRANREDE.

#include <QList>
#include <QString>

struct TLandDefault {
    QString Landeskuerzel;
    QString Landesvorwahl; // international dialling prefix, "00" and the country code
    QString Land;
};

struct TGruppeDefault {
    QString Kurzbez;
    QString Bezeichnung;
};

struct TBrAnredeDefault {
    QString Anrede;
    QString Briefanrede;
};

// In insertion order.
QList<TLandDefault> DefaultLaender();
QList<TGruppeDefault> DefaultGruppen();
QList<TBrAnredeDefault> DefaultBrAnreden();
