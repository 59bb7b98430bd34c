#pragma once
// The table object of STSATZ: the company's tax rates, one row per tax key
// (STEUERSATZ, two characters) with the percentage that applies from its
// switch date GUELTIGAB on (STEUER), the one that applied before (STEUERALT),
// the accounts of the accounting hand-over and the keys that take its place
// for customers in other EU and foreign countries.
//
//   TStSatz &stsatz = DefaultStSatz();              // modelcontext.h, all rows read
//   TBcd prozent = stsatz.Bcd_GetSteuerProz(QStringLiteral(" 1"), QDateTime::currentDateTime());
//
// Keys are two characters wide; a one-character key is stored right-aligned
// (" 0" tax-free, " 1" full rate, " 2" reduced rate), and looking up "1"
// finds " 1". The look-ups work on the rows the object has read (open it on
// all rows first) and never query the database; each posts a pending edit of
// the object first and moves its current row.

#include "model/btobjmodell_documents.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct TStandardStSatz;
struct TKontenWechsel;

class TCustomStSatz : public TBaseStSatz {
public:
    using TBaseStSatz::TBaseStSatz;

    // Sorted by STEUERSATZ; re-reads the country settings when the settings
    // stores have loaded their keys again since the object last read them.
    void Init() override;

    // Copies "LandInland" and "LandEUAusland" of the company-wide settings and
    // notes when the settings stores last loaded. Without settings stores
    // (an object made before the login) the lists stay empty.
    virtual void LoadSetupData();
    const QString &LandInland() const { return FLandInland; }
    const QString &LandEUAusland() const { return FLandEUAusland; }

    // Makes the row of the key current (exact, case-sensitive); false when
    // there is none or the object holds no row.
    bool FindSteuerSatz(const QString &steuersatz);
    // The percentage of the key at the moment: STEUERALT before the row's
    // GUELTIGAB, STEUER from it on (and always when GUELTIGAB is empty). A
    // null moment means today. A key without a row gives 0 and is noted in
    // the diagnosis log as a warning: an article of that key is priced
    // without tax.
    TBcd Bcd_GetSteuerProz(const QString &steuersatz, const QDateTime &datum);

    // Inserts each missing standard key (" 0", " 1", " 2", "10", "11", "12",
    // "20") with its rate and accounts; existing rows are never changed. With
    // showMessage a message names the check once when anything was added.
    // Always true; a failed insert raises and ends the check at that key.
    virtual bool checkstsatz(bool showMessage);
    // The full rate (" 1" and "11" at 19 %) of a company made before its
    // standard accounts moved with the rate may still book on the 16 %
    // accounts of SKR03. Once per company (the company setting
    // "StSatzKonten19Geprueft") the question captioned "Steuersätze" names
    // each key and account pair that still holds that former standard, and
    // only its "Ja" sets them to the 19 % accounts (the 16 % ones for the
    // time before the switch); "Nein", the default, leaves every row as it
    // is. A pair the firm changed is neither named nor touched. True when
    // the question was asked. For an administrator, after checkstsatz.
    bool KontenHinweis();

protected:
    void InitOnce() override;

private:
    QList<TKontenWechsel> FruehereKontenDesVollenSatzes();
    bool SettingsReloaded();
    void InsertStandardRow(const TStandardStSatz &row);

    QDateTime FSysSetupLoaded;
    QDateTime FUserSetupLoaded;
    QString FLandInland;
    QString FLandEUAusland;
};
