#include "documents/opatrbstzahldruckfrm.h"

#include "base/verove.h"
#include "base/zdappexception.h"
#include "documents/druckenzahlungen.h"
#include "printwindows/druckenfrm.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

TfrmOPAtrBstZahlDruck::TfrmOPAtrBstZahlDruck(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Drucken"));
}

void TfrmOPAtrBstZahlDruck::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    auto *layout = new QVBoxLayout(this);
    auto *zeitraum = new QGroupBox(QStringLiteral("Zeitraum"));
    auto *grid = new QGridLayout(zeitraum);
    dtpVon = new QDateEdit(QDate::currentDate());
    dtpVon->setObjectName(QStringLiteral("dtpVon"));
    dtpBis = new QDateEdit(QDate::currentDate());
    dtpBis->setObjectName(QStringLiteral("dtpBis"));
    for (QDateEdit *d : {dtpVon, dtpBis})
        d->setCalendarPopup(true);
    grid->addWidget(new QLabel(QStringLiteral("vom")), 0, 0);
    grid->addWidget(dtpVon, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("bis")), 1, 0);
    grid->addWidget(dtpBis, 1, 1);
    layout->addWidget(zeitraum);
    actDrucken = new QAction(QStringLiteral("Drucken"), this);
    actDrucken->setObjectName(QStringLiteral("actDrucken"));
    connect(actDrucken, &QAction::triggered, this, [this] { RunReportingErrors([this] { Drucken(); }); });
    AddToolbar({});
    CreateToolbarButton(actDrucken, true);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}

void TfrmOPAtrBstZahlDruck::Init(int sort, bool verkauf)
{
    FSort = sort;
    FVerkauf = verkauf;
}

QDateTime TfrmOPAtrBstZahlDruck::Von(const QDateTime &vom)
{
    return vom.isValid() ? QDateTime(vom.date(), QTime(0, 0)) : QDateTime();
}

QDateTime TfrmOPAtrBstZahlDruck::Bis(const QDateTime &bis)
{
    return FltEndOfTheDay(bis);
}

void TfrmOPAtrBstZahlDruck::Drucken()
{
    auto drucken = std::make_unique<TDruckenZahlungen>(QStringLiteral("L"));
    drucken->ExtInit(FSort, FVerkauf, Von(dtpVon->dateTime()), Bis(dtpBis->dateTime()), nullptr, {});
    // The print dialog belongs to the open-item window, since this dialog closes now.
    TfrmDrucken *fenster = ShowDrucken(
        Caller(), FVerkauf ? QStringLiteral("Zahlungseingang") : QStringLiteral("Zahlungsausgang"), std::move(drucken),
        false);
    // Gone, this dialog hands the front back to the open-item window; the
    // print dialog the user asked for is brought before it again.
    if (fenster)
        connect(this, &QObject::destroyed, fenster, [fenster] {
            QTimer::singleShot(0, fenster, [fenster] { fenster->BringToFront(); });
        });
    close();
}
