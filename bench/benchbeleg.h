#pragma once
// A large invoice for the benchmarks: the tax keys " 1" (19 %, 16 % before
// 2007) and " 2" (7 %), one store, and one sales invoice of the given number
// of lines at both keys, written in the engine.

#include "benchrawconnection.h"

#include <QString>

// Lines at two keys, every third with a discount of 5 or 10 percent (its
// total rounded per line), every third not eligible for the cash discount.
inline void FillDocument(const QString &file, int lines, int beleg)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(QStringLiteral(
                          "execute block as declare i integer = 1; declare m numeric(15, 6); declare e numeric(15, "
                          "6); declare r numeric(15, 6); declare t numeric(18, 4); declare g numeric(15, 6); begin "
                          "insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                          "(gen_id(GEN_LFDNR, 1), ' 1', 19, 16, '2007-01-01'); "
                          "insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                          "(gen_id(GEN_LFDNR, 1), ' 2', 7, 7, '1983-01-01'); "
                          "insert into LAGER (LFDNR, LAGER) values (600000, 'Hauptlager'); "
                          "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                          "RESERVIERT, ERLEDIGT) values (%2, 'A', 4, '           1', '2026-12-12', 'N', 'N', 'N', "
                          "'N'); "
                          "while (i <= %1) do begin "
                          "m = mod(:i, 7) + 1; e = 1.25 * :i; r = mod(:i, 3) * 5; "
                          "t = :m * :e; g = round(:t * (100 - :r) / 100, 2); "
                          "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELNR, BEZEICHNUNG, MENGE, EPREIS, "
                          "GPREIS, GPREISNETTO, RABATT, PREISEINHEIT, STEUERSATZ, PREISANZEIGEN, POSITIONANZEIGEN, "
                          "POSITIONBUCHEN, SKONTIERBAR, EKPREIS, ERTRAG, PROVISIONSBETRAG, GEWICHTPROSTUECK) values "
                          "(gen_id(GEN_LFDNR, 1), %2, :i * 100, 'Pos', 'A' || :i, 'Zeile ' || :i, :m, :e, :g, :g, "
                          ":r, 1, iif(mod(:i, 2) = 0, ' 1', ' 2'), 'J', 'J', 'J', iif(mod(:i, 3) = 0, 'N', 'J'), 1, "
                          "0.5, 0.1, 0.2); "
                          "i = i + 1; end end")
                          .arg(lines)
                          .arg(beleg)
                          .toLatin1());
    raw.Commit();
}
