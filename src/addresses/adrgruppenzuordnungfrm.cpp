/*
 * Fills a tree with tickable address groups and applies the ticked ones to each row of the address
 * object in ActiveZNDBObj. Opening the dialog rebuilds the list; Ausfuehren then reads the ticks
 * and the radio buttons, asks for confirmation, copies the keys of the rows and passes them one by
 * one to a TAdrGruppenZuordnung. The address object is moved through its rows on the way, so its
 * current row and its controls are restored however the run ends.
 */
#include "addresses/adrgruppenzuordnungfrm.h"

#include "base/exceptionname.h"
#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "forms/znprogressform.h"
#include "model/adressenobj.h"
#include "model/adrgruppenzuordnung.h"
#include "schema/btglobalsmod.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmAdrGruppenzuordnung::TfrmAdrGruppenzuordnung(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Gruppenzuordnung"));
}

void TfrmAdrGruppenzuordnung::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    auto *layout = new QVBoxLayout(this);
    auto *titel = new QLabel(QStringLiteral("Zuordnung von Adressgruppen"), this);
    QFont fett = titel->font();
    fett.setBold(true);
    titel->setFont(fett);
    layout->addWidget(titel);
    auto *box = new QGroupBox(QStringLiteral("Gruppenauswahl"), this);
    auto *boxLayout = new QVBoxLayout(box);
    lvGruppen = new QTreeWidget(box);
    lvGruppen->setObjectName(QStringLiteral("lvGruppen"));
    lvGruppen->setHeaderLabels({QStringLiteral("Gruppe"), QStringLiteral("Bezeichnung")});
    lvGruppen->setRootIsDecorated(false);
    boxLayout->addWidget(lvGruppen);
    layout->addWidget(box, 1);
    rbtAdd = new QRadioButton(QStringLiteral("Ausgewählte Gruppen hinzufügen"), this);
    rbtDelete = new QRadioButton(QStringLiteral("Ausgewählte Gruppen entfernen"), this);
    rbtSet = new QRadioButton(QStringLiteral("Nur ausgewählte Gruppen eintragen (evtl. vorhandene Gruppenzuordnungen entfernen)"),
                              this);
    // The three buttons share this widget as parent, so Qt keeps them exclusive. With one preset,
    // a mode is in force from the start, and Ausfuehren can take adding as the case that is left
    // when neither rbtDelete nor rbtSet is checked.
    rbtAdd->setChecked(true);
    for (QRadioButton *rb : {rbtAdd, rbtDelete, rbtSet})
        layout->addWidget(rb);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *ausfuehren = new QPushButton(QStringLiteral("&Ausführen"), this);
    auto *schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    auto *hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe->setEnabled(false);
    connect(ausfuehren, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Ausfuehren(); }); });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *b : {ausfuehren, schliessen, hilfe})
        knoepfe->addWidget(b);
    layout->addLayout(knoepfe);
    setGeometry(10, 10, 465, 340);
}

void TfrmAdrGruppenzuordnung::OpenMDIDialog(qint64 lfdnr)
{
    // Refilling on each opening drops the ticks of an earlier use and picks up the groups as they
    // are now.
    GruppenFuellen();
    TfrmZNBaseMDI::OpenMDIDialog(lfdnr);
}

void TfrmAdrGruppenzuordnung::GruppenFuellen()
{
    lvGruppen->clear();
    TBTGGruppen &gruppen = BTGGruppen();
    for (int i = 0; i < gruppen.count(); ++i) {
        const TBTGGruppenItem *gruppe = gruppen.Get_Items(i);
        auto *item = new QTreeWidgetItem(lvGruppen, {gruppe->KURZBEZ, gruppe->BEZEICHNUNG});
        // The record number travels with the item, so Angekreuzt finds the right group whatever
        // position sorting gives it.
        item->setData(0, Qt::UserRole, gruppe->LFDNR);
        item->setCheckState(0, Qt::Unchecked);
    }
    lvGruppen->sortItems(0, Qt::AscendingOrder);
}

// The comparison is exact, including case, and stops at the first match; ticks on other items stay
// as they are.
bool TfrmAdrGruppenzuordnung::Ankreuzen(const QString &kurzbez, bool an)
{
    for (int i = 0; i < lvGruppen->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *item = lvGruppen->topLevelItem(i); item->text(0) == kurzbez) {
            item->setCheckState(0, an ? Qt::Checked : Qt::Unchecked);
            return true;
        }
    return false;
}

QStringList TfrmAdrGruppenzuordnung::Angeboten() const
{
    QStringList namen;
    for (int i = 0; i < lvGruppen->topLevelItemCount(); ++i)
        namen << lvGruppen->topLevelItem(i)->text(0);
    return namen;
}

QList<qint64> TfrmAdrGruppenzuordnung::Angekreuzt() const
{
    QList<qint64> gruppen;
    for (int i = 0; i < lvGruppen->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *item = lvGruppen->topLevelItem(i); item->checkState(0) == Qt::Checked)
            gruppen << item->data(0, Qt::UserRole).toLongLong();
    return gruppen;
}

void TfrmAdrGruppenzuordnung::Ausfuehren()
{
    // The cast gives null both for a missing object and for one of another type. These cases, a
    // closed object and an empty result all end here without a message.
    auto *adressen = dynamic_cast<TCustomAdressen *>(ActiveZNDBObj);
    if (!adressen || !adressen->Get_Active() || !adressen->ExistsDS())
        return;
    const QList<qint64> gruppen = Angekreuzt();
    // An empty selection is let through only for rbtSet, where it means that no group is to
    // remain. Adding or removing nothing would be a run without effect.
    if (gruppen.isEmpty() && !rbtSet->isChecked()) {
        MsgBox(this, QStringLiteral("Es sind keine Gruppen ausgewählt."), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The count serves twice: in the question and as the range of the progress window.
    const int anzahl = adressen->GetCount();
    if (MsgBoxKeepingData(this,
                          Format(QStringLiteral("Es sind %s Adressen aufgelistet. Möchten Sie wirklich diese Gruppen "
                                                "zuordnen?"),
                                 FormatNumber(anzahl, 0, true)),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    const TGruppenZuordnungsArt art = rbtDelete->isChecked() ? TGruppenZuordnungsArt::Entfernen
                                      : rbtSet->isChecked()  ? TGruppenZuordnungsArt::Setzen
                                                             : TGruppenZuordnungsArt::Hinzufuegen;
    // Groups and mode are fixed here for the whole run; ticks changed later do not reach it.
    TAdrGruppenZuordnung zuordnung(adressen->ZNDBProvider(), gruppen, art);
    const qint64 gemerkt = adressen->Get_LFDNR();
    // The rows first: the per-address transactions must not end the object's open result midway.
    QList<std::pair<qint64, QString>> zeilen;
    adressen->DisableControls();
    // The guard is set up right after DisableControls, so each later exit, by exception too,
    // enables the controls again. The remembered row is looked up while they are still disabled,
    // which keeps the jump back off the screen, and message 104 goes out last.
    const auto zurueck = qScopeGuard([this, adressen, gemerkt] {
        StopProgressForm();
        adressen->FindLfdnr(gemerkt);
        adressen->EnableControls();
        SendFormMessage(this, 104);
    });
    for (adressen->First(); !adressen->Eof(); adressen->Next())
        zeilen.append({adressen->Get_LFDNR(), adressen->Get_NR().trimmed()});
    StartProgressForm(QStringLiteral("Gruppenzuordnung"), anzahl, 1);
    // The loop works on the copied keys and no longer moves the address object; nr is carried
    // along only for the error text.
    for (const auto &[lfdnr, nr] : zeilen) {
        // A false result ends the run before the next address; nothing here takes back the
        // addresses already done.
        if (!StepProgressForm())
            break;
        try {
            zuordnung.Adresse(lfdnr);
        } catch (const std::exception &e) {
            // The exception is caught per address, so a yes goes on with the next one. Example: if
            // the third of five fails, yes continues with the fourth, and no leaves the last two
            // untouched.
            if (MsgBoxKeepingData(this,
                                  Format(QStringLiteral("Beim Bearbeiten der Adresse \"%s\" ist ein Fehler aufgetreten:"
                                                        "\r\n%s.%s\r\n\r\nSoll die Zuordnung fortgeführt werden?"),
                                         nr, ExceptionClassName(e), ExceptionText(e)),
                                  MB_YESNO | MB_ICONQUESTION, mrNo)
                != mrYes)
                break;
        }
    }
}
