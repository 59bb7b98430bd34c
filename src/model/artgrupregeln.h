#pragma once
// The rules of the article-group tree that reach beyond one group row:
// whether a chosen parent would close a cycle, the removal of a group with
// all its subgroups (and, when asked, their articles), and the eight
// accounts of a group carried into its member articles.
//
// The tree is read afresh from ARTGRUP for each question; VATERLFDNR NULL
// or 0 marks a main group. Every walk keeps the groups it has seen and ends
// at a parent that names no group, so a damaged tree (a cycle written by
// hand, a parent deleted behind the program's back) cannot hold it up.
//
//   TArtgrupBaum baum = TArtgrupBaum::Lesen(provider);
//   if (baum.WaereRekursion(gruppe, vater)) ... refuse ...
//   ArtgrupLoeschen(gruppen, gruppe, mitArtikeln);   // one transaction

#include "base/exceptions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>

class TCustomArtgrup;
class TCustomArtikel;
class TZNDBProvider;

class TArtgrupBaum {
public:
    static TArtgrupBaum Lesen(TZNDBProvider &provider);

    // True when vater is the group itself or lies below it: the group would
    // become its own ancestor. 0 (main group) is never a cycle.
    bool WaereRekursion(qint64 gruppe, qint64 vater) const;
    // The group and every group below it, each once, children before their parents.
    QList<qint64> Teilbaum(qint64 gruppe) const;

    // Parent of each group, 0 for a main group.
    QHash<qint64, qint64> Vater;
};

// The articles of a deleted group could not be deleted; nothing was deleted.
TESSARO_EXCEPTION(EArtgrupArtikelLoeschen, Exception)

// Deletes the group and its subgroups, with mitArtikeln their articles
// before them, in one transaction on the connection of gruppen (whose rows
// are read again afterwards). Any error rolls everything back; an error
// while deleting articles raises EArtgrupArtikelLoeschen "Die Artikel der
// Gruppe konnten nicht gelöscht werden!" with the error's class and text
// on the next line, any other error passes unchanged.
void ArtgrupLoeschen(TCustomArtgrup &gruppen, qint64 gruppe, bool mitArtikeln);

// The account columns shared by ARTGRUP and ARTIKEL, in the dialog's order:
// revenue, EU with VAT id, EU without, foreign; purchase likewise.
extern const std::array<const char *, 8> ArtgrupKontoSpalten;
using TArtgrupKonten = std::array<QString, 8>;
// The accounts of the group's current row, as its fields hold them (an
// unsaved edit included).
TArtgrupKonten ArtgrupKonten(const TCustomArtgrup &gruppe);

// Writes the accounts into every article whose GRUPPELFDNR is the group
// (its direct members, not those of subgroups), one article after the
// other through the article object, each locked, re-read and written in a
// transaction of its own. The number of articles written; a failed write
// passes on with the earlier articles written.
int ArtgrupKontenEintragen(TCustomArtikel &artikel, qint64 gruppe, const TArtgrupKonten &konten);
