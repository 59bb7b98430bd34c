/*
 * Builds a row of check boxes, one per document kind of the chosen side and then two yes/no pairs,
 * and turns their ticks into filter values. The constructor fixes the side and fills chkArten in
 * table order; Arten and ArtNummern then go by index, so the tables, the member pointers and the
 * numbers share one order. Saving and loading go by object name, which makes those names part of
 * the stored format.
 */
#include "forms/belegfilterboxen.h"

#include "base/stringlist.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <span>

namespace {

struct TBelegArtBox {
    const char *Kurz;
    const char *Hinweis;
    bool Vorgabe;
};

// The position counts: index 0 is kind number 1, so AN gives 1 and GS gives 6. Moving or inserting
// a row shifts the numbers from ArtNummern and must be matched in Arten.
const TBelegArtBox kVerkaufBoxen[] = {{"AN", "Angebot", false},  {"AB", "Auftragsbestätigung", false},
                                      {"LS", "Lieferschein", false}, {"RG", "Rechnung", true},
                                      {"RB", "Barrechnung", true},   {"GS", "Gutschrift", true}};
const TBelegArtBox kEinkaufBoxen[] = {{"BA", "Bestellanfrage", false}, {"BE", "Bestellung", false},
                                      {"WE", "Wareneingang", false},   {"ST", "Bestell-Storno", true},
                                      {"SO", "Sonstige", true}};

// Exactly one box of the pair ticked filters; both or none do not.
int Paar(const QCheckBox *ja, const QCheckBox *nein)
{
    if (ja->isChecked() == nein->isChecked())
        return 0;
    // The two boxes differ here: "gebuchte" alone gives 1, "ungebuchte" alone gives 2.
    return ja->isChecked() ? 1 : 2;
}

} // namespace

TBelegFilterBoxen::TBelegFilterBoxen(bool einkauf, QWidget *parent) : QWidget(parent), FEinkauf(einkauf)
{
    setObjectName(QStringLiteral("panBelegFilter"));
    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(new QLabel(QStringLiteral("Art:")));
    const auto box = [this, zeile](const QString &caption, const QString &name, bool checked) {
        auto *b = new QCheckBox(caption, this);
        b->setObjectName(name);
        b->setChecked(checked);
        zeile->addWidget(b);
        // setChecked does not emit clicked, but it would emit toggled; with that signal, Lesen
        // would report each box it changes as if the user had clicked it.
        connect(b, &QCheckBox::clicked, this, &TBelegFilterBoxen::Geklickt);
        return b;
    };
    // The two arrays differ in length and therefore in type; the spans give both branches one
    // common type.
    for (const TBelegArtBox &art : einkauf ? std::span<const TBelegArtBox>(kEinkaufBoxen)
                                           : std::span<const TBelegArtBox>(kVerkaufBoxen)) {
        QCheckBox *b = box(QLatin1String(art.Kurz), QStringLiteral("chk") + QLatin1String(art.Kurz), art.Vorgabe);
        b->setToolTip(QString::fromUtf8(art.Hinweis));
        chkArten << b;
    }
    zeile->addSpacing(12);
    chkGebucht = box(QStringLiteral("gebuchte"), QStringLiteral("chkGebucht"), true);
    chkUngebucht = box(QStringLiteral("ungebuchte"), QStringLiteral("chkUngebucht"), true);
    zeile->addSpacing(12);
    chkErledigt = box(QStringLiteral("erledigte"), QStringLiteral("chkErledigt"), true);
    chkUnerledigt = box(QStringLiteral("unerledigte"), QStringLiteral("chkUnerledigt"), true);
    zeile->addStretch();
}

TAtrArtFlags TBelegFilterBoxen::Arten() const
{
    TAtrArtFlags flags;
    // Same order as the box table of the side. The loop below runs over chkArten, so each array
    // needs an entry for every row of its table.
    bool TAtrArtFlags::*const verkauf[] = {&TAtrArtFlags::AN, &TAtrArtFlags::AB, &TAtrArtFlags::LS,
                                           &TAtrArtFlags::RG, &TAtrArtFlags::RB, &TAtrArtFlags::GS};
    bool TAtrArtFlags::*const einkauf[] = {&TAtrArtFlags::BA, &TAtrArtFlags::BE, &TAtrArtFlags::WE,
                                           &TAtrArtFlags::ST, &TAtrArtFlags::SO};
    for (int i = 0; i < chkArten.size(); ++i)
        flags.*(FEinkauf ? einkauf[i] : verkauf[i]) = chkArten[i]->isChecked();
    return flags;
}

QList<int> TBelegFilterBoxen::ArtNummern() const
{
    QList<int> nummern;
    // With the sales defaults RG, RB and GS ticked, indexes 3, 4 and 5 give 4, 5 and 6; with
    // nothing ticked the list stays empty.
    for (int i = 0; i < chkArten.size(); ++i)
        if (chkArten[i]->isChecked())
            nummern << i + 1;
    return nummern;
}

int TBelegFilterBoxen::Gebucht() const { return Paar(chkGebucht, chkUngebucht); }

int TBelegFilterBoxen::Erledigt() const { return Paar(chkErledigt, chkUnerledigt); }

QList<QCheckBox *> TBelegFilterBoxen::AlleBoxen() const
{
    return chkArten + QList<QCheckBox *>{chkGebucht, chkUngebucht, chkErledigt, chkUnerledigt};
}

// The kinds by their captions, the pairs by their names without "chk".
void TBelegFilterBoxen::Schreiben(TStringList &list) const
{
    for (const QCheckBox *b : AlleBoxen())
        list.SetValues(b->objectName().mid(3), b->isChecked() ? QStringLiteral("J") : QStringLiteral("N"));
}

// A box without a line (nothing saved yet) keeps its form default.
void TBelegFilterBoxen::Lesen(const TStringList &list)
{
    for (QCheckBox *b : AlleBoxen()) {
        const QString name = b->objectName().mid(3);
        if (list.IndexOfName(name) >= 0)
            b->setChecked(list.Values(name) == u"J");
    }
}
