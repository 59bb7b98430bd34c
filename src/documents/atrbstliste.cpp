// The list page of the editor: the filter panel (atrbstlistenfilter.h holds
// its values), the search with its two retry questions, goto from a field or
// column to the linked document or address, and the document folder.

#include "documents/atrbst.h"

#include "base/stringlist.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/verovecontrols.h"
#include "controls/zddateedit.h"
#include "forms/filedokumenter.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/zngridbasefra.h"
#include "forms/zndbedits.h"
#include "model/atrbstobj.h"
#include "schema/miscdbmod.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A filter's date that can stay empty.
TzdDateEdit *DatumEdit(const QString &name)
{
    auto *edit = new TzdDateEdit;
    edit->setObjectName(name);
    edit->LeerErlauben(QDate(1900, 1, 1));
    return edit;
}

QLineEdit *Edit(const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

} // namespace

// Builds the filter panel and keeps its widgets in members. Other methods test comFltArt to learn
// whether the panel exists, so the widgets have to be created together here.
QWidget *TfrmAtrBst::CreateFilterFelder()
{
    panFilterFelder = new QWidget;
    panFilterFelder->setObjectName(QStringLiteral("panFilterFelder"));
    auto *grid = new QGridLayout(panFilterFelder);
    grid->setContentsMargins(0, 0, 0, 0);
    comFltArt = new QComboBox;
    comFltArt->setObjectName(QStringLiteral("comFltArt"));
    // The index of an entry, not its text, is stored as Filterart and saved with the filter. A
    // reordered list would give filters already saved another meaning.
    comFltArt->addItems({QStringLiteral("Exakt"), QStringLiteral("Teilweise am Anfang"),
                         QStringLiteral("Teilweise innerhalb des Feldes"), QStringLiteral("Teilweise am Ende")});
    // Index 1 equals the default of Filterart in TAtrBstListenFilter, so a new panel and a new
    // filter object agree.
    comFltArt->setCurrentIndex(1);
    comFltStatus = new QComboBox;
    comFltStatus->setObjectName(QStringLiteral("comFltStatus"));
    // Here too the index is the stored value: 1 and 2 end up in the condition for "erledigt", 3
    // and 4 in the one for "gebucht". New entries belong at the end, together with a higher limit
    // in ReadFromFilterList.
    comFltStatus->addItems({QStringLiteral("alle"), QStringLiteral("erledigt"), QStringLiteral("unerledigt"),
                            QStringLiteral("gebucht"), QStringLiteral("ungebucht")});
    edtFltAuftragnr = Edit(QStringLiteral("edtFltAuftragnr"));
    edtFltKundennr = Edit(QStringLiteral("edtFltKundennr"));
    edtFltName = Edit(QStringLiteral("edtFltName"));
    edtFltName2 = Edit(QStringLiteral("edtFltName2"));
    edtFltSuchbegriff = Edit(QStringLiteral("edtFltSuchbegriff"));
    edtFltFreifeld1 = Edit(QStringLiteral("edtFltFreifeld1"));
    edtFltVolltext = Edit(QStringLiteral("edtFltVolltext"));
    dtpFltDatumVon = DatumEdit(QStringLiteral("dtpFltDatumVon"));
    dtpFltDatumBis = DatumEdit(QStringLiteral("dtpFltDatumBis"));
    dtpFltGeaendertAmVon = DatumEdit(QStringLiteral("dtpFltGeaendertAmVon"));
    dtpFltGeaendertAmBis = DatumEdit(QStringLiteral("dtpFltGeaendertAmBis"));
    cbxFltVolltextPositionen = new QCheckBox(QStringLiteral("auch in den Positionen"));
    cbxFltVolltextPositionen->setObjectName(QStringLiteral("cbxFltVolltextPositionen"));
    btnSearch = new QPushButton(QStringLiteral("Su&che beginnen"));
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    // Places a label in the given column and its control in the next one. The calls therefore use
    // columns 0, 2 and 4, and the controls stand in 1, 3 and 5.
    const auto feld = [grid](int zeile, int spalte, const QString &text, QWidget *control) {
        grid->addWidget(Beschriftung(text, control), zeile, spalte);
        grid->addWidget(control, zeile, spalte + 1);
    };
    feld(0, 0, QStringLiteral("A&rt:"), comFltArt);
    feld(0, 2, QStringLiteral("Auftrag&nr."), edtFltAuftragnr);
    feld(0, 4, QStringLiteral("&Status:"), comFltStatus);
    feld(1, 0, QStringLiteral("K&undennr."), edtFltKundennr);
    feld(1, 2, QStringLiteral("N&ame"), edtFltName);
    feld(1, 4, QStringLiteral("Name &2 / Firma"), edtFltName2);
    feld(2, 0, QStringLiteral("Datum &vom"), dtpFltDatumVon);
    feld(2, 2, QStringLiteral("bis"), dtpFltDatumBis);
    feld(2, 4, QStringLiteral("Suchbegriff"), edtFltSuchbegriff);
    feld(3, 0, QStringLiteral("Geändert vom"), dtpFltGeaendertAmVon);
    feld(3, 2, QStringLiteral("bis"), dtpFltGeaendertAmBis);
    feld(3, 4, QStringLiteral("Freifeld1"), edtFltFreifeld1);
    // The label was created inside feld, so it is fetched back from its cell. Row and column must
    // match the call just above; another cell would yield a wrong widget or a null pointer, which
    // the next line dereferences.
    lblFltFreifeld1 = qobject_cast<QLabel *>(grid->itemAtPosition(3, 4)->widget());
    lblFltFreifeld1->setObjectName(QStringLiteral("lblFltFreifeld1"));
    feld(4, 0, QStringLiteral("Voll&textsuche"), edtFltVolltext);
    // The box carries its own text and needs no label, so it spans the label and control columns 2
    // and 3.
    grid->addWidget(cbxFltVolltextPositionen, 4, 2, 1, 2);
    grid->addWidget(btnSearch, 4, 5);
    connect(btnSearch, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { actAtrSucheExecute(); }); });
    // Enter in a filter field starts the search.
    for (QLineEdit *edit : {edtFltAuftragnr, edtFltKundennr, edtFltName, edtFltName2, edtFltSuchbegriff,
                            edtFltFreifeld1, edtFltVolltext})
        connect(edit, &QLineEdit::returnPressed, this, [this] { RunReportingErrors([this] { actAtrSucheExecute(); }); });
    return panFilterFelder;
}

// Takes the texts exactly as typed. Trimming waits until the values go to the document object, so
// a saved filter keeps the user's spelling. Each control is dereferenced, so the panel must exist.
TAtrBstListenFilter TfrmAtrBst::FilterAusControls() const
{
    TAtrBstListenFilter f;
    f.Filterart = comFltArt->currentIndex();
    f.Auftragnr = edtFltAuftragnr->text();
    f.Status = comFltStatus->currentIndex();
    f.Kundennr = edtFltKundennr->text();
    f.Name = edtFltName->text();
    f.Name2 = edtFltName2->text();
    f.DatumVon = dtpFltDatumVon->Datum();
    f.DatumBis = dtpFltDatumBis->Datum();
    f.GeaendertAmVon = dtpFltGeaendertAmVon->Datum();
    f.GeaendertAmBis = dtpFltGeaendertAmBis->Datum();
    f.Suchbegriff = edtFltSuchbegriff->text();
    f.Freifeld1 = edtFltFreifeld1->text();
    f.Volltext = edtFltVolltext->text();
    f.VolltextPositionen = cbxFltVolltextPositionen->isChecked();
    return f;
}

// The reverse of FilterAusControls: a field added to one has to be added to the other, or it is
// lost on the way between panel and FListenFilter. Needs the panel as well.
void TfrmAtrBst::FilterInControls()
{
    const TAtrBstListenFilter &f = FListenFilter;
    comFltArt->setCurrentIndex(f.Filterart);
    edtFltAuftragnr->setText(f.Auftragnr);
    comFltStatus->setCurrentIndex(f.Status);
    edtFltKundennr->setText(f.Kundennr);
    edtFltName->setText(f.Name);
    edtFltName2->setText(f.Name2);
    dtpFltDatumVon->SetDatum(f.DatumVon);
    dtpFltDatumBis->SetDatum(f.DatumBis);
    dtpFltGeaendertAmVon->SetDatum(f.GeaendertAmVon);
    dtpFltGeaendertAmBis->SetDatum(f.GeaendertAmBis);
    edtFltSuchbegriff->setText(f.Suchbegriff);
    edtFltFreifeld1->setText(f.Freifeld1);
    edtFltVolltext->setText(f.Volltext);
    cbxFltVolltextPositionen->setChecked(f.VolltextPositionen);
}

// Empties the panel but starts no search. The controls are read first because Clear keeps the
// search kind: with "Teilweise am Ende" chosen in the panel, FListenFilter takes over 3, loses
// everything else and is shown again with 3.
void TfrmAtrBst::ClearFilter()
{
    FListenFilter = FilterAusControls();
    FListenFilter.Clear();
    FilterInControls();
}

// Hands the conditions to the document object, after the base class has set its own. Without a
// document object there is nothing to set.
void TfrmAtrBst::SetFilter()
{
    TfrmZNBaseMDI::SetFilter();
    if (!FAtrBst)
        return;
    // The panel wins over FListenFilter while it exists. Without it, the values last read from a
    // filter list apply.
    if (comFltArt)
        FListenFilter = FilterAusControls();
    FListenFilter.SetFilter(*FAtrBst);
}

// Saves what the panel shows at this moment, even if no search has been run with it. The method is
// const, so the values go straight to the list and FListenFilter stays as it was.
void TfrmAtrBst::WriteToFilterList(TStringList &list) const
{
    TfrmZNBaseMDI::WriteToFilterList(list);
    (comFltArt ? FilterAusControls() : FListenFilter).WriteToFilterList(list);
}

// FListenFilter must be filled before FilterInControls, which copies from it. Without a panel the
// values stay there for SetFilter.
void TfrmAtrBst::ReadFromFilterList(const TStringList &list)
{
    TfrmZNBaseMDI::ReadFromFilterList(list);
    FListenFilter.ReadFromFilterList(list);
    if (comFltArt)
        FilterInControls();
}

// Searches up to three times: with the filter as set, then without the additional ZN filter, then
// with a wider search kind. Each further search needs an empty result and the user's consent.
void TfrmAtrBst::actAtrSucheExecute()
{
    // A closed data set counts as nothing found; it is tested first, so IsEmpty is asked only of
    // an open one.
    const auto nichtsGefunden = [this] { return !FAtrBst->Get_Active() || FAtrBst->IsEmpty(); };
    FltSuche();
    if (nichtsGefunden() && ZNFilterOn()) {
        // Any answer but yes ends the whole search, so the question about the search kind does not
        // follow.
        if (MsgBox(this,
                   FIsAuftrag ? QStringLiteral("Es wurden keine passenden Aufträge in den gefilterten Daten "
                                               "gefunden.\r\nMöchten Sie den Filter entfernen und noch einmal über die "
                                               "gesamte Datenmenge suchen?")
                              : QStringLiteral("Es wurden keine passenden Bestellungen in den gefilterten Daten "
                                               "gefunden.\r\nMöchten Sie den Filter entfernen und noch einmal über die "
                                               "gesamte Datenmenge suchen?"),
                   MB_YESNO | MB_ICONQUESTION)
            != mrYes)
            return;
        // Has to come before the repeated search, which would otherwise run under the same
        // restriction.
        DeactivateZNFilter();
        FltSuche();
    }
    // Tested against the latest result, so both questions can appear in one run: first the filter
    // is removed, and if the list is still empty with "Exakt" chosen, this one follows.
    if (nichtsGefunden() && comFltArt->currentIndex() == 0
        && MsgBox(this,
                  (FIsAuftrag ? QStringLiteral("Es wurden keine passenden Aufträge gefunden.")
                              : QStringLiteral("Es wurden keine passenden Bestellungen gefunden."))
                      + QStringLiteral("\r\nSie haben als Suchart \"Exakt\" eingestellt. Soll die Suchart "
                                       "auf\r\n\"Teilweise am Anfang\" umgestellt, und dann nochmal gesucht werden?"),
                  MB_YESNO | MB_ICONQUESTION)
               == mrYes) {
        // The new kind remains selected in the panel after the search.
        comFltArt->setCurrentIndex(1);
        FltSuche();
    }
}

// Prepares a new search: empties the filter, shows the list page and puts the cursor into the
// number field. The search itself waits for Enter or the button.
void TfrmAtrBst::actTBLupeExecute()
{
    ClearFilter();
    pgcMain->setCurrentWidget(tsListe);
    MainPageChange();
    edtFltAuftragnr->setFocus();
}

// Unlike actTBLupeExecute, this leaves the filter and the focus alone.
void TfrmAtrBst::actKLShowListExecute()
{
    pgcMain->setCurrentWidget(tsListe);
}

// Finds out which field the user stands on and opens the document that field refers to. A field
// without such a reference leads to the address of the document's customer.
void TfrmAtrBst::actTBGotoExecute()
{
    if (!HatBeleg())
        return;
    const auto adresse = [this] {
        // A document without an address number does nothing here. The window passes itself as a
        // plain QObject pointer, a type the service can take out of the QVariant without knowing
        // this class.
        if (FAtrBst->Get_KUNDENLFDNR() > 0)
            ModuleRegistry().CallService(ServiceAdresseOeffnen,
                                         {{ArgAdressenLfdnr, qint64(FAtrBst->Get_KUNDENLFDNR())},
                                          {ArgCaller, QVariant::fromValue(static_cast<QObject *>(this))}});
    };
    QString feld;
    // On the list page the focused grid column decides, on other pages the focused edit. If
    // neither is found, feld stays empty and the address is opened.
    if (pgcMain->currentWidget() == tsListe) {
        if (ActiveGridFrame && ActiveGridFrame->FocusedField())
            feld = ActiveGridFrame->FocusedField()->FieldName();
    } else if (auto *edit = qobject_cast<TZNwwDBEdit *>(focusWidget())) {
        // focusWidget() is the one of this window, which remembers its last focused child, not the
        // application's current focus widget.
        feld = edit->DataLink().FieldName();
    }
    // The number shown belongs to the origin document, but the jump uses its record number from
    // URSPRUNGLFDNR. The return keeps the address from opening as well.
    if (feld == u"UATRAUFTRAGNR") {
        OpenAtrBstByLfdnr(FAtrBst->FieldByName(QStringLiteral("URSPRUNGLFDNR")).AsLargeInt());
        return;
    }
    if (feld == u"FATRAUFTRAGNR") {
        OpenAtrBstByLfdnr(FAtrBst->Get_FORTGEFUEHRTLFDNR());
        return;
    }
    // Matches AUFTRAGNR, nine characters, plus exactly two more, such as AUFTRAGNR01. The plain
    // AUFTRAGNR column is too short and falls through to the address.
    if (feld.startsWith(QStringLiteral("AUFTRAGNR")) && feld.size() == 11) {
        // These columns hold only a document number, so the record number must be looked up. If
        // the column is empty, the address opens instead.
        const QString nummer = FAtrBst->FieldByName(feld).AsString().trimmed();
        if (!nummer.isEmpty()) {
            // A number no sales document has leads nowhere.
            OpenAtrBstByLfdnr(LfdnrFromAuftragByAuftragnr(nummer));
            return;
        }
    }
    adresse();
}

// The common condition of import and link: there must be a document, and its pending changes must
// be posted before files are attached to it. If posting does not succeed, nothing is imported.
bool TfrmAtrBst::DokumentOrdnerBereit()
{
    return HatBeleg() && PostPendingEdit();
}

void TfrmAtrBst::actMenDokumenteImportExecute()
{
    // The last argument separates the two actions: false imports the file, true in
    // actMenDokumenteLinkExecute links it.
    if (DokumentOrdnerBereit())
        FileDokumenterSimpleImport(FAtrBst, false);
}

void TfrmAtrBst::actMenDokumenteLinkExecute()
{
    if (DokumentOrdnerBereit())
        FileDokumenterSimpleImport(FAtrBst, true);
}
