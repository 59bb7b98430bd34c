#pragma once
// The group assignments of addresses changed by program: many addresses at
// once (TAdrGruppenZuordnung, the bulk assignment of the listed addresses)
// or one group of one address (AdrGruppeUmschalten, the tick in the group
// list of one address).
//
// Each address is changed in one transaction together with its group text
// (ADRESSEN.GRUPPE, the procedure's text), which is written without a
// change stamp, so the text never lags behind the assignments.

#include "schema/boundstatement.h"

#include <QList>

class TCustomAdressen;
class TCustomQGrZuord;
class TZNDBProvider;

enum class TGruppenZuordnungsArt { Hinzufuegen, Entfernen, Setzen };

class TAdrGruppenZuordnung {
public:
    // The groups in the order given; Setzen with no group removes all.
    TAdrGruppenZuordnung(TZNDBProvider &provider, QList<qint64> gruppen, TGruppenZuordnungsArt art);

    // The address's assignments as chosen: new ones dated now, existing
    // ones left with their date. True when anything changed. Raises on
    // database errors after rolling the address back.
    bool Adresse(qint64 adresse);

private:
    TZNDBProvider &FProvider;
    QList<qint64> FGruppen;
    TGruppenZuordnungsArt FArt;
    TBoundStatement FLesen, FLoeschen, FEinfuegen, FText, FGruppenText;
};

// Rewrites the address's group text from its assignments, without change stamp.
void AdrGruppeTextSchreiben(TBoundStatement &text, TBoundStatement &gruppenText, qint64 adresse);

// Assigns the group to the address when the open assignment object (the
// address's rows, read at once) lacks it, else removes it; then the address
// row is locked and its group text rewritten through the second address
// object, without change stamp. One transaction, rolled back (a pending row
// cancelled) before an error passes on.
void AdrGruppeUmschalten(TCustomQGrZuord &zuordnungen, TCustomAdressen &adresse2, qint64 adresse, qint64 gruppe);
