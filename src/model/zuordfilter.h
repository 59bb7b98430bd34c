#pragma once
// The filter that the link objects of the mail product's link tables share
// (ADRESSENZUORD, AUFGABENZUORD, TERMINEZUORD): the target record and the
// target kind of a link (ZIELLFDNR, ZIELTYP; kinds: 10 address, 30 task,
// 50 contact, 60 e-mail ...) and, for the links of tasks and appointments,
// the visibility of the joined calendar row to one user.

#include <QString>

class TParams;
class TZNQuerySlave;

// Kinds of link targets (ZIELTYP).
enum TZielTyp {
    ztAdresse = 10, ztAnsprechpartner = 20, ztAufgabe = 30, ztTermin = 40, ztKontakt = 50, ztEMail = 60,
    ztDokument = 70, ztTextvorlage = 80, ztProjekt = 90, ztAuftrag = 100, ztArtikel = 110, ztOffenerPosten = 120,
    ztZahlung = 130
};

struct TZuordFilter {
    QString OwnedByOrPublic; // user short code; empty: no visibility condition
    qint64 ZielLfdnr = 0;
    int ZielTyp = 0;

    // The conditions in their order: visibility, target record, target kind.
    // With a master, the target conditions stand even when the values are 0.
    void AddConditions(TZNQuerySlave &slave, const QString &table, bool withMaster) const;
    // The master's values first (its LFDNR, kind address), then the filter's,
    // which take precedence where set.
    void SetParameters(TParams &params, bool withMaster, qint64 masterLfdnr) const;
};

// The status of a task or appointment in words: "e" "erledigt", "ib" "in
// Bearbeitung", "nb" "nicht begonnen", "z" "zurückgestellt" (case ignored),
// anything else "-".
QString EventStatusText(const QString &status);
