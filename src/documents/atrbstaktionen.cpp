// The editor's commands on the shown document: the lock question, the
// "erledigt" and mark boxes, number and date change, saving and opening
// documents by record number.

#include "documents/atrbst.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/verovecontrols.h"
#include "controls/zndbdateedit.h"
#include "forms/zndbedits.h"
#include "documents/atrbstdatum.h"
#include "documents/atrbstnummer.h"
#include "documents/atrbstsperre.h"
#include "documents/atrposgrid.h"
#include "forms/moduleregistry.h"
#include "forms/zngridbasefra.h"
#include "db/znobjectdataset.h"
#include "model/atrbstobj.h"
#include "model/btobj.h"
#include "posting/atrpostree.h"
#include "schema/boundstatement.h"
#include "schema/markobj.h"
#include "schema/miscdbmod.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

// AtrBstAenderungVerweigert answers with the reason for a refusal, so an empty text means the
// document may be changed and any other text doubles as the message. Without a document the answer
// is false and no message appears, even with showMessage set.
bool TfrmAtrBst::CanEdit(bool showMessage, bool ignoreGebucht)
{
    if (!HatBeleg())
        return false;
    const QString verweigert = AtrBstAenderungVerweigert(*FAtrBst, FIsAuftrag, FEinst.ErledigteAenderbar,
                                                         FEinst.GebuchteAenderbar, ignoreGebucht);
    if (verweigert.isEmpty())
        return true;
    if (showMessage)
        MsgError(this, verweigert);
    return false;
}

// UpdateRecord has to run before the base class posts, or text still pending in a header edit
// would miss the write. DoPrintData then shows the row as it stands after the post.
void TfrmAtrBst::DoPost()
{
    // The bound header edits write their pending text first.
    if (FAuftragRows && FAuftragRows->Editing())
        FAuftragRows->UpdateRecord();
    TfrmZNBaseMDI::DoPost();
    DoPrintData();
}

// Runs when the tab has already changed, so currentWidget is the new page. Pending edits are
// posted first; the mark box can be used only on tsKartei and only with a document shown.
void TfrmAtrBst::MainPageChange()
{
    DoPost();
    if (pgcMain->currentWidget() == tsKartei)
        DoPrintData();
    cbxMark->setEnabled(HatBeleg() && pgcMain->currentWidget() == tsKartei);
}

// Handlers that can throw run inside RunReportingErrors, because Qt does not support exceptions
// leaving a slot. The boxes use clicked and the line edits textEdited, which Qt sends for user
// input only, so filling the controls from the record does not start these handlers.
void TfrmAtrBst::ConnectHandlers()
{
    connect(cbxErledigt, &QCheckBox::clicked, this, [this] { RunReportingErrors([this] { cbxErledigtClick(); }); });
    connect(cbxMark, &QCheckBox::clicked, this, [this] { RunReportingErrors([this] { cbxMarkClick(); }); });
    connect(edtAuftragnr, &QLineEdit::editingFinished, this,
            [this] { RunReportingErrors([this] { edtAuftragnrExit(); }); });
    // Only notes that the date changed; dtpDatumExit acts on the note when the field is left.
    // Stepping through several days therefore changes the document's date once, not once for each
    // step.
    connect(dtpDatum, &QDateTimeEdit::dateChanged, this, [this] { dtpDatum->setProperty("geaendert", true); });
    connect(dtpDatum, &QDateTimeEdit::editingFinished, this, [this] { RunReportingErrors([this] { dtpDatumExit(); }); });
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] { RunReportingErrors([this] { MainPageChange(); }); });
    connect(actMenMark, &QAction::triggered, this, [this] { RunReportingErrors([this] { actMenMarkExecute(); }); });
    connect(actMenMarkAll, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actMenMarkAllExecute(); }); });
    connect(actMenUnmarkAll, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actMenUnmarkAllExecute(); }); });
    connect(actTBVorschau, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actTBVorschauExecute(); }); });
    // Typing into the unbound edits and the text memo puts the document into edit mode.
    for (QLineEdit *edit : {edtAuftragnr, edtKundennr, edtRabatt})
        connect(edit, &QLineEdit::textEdited, this,
                [this, edit] { RunReportingErrors([this, edit] { EditBehaeltEingabe(edit); }); });
    // textChanged also fires when the program fills the memo, so FAnzeigeZaehler has to be 0
    // before a change counts as typing.
    connect(memText, &QPlainTextEdit::textChanged, this, [this] {
        if (FAnzeigeZaehler == 0)
            RunReportingErrors([this] { EditBehaeltEingabe(memText); });
    });
    // QPlainTextEdit has no editingFinished signal; the event filter watches for the loss of focus
    // instead.
    memText->installEventFilter(this);
    // editingFinished also comes when a field is left untouched, so isModified decides whether the
    // address counts as changed. These four fields raise the address flag, the name fields below
    // raise the name flag.
    for (TZNwwDBEdit *edit : {dbedtStrasse, dbedtLand, dbedtPLZ, dbedtOrt})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            if (edit->isModified())
                AdressfeldGeaendert(false);
        });
    connect(dbedtAnrede, &QLineEdit::editingFinished, this, [this] {
        if (dbedtAnrede->isModified())
            RunReportingErrors([this] { dbedtAnredeExit(); });
    });
    connect(edtKundennr, &QLineEdit::editingFinished, this,
            [this] { RunReportingErrors([this] { edtKundennrExit(); }); });
    connect(btnKundennr, &QToolButton::clicked, this, [this] { RunReportingErrors([this] { actKundenwahlExecute(); }); });
    for (QToolButton *knopf : {btnName, btnVorname})
        connect(knopf, &QToolButton::clicked, this, [this] { RunReportingErrors([this] { actAPExecute(); }); });
    connect(actTBDetailsuche, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actTBDetailsucheExecute(); }); });
    connect(actTBLupe, &QAction::triggered, this, [this] { RunReportingErrors([this] { actTBLupeExecute(); }); });
    connect(actKLShowList, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actKLShowListExecute(); }); });
    connect(actTBGoto, &QAction::triggered, this, [this] { RunReportingErrors([this] { actTBGotoExecute(); }); });
    actMenDokumenteImport = new QAction(FIsAuftrag ? QStringLiteral("zum Auftrag importieren")
                                                   : QStringLiteral("zur Bestellung importieren"),
                                        this);
    actMenDokumenteImport->setObjectName(QStringLiteral("actMenDokumenteImport"));
    actMenDokumenteLink = new QAction(FIsAuftrag ? QStringLiteral("mit Auftrag verknüpfen")
                                                 : QStringLiteral("mit Bestellung verknüpfen"),
                                      this);
    actMenDokumenteLink->setObjectName(QStringLiteral("actMenDokumenteLink"));
    connect(actMenDokumenteImport, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actMenDokumenteImportExecute(); }); });
    connect(actMenDokumenteLink, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actMenDokumenteLinkExecute(); }); });
    connect(edtRabatt, &QLineEdit::editingFinished, this, [this] { RunReportingErrors([this] { edtRabattExit(); }); });
    for (TZNwwDBEdit *edit : {dbedtTitel, dbedtVorname, dbedtName, dbedtName2, dbedtName3})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            if (edit->isModified())
                AdressfeldGeaendert(true);
        });
}

// Going into edit mode re-reads the row and shows it again, positions and
// memo included: what the user has just typed is put back afterwards.
void TfrmAtrBst::EditBehaeltEingabe(QLineEdit *edit)
{
    // Only the first keystroke gets past this test: after Edit the dataset is no longer in browse
    // state, and later typing stays in the control without a reload.
    if (!HatBeleg() || FAtrBst->State() != TDataSetState::dsBrowse)
        return;
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    FAtrBst->Edit();
    edit->setText(text);
    edit->setCursorPosition(cursor);
    // setText clears the modified flag, and the exit handlers such as edtAuftragnrExit do nothing
    // without it.
    edit->setModified(true);
}

void TfrmAtrBst::EditBehaeltEingabe(QPlainTextEdit *memo)
{
    if (!HatBeleg() || FAtrBst->State() != TDataSetState::dsBrowse) {
        memo->document()->setModified(true);
        return;
    }
    const QString text = memo->toPlainText();
    const int cursor = memo->textCursor().position();
    FAtrBst->Edit();
    ShowTextOf(text);
    QTextCursor stelle = memo->textCursor();
    // QTextCursor does not accept a position past the end of the text, so the old one is capped at
    // the text's length.
    stelle.setPosition(qMin(cursor, int(text.size())));
    memo->setTextCursor(stelle);
    memo->document()->setModified(true);
}

void TfrmAtrBst::memTextExit()
{
    if (!memText->document()->isModified() || !HatBeleg())
        return;
    // Cleared before the node is looked up, so leaving the memo again without new typing does
    // nothing. The text goes into the focused node in memory, and Changed marks that node.
    memText->document()->setModified(false);
    TAPNode *node = vstAtrpos->FocusedNode();
    const QString text = memText->toPlainText();
    if (!node || !vstAtrpos->APTCanEdit(node, 15))
        return;
    node->TEXT = text;
    node->Changed = true;
}

bool TfrmAtrBst::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == memText && event->type() == QEvent::FocusOut)
        RunReportingErrors([this] { memTextExit(); });
    // The event is passed on in every case, so the memo still handles its own loss of focus.
    return TfrmZNBaseMDI::eventFilter(watched, event);
}

void TfrmAtrBst::AdressfeldGeaendert(bool name)
{
    (name ? FRueck.NameGeaendert : FRueck.AdresseGeaendert) = true;
}

void TfrmAtrBst::cbxErledigtClick()
{
    if (inPrintData() || !HatBeleg())
        return;
    // Starting the edit re-reads and shows the row: the box's new state first.
    const bool erledigt = cbxErledigt->isChecked();
    // Setting the box needs no permission; clearing it does, with the check for posted documents
    // left out. After a refusal nothing is edited, and DoPrintData below puts the box back to the
    // stored value.
    if (erledigt || CanEdit(true, true)) {
        FAtrBst->Edit();
        FAtrBst->Set_ERLEDIGT(erledigt);
    }
    DoPrintData();
}

void TfrmAtrBst::cbxMarkClick()
{
    if (inPrintData() || !HatBeleg())
        return;
    // Marks are kept by FMark under the LFDNR and not in the document's row, so no Edit is needed
    // here.
    FMark->SetMark(cbxMark->isChecked(), FAtrBst->Get_LFDNR());
}

void TfrmAtrBst::actMenMarkExecute()
{
    if (!HatBeleg())
        return;
    FMark->SetMark(true, FAtrBst->Get_LFDNR());
    if (ActiveGridFrame)
        ActiveGridFrame->update();
    DoPrintData();
}

void TfrmAtrBst::MarkAll(bool mark)
{
    // With FltArt "A" and mark true the question speaks of "Aufträgen" and "gesetzt". Any answer
    // but Yes leaves marks and display untouched.
    const bool auftraege = FAtrBst->Get_FltArt() == u"A";
    const QString text = QStringLiteral("Sollen jetzt bei allen aufgelisteten %1 die Markierungen %2 werden?")
                             .arg(auftraege ? QStringLiteral("Aufträgen") : QStringLiteral("Bestellungen"),
                                  mark ? QStringLiteral("gesetzt") : QStringLiteral("entfernt"));
    if (MsgBox(this, text, MB_YESNO | MB_ICONQUESTION) != mrYes)
        return;
    if (mark)
        FMark->MarkAllObj(true);
    else
        FMark->UnmarkAllObj(true);
    if (ActiveGridFrame)
        ActiveGridFrame->update();
    DoPrintData();
}

void TfrmAtrBst::actMenMarkAllExecute() { MarkAll(true); }

void TfrmAtrBst::actMenUnmarkAllExecute() { MarkAll(false); }

void TfrmAtrBst::edtAuftragnrExit()
{
    if (FSchreibt > 0 || !edtAuftragnr->isModified() || !HatBeleg())
        return;
    // Cleared before the number is changed: a dialog opened on the way takes the focus, which can
    // send editingFinished a second time, and that call then ends at the test above.
    edtAuftragnr->setModified(false);
    // The guard shows the record again on every way out, so after an exception the field does not
    // keep a number the document did not take.
    const auto zeigen = qScopeGuard([this] { DoPrintData(); });
    AtrBstNummerAendern(this, *FAtrBst, *FAPRoot, edtAuftragnr->text());
}

void TfrmAtrBst::dtpDatumExit()
{
    if (FSchreibt > 0 || !dtpDatum->property("geaendert").toBool() || !HatBeleg())
        return;
    dtpDatum->setProperty("geaendert", false);
    // Starting the edit re-reads and shows the row: the picked date first.
    const QDate datum = dtpDatum->Datum();
    // A document keeps its date: an emptied picker shows it again.
    if (!datum.isValid()) {
        DoPrintData();
        return;
    }
    // Edit comes before Set_DATUM because the field can be set only in edit mode.
    // AtrBstDatumAendern then works on the document with its new date, and PrintSumme comes last
    // to show the totals after that step.
    FAtrBst->Edit();
    FAtrBst->Set_DATUM(datum.startOfDay());
    DoPrintData();
    AtrBstDatumAendern(*FAtrBst, *FAPRoot);
    PrintSumme();
}

void TfrmAtrBst::cbAfterDBWrite()
{
    // Committing the focused control must not start a renumbering or a
    // date change inside this write.
    ++FSchreibt;
    // The guard lowers the counter even when the write-back throws. Left above 0, it would make
    // edtAuftragnrExit and dtpDatumExit ignore every later input.
    const auto fertig = qScopeGuard([this] { --FSchreibt; });
    ResetFocus(this);
    // The write-back first: when it keeps the document in edit (a lock of
    // another user), the document's write is undone, and the positions
    // must not be marked as saved then.
    AtrKunDSEintragen(this, *FAtrBst, *FAdressen, FRueck);
    FAPRoot->SaveToDB();
    SernrPartnerSchreiben();
}

void TfrmAtrBst::OpenAtrBstByLfdnr(qint64 lfdnr)
{
    if (lfdnr == 0)
        return;
    // An invalid value means that no row has this LFDNR, and the call ends without a message.
    const QVariant art = SelectValue(FAtrBst->ZNDBProvider(), QStringLiteral("select ART from AUFTRAG where LFDNR=:LFDNR"),
                                     {{QStringLiteral("LFDNR"), lfdnr}});
    if (!art.isValid())
        return;
    const bool auftrag = art.toString() == u"A";
    if (auftrag == FIsAuftrag) {
        // The list keeps what its search found and shows the document beside it.
        if (!FAtrBst->Get_Active() || !FAtrBst->TakeIn(lfdnr))
            OpenActiveZNDBObj(false, 0, lfdnr);
        pgcMain->setCurrentWidget(tsKartei);
        return;
    }
    // A document of the other kind belongs in the other window: from an order window, an ART other
    // than "A" leads to TfrmBestellung. If that class is not registered, nothing opens.
    const QString name = auftrag ? QStringLiteral("TfrmAuftrag") : QStringLiteral("TfrmBestellung");
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(name))
        GetMDIForm(*cls, this, 0, lfdnr, false);
}
