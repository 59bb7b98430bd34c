/*
 * Adds six account rows to the shared tax-rate dialog and relies on its checks alone before
 * posting.
 */
#include "options/stsatzktoeditfrm.h"

#include "forms/zndbedits.h"

#include <QGridLayout>
#include <QLabel>

TfrmStsatzKtoEdit::TfrmStsatzKtoEdit(QWidget *parent) : TfrmStSatzBaseEdit(parent)
{
    setWindowTitle(QStringLiteral("Steuer-Konten für Fibu-Schnittstelle"));
    dbedtSteuersatz->setReadOnly(true);
    // Replaces the code field, which the base constructor had named and which is read-only here.
    SetKeyControl(dbedtBezeichnung);
    // Every name needs a twin column ending in ALT: "ERLOESKTO" gives the edits dbedtERLOESKTO and
    // dbedtERLOESKTOALT, bound to ERLOESKTO and ERLOESKTOALT.
    for (const auto &[caption, column] :
         {std::pair{"Erlöskonto", "ERLOESKTO"}, {"Kostenkonto", "KOSTENKTO"}, {"Vorsteuerkonto", "VORSTKTO"},
          {"Umsatzsteuerkonto", "UMSSTKTO"}, {"Skonto-Kto. Vorst. ", "SKTVORSTKTO"},
          {"Skonto-Kto. Ums.St.", "SKTUMSSTKTO"}}) {
        const QString feld = QLatin1String(column);
        Zeile(QString::fromUtf8(caption), NewDBEdit(this, dsMain, QStringLiteral("dbedt") + feld, feld),
              NewDBEdit(this, dsMain, QStringLiteral("dbedt") + feld + QStringLiteral("ALT"),
                        feld + QStringLiteral("ALT")));
    }
    dbedtBezeichnung->setFocus();
}

bool TfrmStsatzKtoEdit::CanPost()
{
    return ProzenteUndDatumOk();
}
