#pragma once
// TBelegFilterBoxen: the filter boxes of the position lists of one address
// or one article: the document kinds of a side ("AN" ... "GS" for sales,
// "BA" ... "SO" for purchases), "gebuchte"/"ungebuchte" and
// "erledigte"/"unerledigte". A pair of boxes filters only when exactly one
// of them is ticked; no kind ticked means every kind.
//
//   auto *boxen = new TBelegFilterBoxen(einkauf, this);
//   connect(boxen, &TBelegFilterBoxen::Geklickt, this, [this] { ListeOeffnen(); });
//   positionen->Set_FltArten(boxen->Arten());
//   positionen->Set_FltGebucht(boxen->Gebucht());
//
// The saved filter holds one line per box, named by its caption ("RG",
// "Gebucht", "Unerledigt" ...), "J" or "N"; a value other than "J" reads as
// not ticked, a missing line keeps the form default. Reading does not emit
// Geklickt.

#include "model/atrkinds.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class TStringList;

class TBelegFilterBoxen : public QWidget {
    Q_OBJECT
public:
    // The form defaults: sales RG, RB, GS, purchases ST, SO; both boxes of
    // each pair ticked.
    explicit TBelegFilterBoxen(bool einkauf, QWidget *parent = nullptr);

    bool Einkauf() const { return FEinkauf; }
    TAtrArtFlags Arten() const;
    // The numbers of the ticked kinds, ascending (sales 1-6, purchases 1-5).
    QList<int> ArtNummern() const;
    // 0 no condition, 1 only "J", 2 only "N".
    int Gebucht() const;
    int Erledigt() const;

    void Schreiben(TStringList &list) const;
    void Lesen(const TStringList &list);

    QList<QCheckBox *> chkArten;
    QCheckBox *chkGebucht = nullptr, *chkUngebucht = nullptr, *chkErledigt = nullptr, *chkUnerledigt = nullptr;

Q_SIGNALS:
    // A box was clicked by the user.
    void Geklickt();

private:
    QList<QCheckBox *> AlleBoxen() const;
    const bool FEinkauf;
};
