// The editor's display: the shown document with its lock, its positions and
// its totals.

#include "documents/atrbst.h"

#include "base/znbcd.h"
#include "controls/verovecontrols.h"
#include "controls/zddateedit.h"
#include "documents/atrbstsperre.h"
#include "forms/btmod.h"
#include "controls/zndbdateedit.h"
#include "forms/zndbedits.h"
#include "model/atrbstobj.h"
#include "documents/atrposgrid.h"
#include "posting/atrpostree.h"
#include "model/btobj.h"
#include "schema/markobj.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

// FAnzeigeZaehler is raised exactly while setPlainText runs, so a handler called from within it
// can tell shown text from typed text. The guard lowers it on every way out, and a count, unlike a
// flag, survives nested calls.
void TfrmAtrBst::ShowTextOf(const QString &text)
{
    ++FAnzeigeZaehler;
    const auto back = qScopeGuard([this] { --FAnzeigeZaehler; });
    memText->setPlainText(text);
}

void TfrmAtrBst::ShowDatum(const QDate &datum)
{
    // Blocked so that showing a date does not set off the edit's change signals; an invalid date
    // becomes the edit's own empty value.
    const QSignalBlocker blockDatum(dtpDatum);
    dtpDatum->setDate(datum.isValid() ? datum : TZNDBDateEdit::Leer());
    dtpDatum->setProperty("geaendert", false);
}

void TfrmAtrBst::LeereAnzeige()
{
    for (QLineEdit *edit : {edtAuftragnr, edtKundennr, edtRabatt}) {
        edit->clear();
        edit->setModified(false);
    }
    ShowDatum(QDate());
    cbxErledigt->setChecked(false);
    cbxMark->setChecked(false);
    lblGebRes->clear();
    rbtStIncl->setChecked(true);
    ShowTextOf(QString());
    dtpStorniertAm->setVisible(false);
    lblStorniertAm->setVisible(false);
}

// Shows the current row, or the empty card when there is none. The lock is worked out and applied
// before that choice, so it is renewed for the empty display too.
void TfrmAtrBst::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    lblAtrBstArt->clear();
    const bool hatBeleg = FAtrBst && FAtrBst->Get_Active() && FAtrBst->ExistsDS();
    dsAuftrag->SetEnabled(true);
    lblGebRes->clear();
    const TAtrBstSperre sperre = AtrBstSperre(hatBeleg ? FAtrBst : nullptr, FIsAuftrag, FEinst.ErledigteAenderbar,
                                              FEinst.GebuchteAenderbar);
    FEditSperre = sperre.Gesperrt;
    FSperrText = sperre.Text;
    SetEditSperren();
    cbxErledigt->setEnabled(hatBeleg);
    cbxMark->setEnabled(hatBeleg && pgcMain->currentWidget() == tsKartei);
    ZeichenFuerBeleg(hatBeleg ? FAtrBst->Get_LFDNR() : 0);
    if (!hatBeleg) {
        LeereAnzeige();
        return;
    }
    lblAtrBstArt->setText(FEinst.Namen.ArtName(*FAtrBst));
    edtAuftragnr->setText(FAtrBst->Get_AUFTRAGNR().trimmed());
    edtKundennr->setText(FAtrBst->Get_KUNDENNR());
    edtRabatt->setText(FAtrBst->FieldByName(QStringLiteral("RABATT")).AsString());
    for (QLineEdit *edit : {edtAuftragnr, edtKundennr, edtRabatt})
        edit->setModified(false);
    ShowDatum(FAtrBst->Get_DATUM().date());
    // During an insert both boxes keep their state; otherwise they are set with signals blocked,
    // so that display does not act like a click.
    if (FAtrBst->State() != TDataSetState::dsInsert) {
        const QSignalBlocker blockErledigt(cbxErledigt), blockMark(cbxMark);
        cbxErledigt->setChecked(FAtrBst->Get_ERLEDIGT());
        cbxMark->setChecked(FMark && FMark->isMark(FAtrBst->Get_LFDNR()));
    }
    // Posted goes before reserved: a row with both flags shows only "gebucht".
    if (FAtrBst->Get_GEBUCHT())
        lblGebRes->setText(QStringLiteral("gebucht"));
    else if (FAtrBst->Get_RESERVIERT())
        lblGebRes->setText(QStringLiteral("reserviert"));
    const bool storniert = FAtrBst->Get_STORNIERTAM().isValid();
    dtpStorniertAm->setVisible(storniert);
    lblStorniertAm->setVisible(storniert);
    if (storniert)
        dtpStorniertAm->setDate(FAtrBst->Get_STORNIERTAM().date());
    const QString inkl = FAtrBst->Get_STEUERINKL();
    // Blocked to the end of the method, so that checking the button for STEUERINKL, such as
    // rbtStzzgl for "N", does not look like a user's choice.
    const QSignalBlocker b1(rbtStIncl), b2(rbtStzzgl), b3(rbtStohne);
    rbtStIncl->setChecked(inkl == u"J");
    rbtStzzgl->setChecked(inkl == u"N");
    rbtStohne->setChecked(inkl == u"0");
    edtGruppe->setText(FAtrBst->Get_KUNDENLFDNR() > 0 ? GetGruppen(FAtrBst->Get_KUNDENLFDNR()) : QString());
}

// Acts only when the document changes: showing number 17 again returns at once, while going from
// 17 to 18, or to 0 for no document, switches the old signs off before the timer is set.
void TfrmAtrBst::ZeichenFuerBeleg(qint64 lfdnr)
{
    if (lfdnr == FZeichenBeleg)
        return;
    FZeichenBeleg = lfdnr;
    BTSignButton(btnOP, false);
    BTSignButton(btnDokumente, false);
    SetButtonRefreshTimer(6);
}

void TfrmAtrBst::FormActivate()
{
    TfrmZNBaseMDI::FormActivate();
    // Needed here because ZeichenFuerBeleg leaves the timer alone while the same document stays
    // shown.
    SetButtonRefreshTimer(6);
}

// The controls that follow the document lock. cbxErledigt and cbxMark are not among them;
// PrintData enables those by its own conditions.
QList<QWidget *> TfrmAtrBst::SperrControls() const
{
    QList<QWidget *> controls{edtAuftragnr, dtpDatum,    edtKundennr,     dbedtAnrede,  dbedtTitel,
                              dbedtName,    dbedtVorname, dbedtName2,     dbedtName3,   rbtStIncl,
                              rbtStzzgl,    rbtStohne,   dbedtStrasse,    dtpStorniertAm, dbedtLand,
                              dbedtPLZ,     dbedtOrt,    edtRabatt,       dbedtSkontotage, dbedtSkonto,
                              dbedtZahlbarin, dtpLiefertermin, comLieferart, comZahlweise};
    for (TZNwwDBEdit *freifeld : dbedtAtrFreifeld)
        controls << freifeld;
    return controls;
}

// Goes from the general to the special: the first call puts the document lock on all controls,
// then the settings can only tighten it. In reverse order, an unlocked document could release
// number or address fields that the settings keep read-only.
void TfrmAtrBst::SetEditSperren()
{
    ReadOnlyToControls(SperrControls(), FEditSperre, FSperrText);
    if (FEinst.NrReadOnly)
        edtAuftragnr->setReadOnly(true);
    if (!FEinst.KunEditierbar)
        ReadOnlyToControls({dbedtAnrede, dbedtTitel, dbedtName, dbedtVorname, dbedtName2, dbedtName3, dbedtStrasse,
                            dbedtLand, dbedtPLZ, dbedtOrt},
                           true, FSperrText);
    btnKundennr->setVisible(!FEditSperre);
    btnName->setVisible(!FEditSperre && FEinst.KunEditierbar);
    btnVorname->setVisible(!FEditSperre && FEinst.KunEditierbar);
}

void TfrmAtrBst::PrintDetailData()
{
    TfrmZNBaseMDI::PrintDetailData();
    if (!FAtrBst || !FAtrBst->Get_Active() || inDropEditMode())
        return;
    // A row still being inserted gets an empty position set instead of a filter on its number.
    const bool hatBeleg = FAtrBst->ExistsDS() && FAtrBst->State() != TDataSetState::dsInsert;
    if (hatBeleg) {
        FAtrpos->Set_FltAuftragLfdnr(FAtrBst->Get_LFDNR());
        FAtrpos->Open();
    } else {
        FAtrpos->OpenEmpty();
    }
    FAPRoot->LoadFromDB();
    PrintSumme();
    TAPNode *erste = FAPRoot->FirstAPChild();
    if (erste)
        erste->SetFocus();
    // Without positions the text is emptied, so nothing of the previous document stays visible.
    ShowTextOf(erste ? erste->TEXT : QString());
}

void TfrmAtrBst::PrintSumme()
{
    TBcd endbetrag, mwst;
    if (FAtrBst && FAtrBst->Get_Active() && FAtrBst->ExistsDS()) {
        endbetrag = MyRoundGPreis(FAtrBst->Get_ENDBETRAG());
        mwst = MyRoundGPreis(FAtrBst->Get_STEUER1() + FAtrBst->Get_STEUER2());
    }
    // Net is taken from the two rounded amounts, so the three labels agree: 119.00 with taxes of
    // 12.00 and 7.00 shows 19.00 tax and 100.00 net.
    const TBcd netto = MyRoundGPreis(endbetrag - mwst);
    lblEndbetrag->setText(MyPrintGPreis(endbetrag).trimmed());
    lblMwSt->setText(MyPrintGPreis(mwst).trimmed());
    lblNettobetrag->setText(MyPrintGPreis(netto).trimmed());
    DoPrintSumme(netto);
}
