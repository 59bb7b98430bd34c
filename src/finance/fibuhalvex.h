#pragma once
// The Halvex target of the accounting export: the income/expense program
// keeps its data in dBase tables below its data folder (the setting
// PfadBuchhaltung). Its "Setup.dbf" names the client and the booking year;
// the program appends one row per booking to "Tessaro.dbf" in the folder
// <data folder>/<client>/<year>, which Halvex reads in.
//
//   const THalvexSetup setup = HalvexSetupLesen(pfad);         // raises EDbfError
//   StartHalvex(lauf, auswahl, setup.Mandant, setup.Jahr);
//
// Each row is on disk (the record count with it) before its booking is
// archived, deleted or stamped; a row that cannot be written fails only its
// booking. Without widgets; main thread only.

#include "base/bcd.h"

#include <QString>

namespace Finance {

class TFibuExportLauf;
struct TFibuAuswahl;

struct THalvexSetup {
    QString Mandant;
    QString Jahr;
};

// The data folder's client and booking year (BUCHUNGSJA, else BUCHUNGSJAHR);
// raises EDbfError when "Setup.dbf" cannot be read or lacks MANDANTNR.
THalvexSetup HalvexSetupLesen(const QString &ordner);
// The booking table of the client's year.
QString HalvexTabelle(const QString &ordner, const QString &mandant, const QString &jahr);
// The setting Eurokurs as a decimal; 1.95583 when empty or no number.
TBcd HalvexEurokurs();

// The Halvex page's run; true when every booking went over.
bool StartHalvex(TFibuExportLauf &lauf, const TFibuAuswahl &auswahl, const QString &mandant, const QString &jahr);

} // namespace Finance
