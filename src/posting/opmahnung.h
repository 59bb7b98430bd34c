#pragma once
// The dunning letter of one open item and the undoing of its last dunning
// level, without windows: the checks that refuse a letter, the level and
// interest it gets, and what undoing a level writes.
//
//   const TEinzelMahnung m = EinzelMahnungPruefen(*op, MahnParaLesen());
//   if (m.Status == TEinzelMahnungStatus::Ok) ... Add(op->Get_LFDNR()) with m.Stufe, m.Zinsen ...
//
// A letter is made when the item's total (open amount, fee and interest it
// holds) reaches the minimum of its level; one cent below is refused.

#include "posting/mahnlauf.h"

#include <QDateTime>
#include <QString>

class TCustomOffpos;

enum class TEinzelMahnungStatus { Ok, KeinKunde, Mahnsperre, FuenfteMahnung, NichtFaellig, UnterMindestbetrag };

struct TEinzelMahnung {
    TEinzelMahnungStatus Status = TEinzelMahnungStatus::Ok;
    int Stufe = 0;
    QDateTime FaelligAm;
    TMahnZins Zinsen;
};

// The refusals in their order (no customer, dunning lock, fifth letter
// already sent), then the level due now and the level's minimum amount.
// Interest runs to bis (now).
TEinzelMahnung EinzelMahnungPruefen(const TCustomOffpos &op, const TMahnParaStufen &stufen, const QDateTime &bis);
// The message of a refusal (empty for Ok and NichtFaellig, which asks instead).
QString EinzelMahnungMeldung(TEinzelMahnungStatus status);

enum class TMahnungZurueck { KeinMahndatum, Zurueckgesetzt, ZinsenAbweichend };

// Clears the dunning date of the highest level n that has one and returns
// the item to level n - 1 with that level's fee (level 0: no fee, no
// interest); the interest days then count from RGDATUM to the date of
// dunning n - 1 while the item and level n carry interest. The open amount
// is recomputed; the row stays in edit mode, for the window's next save.
TMahnungZurueck MahnungZuruecknehmen(TCustomOffpos &op, const TMahnParaStufen &stufen);
