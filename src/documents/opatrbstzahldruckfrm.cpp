/*
 * Asks for a period and turns it into a print job for the payment list. Init has to give the sort
 * and the side before Drucken reads them; otherwise sort 1 and sales apply. Drucken widens the two
 * dates to whole days through Von and Bis, builds the print object and closes the dialog, while
 * the print window is opened by a slot that outlives the dialog.
 */
#include "documents/opatrbstzahldruckfrm.h"

#include "base/verove.h"
#include "base/zdappexception.h"
#include "controls/zddateedit.h"
#include "documents/druckenzahlungen.h"
#include "printwindows/druckenfrm.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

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
    dtpVon = new TzdDateEdit(QDate::currentDate());
    dtpVon->setObjectName(QStringLiteral("dtpVon"));
    dtpBis = new TzdDateEdit(QDate::currentDate());
    dtpBis->setObjectName(QStringLiteral("dtpBis"));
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

// An invalid input stays invalid instead of turning into a midnight; 14 May 15:30 becomes 14 May
// 00:00.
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
    // The print window belongs to the open-item window. This dialog closes
    // first and gives the front back to that window as it goes; the print
    // window opens after that, in front of it.
    const QPointer<TfrmZNBase> caller = Caller();
    const QString modul = FVerkauf ? QStringLiteral("Zahlungseingang") : QStringLiteral("Zahlungsausgang");
    // The lambda below is not mutable, so a unique_ptr captured directly would be const and could
    // not be moved out. Through the shared pointer it can be.
    auto uebergabe = std::make_shared<std::unique_ptr<TCustomDrucken>>(std::move(drucken));
    QObject *danach = caller ? static_cast<QObject *>(caller.data()) : qApp;
    // The slot captures nothing of this dialog, which is gone when it runs. The receiver is the
    // calling window, or the application if there is none; if that window dies first, the
    // connection ends with it and no print window opens.
    connect(this, &QObject::destroyed, danach,
            [caller, modul, uebergabe] { ShowDrucken(caller, modul, std::move(*uebergabe), false); },
            Qt::QueuedConnection);
    close();
}
