/*
 * Builds the rows of a tax rate, all bound to dsMain, and holds the checks its descendants call
 * from CanPost(). The constructor makes the controls once, while StartCreate() refills the two
 * substitute lists on each opening. The checks read the record, not the controls, and can change
 * it: a missing old percentage is written as 0.
 */
#include "options/stsatzbaseedit.h"

#include "base/bcd.h"
#include "base/zddateutils.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/znpoolobject.h"
#include "forms/zndbedits.h"
#include "model/btobj_documents.h"
#include "options/editknoepfe.h"
#include "controls/zndbdateedit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

TZNwwDBComboBox *ErsatzListe(TfrmStSatzBaseEdit *dialog, const QString &name, const QString &field)
{
    auto *box = new TZNwwDBComboBox(dialog);
    box->setObjectName(name);
    box->SetDataSource(dialog->dsMain);
    box->SetDataField(field);
    return box;
}

// A missing object, a missing column and an empty value all count as null, so callers need no
// separate test for them.
bool IstNull(const TZNDBObject *object, const char *name)
{
    const TField *field = object ? object->FindField(QLatin1String(name)) : nullptr;
    return !field || field->IsNull();
}

} // namespace

// "7" becomes " 7", while "19", " 7" and an empty code come back unchanged. Applying it twice
// therefore does no harm.
QString StSatzCode(const QString &code)
{
    return code.size() == 1 ? u' ' + code : code;
}

TfrmStSatzBaseEdit::TfrmStSatzBaseEdit(QWidget *parent) : TfrmZNBaseEditDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    FFelder = new QGridLayout;
    layout->addLayout(FFelder);
    dbedtSteuersatz = NewDBEdit(this, dsMain, QStringLiteral("dbedtSteuersatz"), QStringLiteral("STEUERSATZ"));
    // Two characters are room for "19" as well as for the padded " 7".
    dbedtSteuersatz->setMaxLength(2);
    Zeile(QStringLiteral("Steuersatz"), dbedtSteuersatz, new QLabel(QStringLiteral("(Kürzel)"), this));
    dbedtBezeichnung = NewDBEdit(this, dsMain, QStringLiteral("dbedtBezeichnung"), QStringLiteral("BEZEICHNUNG"));
    Zeile(QStringLiteral("Bezeichnung"), dbedtBezeichnung);
    dtpGueltigAb = new TZNDBDateEdit(this);
    dtpGueltigAb->setObjectName(QStringLiteral("dtpGueltigAb"));
    dtpGueltigAb->SetDataSource(dsMain);
    dtpGueltigAb->SetDataField(QStringLiteral("GUELTIGAB"));
    Zeile(QStringLiteral("Gültig ab"), dtpGueltigAb);
    dbedtSteuer = NewDBEdit(this, dsMain, QStringLiteral("dbedtSteuer"), QStringLiteral("STEUER"));
    Zeile(QStringLiteral("Steuer"), dbedtSteuer, Prozent());
    dbedtSteuerAlt = NewDBEdit(this, dsMain, QStringLiteral("dbedtSteuerAlt"), QStringLiteral("STEUERALT"));
    Zeile(QStringLiteral("Steuer alt"), dbedtSteuerAlt, Prozent());
    cbxSteuersatzEG = ErsatzListe(this, QStringLiteral("cbxSteuersatzEG"), QStringLiteral("STEUERSATZEG"));
    Zeile(QStringLiteral("verwendeter Steuersatz für EG"), cbxSteuersatzEG);
    cbxSteuersatzSonst = ErsatzListe(this, QStringLiteral("cbxSteuersatzSonst"), QStringLiteral("STEUERSATZSONST"));
    Zeile(QStringLiteral("verwendeter Steuersatz sonst"), cbxSteuersatzSonst);

    layout->addStretch();
    layout->addLayout(EditKnoepfe(this, QStringLiteral("&Abbruch")));
    SetKeyControl(dbedtSteuersatz);
}

// Takes the next row of the grid on each call, so rows appear in the order of the calls and those
// of a descendant follow the shared ones.
void TfrmStSatzBaseEdit::Zeile(const QString &caption, QWidget *field, QWidget *extra)
{
    const int row = FFelder->rowCount();
    FFelder->addWidget(new QLabel(caption, this), row, 0);
    FFelder->addWidget(field, row, 1);
    if (extra)
        FFelder->addWidget(extra, row, 2);
}

QLabel *TfrmStSatzBaseEdit::Prozent()
{
    return new QLabel(QStringLiteral("%"), this);
}

void TfrmStSatzBaseEdit::StartCreate()
{
    TfrmZNBaseEditDialog::StartCreate();
    FillErsatzCodes();
}

// Read anew on every opening: a rate added a moment ago is offered.
void TfrmStSatzBaseEdit::FillErsatzCodes()
{
    // The lists are emptied first, otherwise a second opening would show every code twice.
    cbxSteuersatzEG->clear();
    cbxSteuersatzSonst->clear();
    // The empty choice: no substitute.
    cbxSteuersatzEG->addItem(QString());
    cbxSteuersatzSonst->addItem(QString());
    TZNObjHandle<TStSatz> stsatz = TStSatz::GetObjHandle();
    stsatz->DisableFetchDynamic();
    stsatz->Open();
    for (stsatz->First(); !stsatz->Eof(); stsatz->Next()) {
        const QString code = stsatz->Get_STEUERSATZ();
        // The leading blank is what marks a one-character code, so this filter relies on
        // StSatzCode() having been applied before storing: " 7" is skipped, "19" goes into both
        // lists.
        if (code.isEmpty() || code.startsWith(u' '))
            continue;
        cbxSteuersatzEG->addItem(code);
        cbxSteuersatzSonst->addItem(code);
    }
}

// Stops at the first failed check, in the order percentage, date, old percentage. A missing object
// already fails the first one, so the field accesses below it are reached only with an object.
bool TfrmStSatzBaseEdit::ProzenteUndDatumOk()
{
    TZNDBObject *stsatz = ZNDBObject();
    if (IstNull(stsatz, "STEUER")) {
        MsgBox(this, QStringLiteral("Bitte geben Sie die Steuerprozente ein!"), MB_OK | MB_ICONWARNING);
        dbedtSteuer->setFocus();
        return false;
    }
    const QDateTime gueltigAb = stsatz->FieldByName(QStringLiteral("GUELTIGAB")).AsDateTime();
    // The lower bound is needed beside isValid(): 30.12.1899, the zero of the stored day numbers,
    // is a valid date but means that none was entered.
    if (!gueltigAb.isValid() || gueltigAb.date() < QDate(1900, 1, 1)) {
        MsgBox(this, QStringLiteral("Bitte geben Sie das Datum ein, ab dem die Steuer gültig ist!"),
               MB_OK | MB_ICONWARNING);
        dtpGueltigAb->setFocus();
        return false;
    }
    // No old percentage is 0 %, stored as such: the rate's calculation before
    // the date reads a number.
    TField &alt = stsatz->FieldByName(QStringLiteral("STEUERALT"));
    if (alt.IsNull())
        alt.SetAsBcd(TBcd(0));
    // The question is asked only for a rate that charges tax now and has 0 before the date. With
    // 19 and 16, or with a current percentage of 0, the check ends here; with 19 and 0 it goes on.
    if (stsatz->FieldByName(QStringLiteral("STEUER")).AsBcd().IsZero() || !alt.AsBcd().IsZero())
        return true;
    const QString frage =
        QStringLiteral("Sie haben im Feld \"Steuer alt\" keine Steuerprozente eingetragen.\r\n"
                       "Wenn Sie diesen Steuersatz für Aufträge oder Bestellungen vor dem %1 verwenden,\r\n"
                       "wird das Programm deshalb mit 0% Steuer rechnen!\r\n\r\n"
                       "Möchten Sie den alten Steuersatz jetzt nachträglich eingeben?")
            .arg(DateTimeToStr(true, gueltigAb));
    // Any answer but yes accepts the 0 % and lets the posting go on. After yes the 0 stays in the
    // record, so the question returns at the next OK unless another old percentage is entered.
    if (MsgBox(this, frage, QStringLiteral("Warnung"), MB_YESNO | MB_ICONWARNING) != mrYes)
        return true;
    dbedtSteuerAlt->setFocus();
    return false;
}
