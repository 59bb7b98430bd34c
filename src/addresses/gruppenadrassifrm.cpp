/*
 * Leads the user through six stacked pages to a set of address marks chosen by group membership.
 * StartCreate opens the data objects and mark sets first and then builds the pages, because the
 * grids borrow plain pointers to both. Each page change ends in UpdateWizard, which sets the
 * buttons and, on the summary page, has Zusammenfassung turn the marked groups into text and into
 * the sets FIncl and FExcl. Ausfuehren rebuilds these sets, picks the fast or the filtered way and
 * leaves the run to Markieren. The pages must be added in the order of TSeite, since the stack's
 * index is compared with those values.
 */
#include "addresses/gruppenadrassifrm.h"

#include "addresses/gruppenfrm.h"
#include "base/format.h"
#include "base/profiler.h"
#include "base/zdappexception.h"
#include "db/znfilter.h"
#include "forms/btmod.h"
#include "forms/znprogressform.h"
#include "model/gruppenmarkierung.h"
#include "schema/markobj.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QVBoxLayout>

TfrmGruppenAdrAssi::TfrmGruppenAdrAssi(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Adressgruppen-Assistent"));
}

TfrmGruppenAdrAssi::~TfrmGruppenAdrAssi() = default;

QWidget *TfrmGruppenAdrAssi::Seite(const QString &titel, const QString &text)
{
    auto *seite = new QWidget(pgcMain);
    auto *layout = new QVBoxLayout(seite);
    auto *kopf = new QLabel(titel, seite);
    QFont fett = kopf->font();
    fett.setBold(true);
    kopf->setFont(fett);
    layout->addWidget(kopf);
    if (!text.isEmpty()) {
        auto *erklaerung = new QLabel(text, seite);
        erklaerung->setWordWrap(true);
        layout->addWidget(erklaerung);
    }
    pgcMain->addWidget(seite);
    return seite;
}

// Both grids get the same FGruppen and differ in their mark set. The mark stays owned by the
// wizard, so StartDestroy has to take it from the grid before the set is freed.
TfraGridQG5Gruppen *TfrmGruppenAdrAssi::GruppenGrid(QWidget *seite, const char *name, TMark *mark)
{
    auto *grid = TfraGridBase::GetGridFrame<TfraGridQG5Gruppen>(seite, FGruppen.get());
    grid->setObjectName(QLatin1String(name));
    grid->DBObject = FGruppen.get();
    grid->Mark = mark;
    seite->layout()->addWidget(grid);
    return grid;
}

void TfrmGruppenAdrAssi::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    FGruppen = TGruppen::GetObjHandle();
    FGruppen->DisableFetchDynamic();
    FGruppen->Open();
    FAdressen = TAdressen::GetObjHandle();
    FAdressen->AutoTransaction = FAdressen->AutoLock = FAdressen->AutoRefresh = true;
    FMarkIncl = GruppenMarks(*FGruppen, QStringLiteral("MGRUPPENLFDNR"));
    FMarkExcl = GruppenMarks(*FGruppen, QStringLiteral("MGRUPPENEXCLLFDNR"));
    FZNFilter = std::make_unique<TZNFilter>();
    FZNFilter->FieldItems().AddFromZNQuery(FAdressen->ZNQuery(), -1);

    auto *layout = new QVBoxLayout(this);
    pgcMain = new QStackedWidget(this);
    layout->addWidget(pgcMain, 1);
    QWidget *s0 = Seite(
        QStringLiteral("Assistent für Adress-Selektionen"),
        QStringLiteral("Dieser Assistent hilft Ihnen, Adressen anhand von Gruppenzuordnungen zu selektieren.\r\n \r\nSie "
                       "können mehrere Adressgruppen auswählen, deren Adressen von diesem Assistenten automatisch "
                       "markiert werden.\r\n \r\nDie markierten Adressen können z.B. für den Serien-E-Mail-Versand und "
                       "den Serienbriefdruck verwendet werden."));
    s0->layout()->addWidget(new QLabel(QStringLiteral("Bitte wählen Sie, auf welche Datenmenge sich die Selektion beziehen soll:")));
    rbtAlleAdressen = new QRadioButton(QStringLiteral("alle in der Datenbank gespeicherten Adressen"), s0);
    rbtFilterAdressen = new QRadioButton(
        QStringLiteral("alle zuvor aufgelisteten Adressen (Such- und Filterergebnis wird berücksichtigt)"), s0);
    rbtAlleAdressen->setChecked(true);
    // Stays disabled until CopyAdressenFilter has supplied a list to choose.
    rbtFilterAdressen->setEnabled(false);
    s0->layout()->addWidget(rbtAlleAdressen);
    s0->layout()->addWidget(rbtFilterAdressen);
    s0->layout()->addWidget(new QLabel(QStringLiteral("Klicken Sie auf \"Weiter\", um fortzufahren.")));

    QWidget *s1 = Seite(QStringLiteral("Bitte markieren Sie diejenigen Adressgruppen, deren Adressen markiert werden sollen:"),
                        QString());
    fraGruppenIncl = GruppenGrid(s1, "fraGruppenIncl", FMarkIncl.get());
    s1->layout()->addWidget(new QLabel(QStringLiteral("Damit eine Adresse markiert wird, muss diese:")));
    // Qt makes radio buttons with the same parent exclude each other, so this pair on s1 is
    // independent of the pairs on s0 and s2. With groups 3 and 5 marked, an address in group 3
    // alone meets the first choice but not the second.
    rbtMarkInclOnce = new QRadioButton(QStringLiteral("Einer der markierten Gruppen zugeordnet sein (oder mehreren)"), s1);
    rbtMarkInclAll = new QRadioButton(QStringLiteral("Allen markierten Gruppen zugeordnet sein"), s1);
    rbtMarkInclOnce->setChecked(true);
    s1->layout()->addWidget(rbtMarkInclOnce);
    s1->layout()->addWidget(rbtMarkInclAll);

    QWidget *s2 = Seite(QStringLiteral("Sie haben nun zusätzlich die Möglichkeit, Adressgruppen zu wählen, deren Adressen "
                                       "von der Selektion ausgeschlossen werden:"),
                        QString());
    fraGruppenExcl = GruppenGrid(s2, "fraGruppenExcl", FMarkExcl.get());
    s2->layout()->addWidget(new QLabel(QStringLiteral("Damit eine Adresse ausgeschlossen wird, muss diese:")));
    rbtMarkExclOnce = new QRadioButton(QStringLiteral("Einer der auszuschließenden Gruppen zugeordnet sein (oder mehreren)"), s2);
    rbtMarkExclAll = new QRadioButton(QStringLiteral("Allen auszuschließenden Gruppen zugeordnet sein"), s2);
    rbtMarkExclOnce->setChecked(true);
    s2->layout()->addWidget(rbtMarkExclOnce);
    s2->layout()->addWidget(rbtMarkExclAll);

    QWidget *s3 = Seite(QStringLiteral("Filter"), QStringLiteral("Sie können nun die Adressen durch einen Filter einschränken:"));
    btnFilter = new QPushButton(QStringLiteral("&Filter"), s3);
    connect(btnFilter, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { FilterBearbeiten(); }); });
    s3->layout()->addWidget(btnFilter);

    QWidget *s4 = Seite(QStringLiteral("Zusammenfassung"), QString());
    lblZusammenfassung = new QLabel(QStringLiteral("Datenbasis: ..."), s4);
    lblZusammenfassung->setWordWrap(true);
    cbxCleanMarks = new QCheckBox(QStringLiteral("bereits vorhandene Adressmarkierungen vor dem Beginn entfernen"), s4);
    s4->layout()->addWidget(lblZusammenfassung);
    s4->layout()->addWidget(cbxCleanMarks);

    QWidget *s5 = Seite(QStringLiteral("Ergebnis"), QString());
    lblErgebnis = new QLabel(QStringLiteral("Es wurden ... Adressen markiert."), s5);
    lblErgebnis->setWordWrap(true);
    s5->layout()->addWidget(lblErgebnis);
    for (QWidget *s : {s0, s1, s2, s3, s4, s5})
        static_cast<QVBoxLayout *>(s->layout())->addStretch();

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    btnZurueck = new QPushButton(QStringLiteral("&Zurück"), this);
    btnWeiter = new QPushButton(QStringLiteral("&Weiter"), this);
    btnAusfuehren = new QPushButton(QStringLiteral("&Ausführen"), this);
    auto *schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    auto *hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe->setEnabled(false);
    connect(btnZurueck, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Zurueck(); }); });
    connect(btnWeiter, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Weiter(); }); });
    connect(btnAusfuehren, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Ausfuehren(); }); });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *b : {btnZurueck, btnWeiter, btnAusfuehren, schliessen, hilfe})
        knoepfe->addWidget(b);
    layout->addLayout(knoepfe);
    resize(560, 460);
}

void TfrmGruppenAdrAssi::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    UpdateWizard();
}

// Needs the grids built by StartCreate. They lose their mark pointers before the sets are freed,
// as they would otherwise be left pointing at deleted objects.
void TfrmGruppenAdrAssi::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    fraGruppenIncl->Mark = nullptr;
    fraGruppenExcl->Mark = nullptr;
    FMarkIncl.reset();
    FMarkExcl.reset();
    FListe.reset();
    FAdressen.reset();
    FGruppen.reset();
}

int TfrmGruppenAdrAssi::Seite() const
{
    return pgcMain->currentIndex();
}

void TfrmGruppenAdrAssi::CopyAdressenFilter(const TZNDBObject &adressen)
{
    // The filter goes into a handle kept apart from FAdressen, so the InitFilter calls of a run do
    // not touch it. A second call reuses the handle.
    if (!FListe)
        FListe = TAdressen::GetObjHandle();
    FListe->CopyFilter(adressen);
    rbtFilterAdressen->setEnabled(true);
    UpdateWizard();
}

// Returns a reference, so FilterBearbeiten writes its result straight into the chosen source,
// FListe's items or FFilterItems. Switching the radio button therefore switches between two
// filters that are kept separately.
TFilterItems &TfrmGruppenAdrAssi::GeltenderFilter()
{
    return rbtFilterAdressen->isChecked() && FListe ? FListe->FilterItems() : FFilterItems;
}

void TfrmGruppenAdrAssi::Zurueck()
{
    if (Seite() > tsAdresswahl)
        pgcMain->setCurrentIndex(Seite() - 1);
    UpdateWizard();
}

void TfrmGruppenAdrAssi::Weiter()
{
    if (Seite() < tsResult)
        pgcMain->setCurrentIndex(Seite() + 1);
    UpdateWizard();
}

void TfrmGruppenAdrAssi::UpdateWizard()
{
    // Pages 0 to 3 show "Weiter", page 4 shows "Ausführen" and page 5 neither, so from the result
    // the way leads back through "Zurück".
    btnWeiter->setVisible(Seite() < tsZusammenfassung);
    btnAusfuehren->setVisible(Seite() == tsZusammenfassung);
    if (Seite() == tsFilter) {
        const TFilterItems &filter = GeltenderFilter();
        BTSignButton(btnFilter, !filter.IsEmpty() && filter.Active());
    }
    if (Seite() == tsZusammenfassung)
        lblZusammenfassung->setText(Zusammenfassung());
}

// Does more than build the text: it fills FIncl and FExcl, which Markieren passes on as rules. The
// two tests are independent, so a group marked in both sets lands in both: marks on 1 and 2 for
// inclusion and on 2 for exclusion give FIncl {1, 2} and FExcl {2}.
QString TfrmGruppenAdrAssi::Zusammenfassung()
{
    FIncl.clear();
    FExcl.clear();
    QStringList incl, excl;
    // The loop moves the object that the grids display, so the current record is remembered and
    // looked up again afterwards. 0 stands for no record and skips the return.
    const qint64 aktuell = FGruppen->ExistsDS() ? FGruppen->Get_LFDNR() : 0;
    for (FGruppen->First(); !FGruppen->Eof(); FGruppen->Next()) {
        const qint64 gruppe = FGruppen->Get_LFDNR();
        if (FMarkIncl->isMark(gruppe)) {
            FIncl << gruppe;
            incl << FGruppen->Get_KURZBEZ().trimmed();
        }
        if (FMarkExcl->isMark(gruppe)) {
            FExcl << gruppe;
            excl << FGruppen->Get_KURZBEZ().trimmed();
        }
    }
    if (aktuell != 0)
        FGruppen->FindLfdnr(aktuell);
    QString text = Format(QStringLiteral("Datenbasis: %s\r\n\r\n"),
                          (rbtFilterAdressen->isChecked() ? rbtFilterAdressen : rbtAlleAdressen)->text());
    if (!incl.isEmpty())
        text += Format(QStringLiteral("Es werden alle Adressen markiert, die folgenden Gruppen zugeordnet sind:\r\n%s\r\n\r\n%s\r\n\r\n"),
                       incl.join(u';'),
                       rbtMarkInclAll->isChecked()
                           ? QStringLiteral("Damit eine Adresse markiert wird, muss diese alle markierten Gruppen zugeordnet sein")
                           : QStringLiteral("Damit eine Adresse markiert wird, muss diese eine der markierten Gruppen "
                                            "zugeordnet sein. (oder mehreren)"));
    if (!excl.isEmpty())
        text += Format(QStringLiteral("Die Adressen mit folgenden Gruppenzuordnungen werden ausgeschlossen/nicht "
                                      "markiert:\r\n%s\r\n\r\n%s\r\n\r\n"),
                       excl.join(u';'),
                       rbtMarkExclAll->isChecked()
                           ? QStringLiteral("Damit eine Adresse ausgeschlossen wird, muss diese alle auszuschließenden "
                                            "Gruppen zugeordnet sein.")
                           : QStringLiteral("Damit eine Adresse ausgeschlossen wird, muss diese eine der "
                                            "auszuschließenden Gruppen zugeordnet sein. (oder mehreren)"));
    return text;
}

void TfrmGruppenAdrAssi::FilterBearbeiten()
{
    TFilterItems &filter = GeltenderFilter();
    FZNFilter->SetFilterItems(filter);
    // The result is written back only when Execute returns true; otherwise the filter in force
    // stays as it was.
    if (FZNFilter->Execute(false))
        filter = FZNFilter->FilterItems();
    UpdateWizard();
}

// Uses FIncl and FExcl as the last Zusammenfassung call left them, so that call must come first.
// The run object is created outside the try block, which lets the handler still ask it for the
// number reached.
int TfrmGruppenAdrAssi::Markieren(TMark &marks, bool gefiltert)
{
    TGruppenMarkRegeln regeln;
    regeln.Incl = FIncl;
    regeln.Excl = FExcl;
    regeln.InclAll = rbtMarkInclAll->isChecked();
    regeln.ExclAll = rbtMarkExclAll->isChecked();
    regeln.CleanMarks = cbxCleanMarks->isChecked();
    TGruppenMarkierung lauf(marks, regeln);
    lauf.FortschrittStart = [](int max) { StartProgressForm(QStringLiteral("Markierungen werden überarbeitet"), max, 1); };
    lauf.Fortschritt = [] { return StepProgressForm(); };
    // Stops the progress form on every way out, including the early return of the fast way and an
    // error.
    const auto ende = qScopeGuard([] { StopProgressForm(); });
    try {
        if (!gefiltert)
            return lauf.StartFastMark(FAdressen->ZNDBProvider(), FAdressen->GetCount());
        FAdressen->InitFilter();
        // Follows the same choice as GeltenderFilter: when the listed addresses are chosen, the
        // wizard's own filter is not applied, even if it is active.
        if (rbtFilterAdressen->isChecked() && FListe)
            FAdressen->CopyFilter(*FListe);
        else
            FAdressen->Set_FilterItems(FFilterItems);
        return lauf.StartNormalMark(*FAdressen);
    } catch (...) {
        // The marks set until the error stay and are reported.
        ApplicationHandleException(std::current_exception());
        return lauf.Markiert();
    }
}

void TfrmGruppenAdrAssi::Ausfuehren()
{
    // The run's duration goes to the diagnosis log, also after an error.
    StartProfiler();
    const auto gemessen = qScopeGuard([] { StopProfiler(false); });
    // Called for FIncl and FExcl, its text is dropped. This method is public, so it does not rely
    // on the summary page having been shown.
    Zusammenfassung();
    TMark marks(&FAdressen->ZNDBProvider());
    // The address marks take the user code of the group marks, so they belong to the user whose
    // groups were chosen. User and list are set before Open.
    marks.Set_Benutzerkuerzel(FMarkIncl->Benutzerkuerzel());
    marks.Set_ListField(QStringLiteral("MADRESSENLFDNR"));
    marks.Open();
    // Disabling the window disables its buttons too, so no click can start a second run or close
    // the wizard during this one. The guard enables it again however the run ends.
    setEnabled(false);
    const auto wieder = qScopeGuard([this] { setEnabled(true); });
    // The listed addresses count as filtered even if their filter is empty, while the wizard's own
    // filter must be both filled and active. All addresses with an inactive filter thus give false
    // and take the fast way.
    FGefiltert = (rbtFilterAdressen->isChecked() && FListe) || (!FFilterItems.IsEmpty() && FFilterItems.Active());
    // A filtered run leaves its filter on FAdressen, and the fast way asks this object for its
    // count, so the filter is reset before either way starts.
    FAdressen->InitFilter();
    const int markiert = Markieren(marks, FGefiltert);
    lblErgebnis->setText(Format(QStringLiteral("Es wurden %s Adressen markiert.\r\n\r\nSie können die markierten Adressen "
                                               "auflisten, indem Sie in der Listenansicht den Filter \"markierte\"  "
                                               "anwählen."),
                                FormatNumber(markiert, 0, true)));
    pgcMain->setCurrentIndex(tsResult);
    UpdateWizard();
}
