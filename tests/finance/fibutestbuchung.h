/*
 * Puts a booking into FIBU for the export tests: the struct supplies a default for each value, and
 * the function inserts them under a new LFDNR, which it returns. Tests override single fields by
 * designated initializers, in the order of declaration. Values enter the SQL as text, so amounts
 * need a decimal point, and only Text has its apostrophes doubled.
 */
#pragma once
// A booking line of FIBU for the accounting export's targets, as posting
// writes one; every column a target reads can be given.

#include "postingsupport/postingdb.h"

struct TFibuTestBuchung {
    QString Datum = QStringLiteral("2026-03-10 09:00");
    QString Soll = QStringLiteral("10000");
    QString Haben = QStringLiteral("8400");
    QString Brutto = QStringLiteral("119");
    QString Netto = QStringLiteral("100");
    QString Skonto = QStringLiteral("0");
    QString Text = QStringLiteral("RG 1");
    QString Beleg = QStringLiteral("AR1");
    QString Steuersatz = QStringLiteral("1");
};

inline int FibuTestBuchung(TPostingDatabase &db, const TFibuTestBuchung &z)
{
    const int lfdnr = db.NewLfdnr();
    // The nine texts go into one arg call, which replaces them in a single pass, so a percent sign
    // with a digit inside a text is not taken for a placeholder.
    db.Exec(QStringLiteral("insert into FIBU (LFDNR, DATUM, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, SOLLKTOART, HABENKTO, "
                           "HABENKTOART, BRUTTO, NETTO, SKONTO, STEUERSATZ, STEUERPROZENT) values (%1, '%2', 'KD-RG', "
                           "'%3', '%4', '%5', 'D', '%6', 'S', %7, %8, %9, '%10', 19)")
                .arg(lfdnr)
                .arg(z.Datum, z.Beleg, QString(z.Text).replace(u'\'', QStringLiteral("''")), z.Soll, z.Haben, z.Brutto,
                     z.Netto, z.Skonto, z.Steuersatz));
    return lfdnr;
}
