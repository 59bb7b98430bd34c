/*
 * Builds the import wizard's window and steers a run through its three pages: choice of the data,
 * source and target, counters with the start button. The choice becomes FMode, which decides the
 * visible fields, the texts and the paths looked up; page 2 checks the entries and only then hands
 * them to the connection, the database and the run. The run reports back through callbacks that
 * refresh page 3 or start the mail import. Errors from a run or the log check end in the error
 * window, which StartImportTool installs before it creates the wizard.
 */
#include "importtool/wizard/importrz2bt.h"


#include "importtool/core/zdimportbase.h"
#include "importtool/wizard/exceptdlg.h"
#include "importtool/mail/zdmessagecoder.h"
#include "importtool/steps/importsteps.h"

#include "base/dirdlg.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/titlewidth.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The counter rows of page 3, in two columns; rows with a second pass carry
// a "2. Lauf" mark.
const char *const kCounterRows[] = {
    "Kunden", "Gruppen", "Gr.-Zuordnungen", "Ansprechpartner", "Lieferanten", "Mitarbeiter", "Kontakte",
    "Artikel", "Artikelgruppen", "Artikelpreise", "Stückliste", "Aufträge", "Bestellungen", "Auftragspositionen",
    "Bestellpositionen", "Offene Posten Kd.", "Offene Posten Lfr.", "Lieferadressen", "Zahlungen Kunden",
    "Zahlungen Lieferanten", "Fibu", "Fibu-Archiv", "Steuersätze", "Druckformulare", "Einstellungen",
    "Mahnparameter", "KV-Benutzer", "KV-Benutzerrechte", "Mailordner", "Mailkonten", "Mailregeln", "Aufgaben",
    "E-Mails", "Textbausteine", "Briefanrede"};

// Becomes null by itself when the window is destroyed, so the error handler's functions can test
// it at any time, even before the window exists or after it was closed.
QPointer<TfrmImport> gWindow;

// A "..." button beside a path: as wide as its dots, the path beside it takes the room.
QPushButton *PathButton()
{
    // Created without a parent; the grid layout it is added to gives it one, and with that an
    // owner.
    auto *button = new QPushButton(QStringLiteral("..."));
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 24);
    return button;
}

QString HtmlLines(QString text)
{
    // Works on its own copy of the text. Only the pair CR LF turns into a break; a lone line feed
    // stays, and rich text shows that as a space.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}

} // namespace

TfrmImport::TfrmImport(QWidget *parent) : QWidget(parent), FRun(std::make_unique<TImportRun>(FDB))
{
    setWindowTitle(QStringLiteral("Datenübernahme von Rizmont 7.0 und Brelvik-Kuvara 2.0 vom ")
                   + EncodedDateToStr(2006, 11, 24));
    // Has to come before the pages are created: HistoryCombo takes its lists and CreatePage3 the
    // cache tick from these settings.
    FSettings = LoadImportSettings(ImportSettingsFile());
    FPages = new QStackedWidget(this);
    // The order of adding gives the page numbers 0, 1 and 2 that Weiter1, Weiter2 and
    // PartListImport use as plain numbers.
    FPages->addWidget(CreatePage1());
    FPages->addWidget(CreatePage2());
    FPages->addWidget(CreatePage3());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FPages);
    FPages->setCurrentIndex(0);
    setMinimumSize(sizeHint());
    // The desktop shows the tool's name after the title: the window is as wide as both need.
    KeepTitleWhole(*this, windowTitle() + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName());
    // These callbacks hold the bare window pointer. That works because the window owns the run; a
    // run handed on to another owner would need them cleared first.
    FRun->OnProgress = [this] { ShowCounters(); };
    FRun->OnStart = [this] { SetRunControls(false); };
    FRun->LogFile = PrgDatenPfad() + QStringLiteral("Log/import-von-rz7.log");
    FRun->DebugKeys = FSettings.Debug;
    InstallImportSteps(*FRun);
    // The run's mail part comes back into the wizard here, because ImportKuvara needs the
    // connection, the settings and the cache tick that the window holds.
    FRun->MailImport = [this](TImportRun &) { ImportKuvara(); };
}

TfrmImport::~TfrmImport() = default;

int TfrmImport::PageIndex() const
{
    return FPages->currentIndex();
}

QString TfrmImport::KeyText() const
{
    // Cuts the caption off by its length, so " Eingelesener Datensatz: 4711" gives "4711" and the
    // bare caption an empty text. The same literal stands in CreatePage3 and ShowCounters; a
    // change in one place only would return a wrong key to the error report.
    return lblKey->text().mid(QStringLiteral(" Eingelesener Datensatz: ").size());
}

void TfrmImport::Beep()
{
    ++FBeeps;
    QApplication::beep();
}

// ---- page 1 -------------------------------------------------------------------

QWidget *TfrmImport::CreatePage1()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *intro = new QLabel(QStringLiteral(
        "Mit diesem Programm übernehmen Sie die Daten von Rizmont 7.0 und Brelvik-Kuvara 2.0 in die gemeinsame "
        "Datenbank von Brelvik-Tessaro 8.0 und Brelvik-Kuvara 3.0. Wer beide Programme benutzt hat, kann beide "
        "Datenbestände übernehmen.<br><br><b><font color=\"maroon\">Legen Sie vor dem Import unbedingt eine "
        "Datensicherung an!</font></b>"));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *group = new QGroupBox(QStringLiteral("Bitte wählen Sie, welche Daten Sie übernehmen möchten:"));
    auto *groupLayout = new QVBoxLayout(group);
    chkKuvara = new QCheckBox(QStringLiteral("Übernahme von Brelvik-&Kuvara 2.0-Daten nach Brelvik-Kuvara 3.0"));
    chkRizmont = new QCheckBox(QStringLiteral("Übernahme von &Rizmont 7.0-Daten nach Brelvik-Tessaro 8.0"));
    // The same values that ModeClicked adds up to FMode; they are written out there again, so both
    // places have to change together.
    chkKuvara->setProperty("tag", 16);
    chkRizmont->setProperty("tag", 1);
    groupLayout->addWidget(chkKuvara);
    groupLayout->addWidget(chkRizmont);
    groupLayout->addWidget(new QLabel(HtmlLines(QStringLiteral(
        "Wenn Sie bereits mit Brelvik-Tessaro 8.0 arbeiten und dort Daten\r\nimportiert oder eingegeben haben, "
        "sollten Sie den Import von \r\nRizmont 7.0 nicht durchführen!"))));
    lblHint1 = new QLabel;
    lblHint1->hide();
    groupLayout->addWidget(lblHint1);
    layout->addWidget(group);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnWeiter1 = new QPushButton(QStringLiteral("&Weiter"));
    // No box is ticked at first, so FMode is 0 and there is nothing to go on with; ModeClicked
    // enables the button.
    btnWeiter1->setEnabled(false);
    btnSchliessen1 = new QPushButton(QStringLiteral("S&chließen"));
    buttons->addWidget(btnWeiter1);
    buttons->addWidget(btnSchliessen1);
    layout->addLayout(buttons);
    // The signal clicked comes from the user or from click(), not from setChecked(). Code that
    // ticks a box with setChecked() has to call ModeClicked itself, or FMode keeps its old value.
    connect(chkKuvara, &QCheckBox::clicked, this, &TfrmImport::ModeClicked);
    connect(chkRizmont, &QCheckBox::clicked, this, &TfrmImport::ModeClicked);
    connect(btnWeiter1, &QPushButton::clicked, this, &TfrmImport::Weiter1);
    connect(btnSchliessen1, &QPushButton::clicked, this, &QWidget::close);
    return page;
}

void TfrmImport::ModeClicked()
{
    // Rizmont counts 1 and Kuvara 16, so the mode is 0, 1, 16 or 17. Both boxes ticked give 17,
    // which the tests for 1 and 16 elsewhere leave to their last branch.
    FMode = (chkRizmont->isChecked() ? 1 : 0) + (chkKuvara->isChecked() ? 16 : 0);
    btnWeiter1->setEnabled(FMode > 0);
    // With a single source the hint names the other program: mode 1 (Rizmont) speaks of Kuvara
    // 3.0, mode 16 of Tessaro 8.0. With both or none chosen it is hidden.
    if (FMode == 1 || FMode == 16) {
        lblHint1->setText(HtmlLines(QStringLiteral("Es werden nur diejenigen Adressen übernommen, die noch nicht in\r\n"
                                                   "<B>Brelvik %1</B> eingelesen wurden.")
                                        .arg(FMode == 1 ? QStringLiteral("Kuvara 3.0") : QStringLiteral("Tessaro 8.0"))));
        lblHint1->show();
    } else {
        lblHint1->hide();
    }
}

void TfrmImport::Weiter1()
{
    // The button is disabled in mode 0, so this catches only a direct call.
    if (FMode == 0) {
        Beep();
        return;
    }
    FPages->setCurrentIndex(1);
    // Both run at each step forward from page 1, since the mode may have changed. Paths typed on
    // page 2 before going back are therefore replaced by the ones found again.
    InitDBControls();
    InitPaths();
}

// ---- page 2 -------------------------------------------------------------------

QComboBox *TfrmImport::HistoryCombo(const QString &section)
{
    auto *combo = new QComboBox;
    combo->setEditable(true);
    combo->addItems(FSettings.Histories.value(section));
    // Adding items to an empty combo box selects the first one. Clearing the text keeps an old
    // entry from looking like the current choice; it stays available in the list.
    combo->setCurrentText(QString());
    // The section name is the key under which SaveSettings later collects the field's text, so it
    // must match the name the history was loaded by.
    FHistoryCombos.insert(section, combo);
    return combo;
}

QWidget *TfrmImport::CreatePage2()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    grpQuelle = new QGroupBox(QStringLiteral("Quelle"));
    auto *source = new QGridLayout(grpQuelle);
    // Captures by reference, which is fine as it is only called while CreatePage2 runs. The click
    // handler inside lives on with the button and therefore takes the combo pointer by value.
    auto addRow = [&](int row, const QString &caption, QComboBox *combo) {
        auto *label = new QLabel(caption);
        label->setBuddy(combo);
        auto *button = PathButton();
        source->addWidget(label, row, 0);
        source->addWidget(combo, row, 1);
        source->addWidget(button, row, 2);
        connect(button, &QPushButton::clicked, this, [combo] { combo->setCurrentText(SimpleDirDlg(combo->currentText())); });
        // InitDBControls hides a whole row at once and finds the label and the button through
        // these properties. They are stored as QObject pointers and cast back there, so type and
        // names must match on both sides.
        combo->setProperty("rowLabel", QVariant::fromValue(static_cast<QObject *>(label)));
        combo->setProperty("rowButton", QVariant::fromValue(static_cast<QObject *>(button)));
    };
    cbDataPath = HistoryCombo(QStringLiteral("DataPath"));
    cbMailDataPath = HistoryCombo(QStringLiteral("MailDataPath"));
    cbUserPath = HistoryCombo(QStringLiteral("UserPath"));
    cbFormPath = HistoryCombo(QStringLiteral("FormPath"));
    addRow(0, QStringLiteral("&Daten-Pfad"), cbDataPath);
    addRow(1, QStringLiteral("&Maildaten-Pfad"), cbMailDataPath);
    addRow(2, QStringLiteral("&User-Pfad"), cbUserPath);
    addRow(3, QStringLiteral("&Formular-Pfad"), cbFormPath);
    // The paths take the room; labels and buttons keep their own width.
    source->setColumnStretch(1, 1);
    layout->addWidget(grpQuelle);

    auto *target = new QGroupBox(QStringLiteral("Ziel"));
    auto *targetLayout = new QGridLayout(target);
    cbDBServer = HistoryCombo(QStringLiteral("DBServer"));
    // Offered once only: a "localhost" already in the history is not added again. On an empty list
    // the new item would become the current text, hence the clearing after it.
    if (cbDBServer->findText(QStringLiteral("localhost")) < 0)
        cbDBServer->addItem(QStringLiteral("localhost"));
    cbDBServer->setCurrentText(QString());
    cbDBName = HistoryCombo(QStringLiteral("DBName"));
    auto *serverLabel = new QLabel(QStringLiteral("DB-&Server"));
    serverLabel->setBuddy(cbDBServer);
    auto *nameLabel = new QLabel(QStringLiteral("DB-&Name"));
    nameLabel->setBuddy(cbDBName);
    auto *nameButton = PathButton();
    targetLayout->addWidget(serverLabel, 0, 0);
    targetLayout->addWidget(cbDBServer, 0, 1);
    targetLayout->addWidget(nameLabel, 1, 0);
    targetLayout->addWidget(cbDBName, 1, 1);
    targetLayout->addWidget(nameButton, 1, 2);
    targetLayout->setColumnStretch(1, 1);
    connect(nameButton, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Datenbankauswahl"), cbDBName->currentText(),
                                                          QStringLiteral("Firebird Datenbanken (*.fdb)"));
        // Cancelling the file dialog returns an empty name, which must not wipe out the entry.
        if (!file.isEmpty())
            cbDBName->setCurrentText(file);
    });
    layout->addWidget(target);
    lblHint2 = new QLabel;
    layout->addWidget(lblHint2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnZurueck2 = new QPushButton(QStringLiteral("&Zurück"));
    btnWeiter2 = new QPushButton(QStringLiteral("&Weiter"));
    auto *close = new QPushButton(QStringLiteral("S&chließen"));
    buttons->addWidget(btnZurueck2);
    buttons->addWidget(btnWeiter2);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(btnZurueck2, &QPushButton::clicked, this, &TfrmImport::Zurueck);
    connect(btnWeiter2, &QPushButton::clicked, this, &TfrmImport::Weiter2);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    return page;
}

void TfrmImport::InitDBControls()
{
    grpQuelle->setTitle(FMode == 1    ? QStringLiteral("Quelle: Rizmont 7.0")
                        : FMode == 16 ? QStringLiteral("Quelle: Kuvara 2.0")
                                      : QStringLiteral("Quelle: Rizmont 7.0 und Brelvik Kuvara 2.0"));
    // Only mode 1 goes without mail data; 16 and 17 both need that path.
    const bool mail = FMode != 1;
    for (QComboBox *combo : {cbMailDataPath, cbUserPath}) {
        // The user path's row is hidden in every mode, because the first condition holds for the
        // mail path alone. The field still exists and is saved with the others.
        const bool visible = combo == cbMailDataPath && mail;
        combo->setVisible(visible);
        qobject_cast<QWidget *>(combo->property("rowLabel").value<QObject *>())->setVisible(visible);
        qobject_cast<QWidget *>(combo->property("rowButton").value<QObject *>())->setVisible(visible);
    }
    lblHint2->setText(HtmlLines(QStringLiteral("Wenn beim Import Fehler auftreten, führen Sie bitte in %1\r\n"
                                               "eine Datenreorganisation durch (sofern Sie diese nicht schon direkt vor dem\r\n"
                                               "Import gemacht haben).")
                                    .arg(FMode == 1    ? QStringLiteral("<B>Rizmont 7.0</B>")
                                         : FMode == 16 ? QStringLiteral("<B>Brelvik Kuvara 2.0</B>")
                                                       : QStringLiteral("<B>Rizmont 7.0</B> bzw. <B>Brelvik Kuvara 2.0</B>"))));
}

void TfrmImport::InitPaths()
{
    // Fills page 2 with suggestions for the mode; the user can change them, and nothing is checked
    // before Weiter2. Server and database name come from the connection, which is set up from the
    // program data.
    const TImportPaths paths = DiscoverPaths(FMode);
    cbDataPath->setCurrentText(paths.Data);
    cbMailDataPath->setCurrentText(paths.MailData);
    cbUserPath->setCurrentText(QString());
    cbFormPath->setCurrentText(paths.Form);
    FConnect.Mode = FMode;
    FConnect.InitControl(PrgData());
    cbDBServer->setCurrentText(FConnect.Server());
    cbDBName->setCurrentText(FConnect.DBName());
}

void TfrmImport::Weiter2()
{
    // Takes the texts from the fields into local copies. The run, the connection and the database
    // are left as they were until the check has passed.
    TImportPaths paths{cbDataPath->currentText(), cbMailDataPath->currentText(), QString(), cbFormPath->currentText()};
    QString dbName = cbDBName->currentText();
    const TCheckResult check = CheckSources(FMode, paths, cbDBServer->currentText(), dbName);
    // The check may have altered the paths and the database name, so they go back into the fields,
    // also when it failed: the user then sees the values the message refers to.
    cbDataPath->setCurrentText(paths.Data);
    cbMailDataPath->setCurrentText(paths.MailData);
    cbFormPath->setCurrentText(paths.Form);
    cbDBName->setCurrentText(dbName);
    if (!check.Passed()) {
        // Any field other than the three paths, the server included, leads to the database name.
        // The focus is set before the message, so the user can go on typing there once it is
        // closed.
        QComboBox *field = check.Field == TCheckField::Data       ? cbDataPath
                           : check.Field == TCheckField::MailData ? cbMailDataPath
                           : check.Field == TCheckField::Form     ? cbFormPath
                                                                  : cbDBName;
        field->setFocus();
        MsgError(this, check.Message);
        return;
    }
    // From here on the entries count. The connection has to be complete before FDB is configured
    // from it, and the run's paths must be set before FillHeader shows them.
    FConnect.SetDBServer(cbDBServer->currentText());
    FConnect.SetDBName(dbName);
    FDB.Configure(FConnect);
    FRun->Mode = FMode;
    FRun->Paths = paths;
    FillHeader();
    FPages->setCurrentIndex(2);
}

void TfrmImport::Zurueck()
{
    // One page back, from 2 to 1 or from 1 to 0; the lower limit keeps a call on the first page
    // from asking for page -1.
    FPages->setCurrentIndex(std::max(0, FPages->currentIndex() - 1));
}

// ---- page 3 -------------------------------------------------------------------

QWidget *TfrmImport::CreatePage3()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *header = new QHBoxLayout;
    lblHeader = new QLabel;
    lblHeaderValues = new QLabel;
    header->addWidget(lblHeader);
    header->addWidget(lblHeaderValues);
    header->addStretch();
    layout->addLayout(header);
    auto *grid = new QGridLayout;
    // Rounded up, so that an odd number leaves the left column one longer: 35 rows give 18 on the
    // left and 17 on the right.
    const int perColumn = int(std::size(kCounterRows) + 1) / 2;
    for (int column = 0; column < 2; ++column) {
        grid->addWidget(new QLabel(QStringLiteral("Datenbank")), 0, column * 4);
        grid->addWidget(new QLabel(QStringLiteral("Bearbeitet")), 0, column * 4 + 1);
        grid->addWidget(new QLabel(QStringLiteral("Gesamtanzahl")), 0, column * 4 + 2);
    }
    for (int i = 0; i < int(std::size(kCounterRows)); ++i) {
        const QString caption = QString::fromUtf8(kCounterRows[i]);
        // Grid row 0 holds the headings, and each half takes four grid columns. Entry 17 lands in
        // row 18, column 0; entry 18 ("Zahlungen Kunden") in row 1, column 4.
        const int row = 1 + i % perColumn, column = (i / perColumn) * 4;
        TCounterRow counter{new QLabel, new QLabel, new QLabel(caption == QLatin1String("E-Mails")
                                                                   ? QStringLiteral("2.Lauf")
                                                                   : QStringLiteral("2. Lauf"))};
        counter.Done->setFrameShape(QFrame::Panel);
        counter.Total->setFrameShape(QFrame::Panel);
        // The mark's room is kept while it is hidden: when it shows during a
        // run the window, sized before, must not squeeze the captions.
        QSizePolicy keepRoom = counter.Second->sizePolicy();
        keepRoom.setRetainSizeWhenHidden(true);
        counter.Second->setSizePolicy(keepRoom);
        counter.Second->hide();
        grid->addWidget(new QLabel(caption), row, column);
        grid->addWidget(counter.Done, row, column + 1);
        grid->addWidget(counter.Total, row, column + 2);
        grid->addWidget(counter.Second, row, column + 3);
        // The caption is the key by which the run's counters find their row. A step that counts
        // under a name spelled differently shows nothing, as ShowCounters skips unknown names.
        FCounterRows.insert(caption, counter);
    }
    layout->addLayout(grid);
    lblKey = new QLabel(QStringLiteral(" Eingelesener Datensatz: "));
    layout->addWidget(lblKey);
    chkUseCache = new QCheckBox(QStringLiteral("&Beschleunigung durch Speichercache"));
    chkUseCache->setChecked(FSettings.UseCache);
    layout->addWidget(chkUseCache);
    auto *buttons = new QHBoxLayout;
    auto *logCheck = new QPushButton(QStringLiteral("Kuvara-Import: Logfile prüfen"));
    logCheck->setFlat(true);
    actLogCheck = new QAction(QStringLiteral("Kuvara-Import: Logfile prüfen"), this);
    actLogCheck->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L));
    addAction(actLogCheck);
    connect(logCheck, &QPushButton::clicked, actLogCheck, &QAction::trigger);
    // The flat button only triggers the action, which does not pass its state on by itself. This
    // keeps the button in step when SetRunControls or StartImport switches the action.
    connect(actLogCheck, &QAction::changed, logCheck, [this, logCheck] { logCheck->setEnabled(actLogCheck->isEnabled()); });
    buttons->addWidget(logCheck);
    // The check runs directly from a signal, and an exception must not travel through Qt's event
    // handling; the wrapper catches it and reports it.
    connect(actLogCheck, &QAction::triggered, this, [this] { RunReportingErrors([this] { CheckLogFile(); }); });
    buttons->addStretch();
    btnStart = new QPushButton(QStringLiteral("&Import starten"));
    btnZurueck3 = new QPushButton(QStringLiteral("&Zurück"));
    auto *close = new QPushButton(QStringLiteral("S&chließen"));
    buttons->addWidget(btnStart);
    buttons->addWidget(btnZurueck3);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(btnStart, &QPushButton::clicked, this, &TfrmImport::StartImport);
    connect(btnZurueck3, &QPushButton::clicked, this, &TfrmImport::Zurueck);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *partList = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_S), page);
    connect(partList, &QShortcut::activated, this, &TfrmImport::PartListImport);
    return page;
}

QLabel *TfrmImport::DoneLabel(const QString &row) const
{
    // Null for an unknown row, here and in the two methods below, so callers have to test the
    // pointer. Asking first avoids reading a default entry.
    return FCounterRows.contains(row) ? FCounterRows.value(row).Done : nullptr;
}

QLabel *TfrmImport::TotalLabel(const QString &row) const
{
    return FCounterRows.contains(row) ? FCounterRows.value(row).Total : nullptr;
}

QLabel *TfrmImport::SecondRunLabel(const QString &row) const
{
    return FCounterRows.contains(row) ? FCounterRows.value(row).Second : nullptr;
}

void TfrmImport::FillHeader()
{
    // Mode 1 shows source and target, the other modes also the mail path, so the captions on the
    // left need the same number of lines as the values.
    const QString connection = FConnect.DBConnectionString();
    if (FMode == 1) {
        lblHeader->setText(HtmlLines(QStringLiteral("Datenübernahme von:  \r\nnach:  ")));
        // Paths are escaped so that a "&" or "<" in a folder name is not read as markup. Both
        // values go into a single arg call, so a "%2" within a path is not taken for a
        // placeholder.
        lblHeaderValues->setText(HtmlLines(QStringLiteral("<font color=\"maroon\">%1</font>\r\n<font color=\"navy\">%2</font>.")
                                               .arg(FRun->Paths.Data.toHtmlEscaped(), connection.toHtmlEscaped())));
    } else {
        lblHeader->setText(HtmlLines(QStringLiteral("Datenübernahme von:  \r\n\r\nnach:  ")));
        lblHeaderValues->setText(HtmlLines(
            QStringLiteral("<font color=\"maroon\">%1</font>\r\n<font color=\"maroon\">%2</font>\r\n<font color=\"navy\">%3</font>.")
                .arg(FRun->Paths.Data.toHtmlEscaped(), FRun->Paths.MailData.toHtmlEscaped(), connection.toHtmlEscaped())));
    }
}

void TfrmImport::ShowCounters()
{
    // Called by the run for each progress report. Counters without a row on page 3 are passed
    // over, and the numbers get German separators: 12345 appears as "12.345".
    for (auto it = FRun->Counters().constBegin(); it != FRun->Counters().constEnd(); ++it) {
        if (!FCounterRows.contains(it.key()))
            continue;
        const TCounterRow &row = FCounterRows[it.key()];
        row.Done->setText(QLocale(QLocale::German).toString(it->Done));
        row.Total->setText(it->Total);
        row.Second->setVisible(it->SecondRun);
    }
    lblKey->setText(QStringLiteral(" Eingelesener Datensatz: ") + FRun->Key());
    // Paints at once instead of waiting for the event loop, which does not get its turn while a
    // step is reading rows in this thread.
    lblKey->repaint();
}

QStringList TfrmImport::HistoryFields() const
{
    return FHistoryCombos.keys();
}

void TfrmImport::SaveSettings()
{
    QMap<QString, QString> fields;
    // Takes in every history field, whether its row is visible or not. The cache tick goes into
    // FSettings first, because that is saved in the same call.
    for (auto it = FHistoryCombos.constBegin(); it != FHistoryCombos.constEnd(); ++it)
        fields.insert(it.key(), it.value()->currentText());
    FSettings.UseCache = chkUseCache->isChecked();
    SaveImportSettings(ImportSettingsFile(), FSettings, fields);
}

void TfrmImport::SetRunControls(bool enabled)
{
    // The run calls this with false through OnStart. It covers what could start something else or
    // change the settings while events are processed during the import.
    chkUseCache->setEnabled(enabled);
    btnZurueck3->setEnabled(enabled);
    btnStart->setEnabled(enabled);
    actLogCheck->setEnabled(enabled);
}

// May only be called from within a catch block, since outside of one std::current_exception()
// returns null and there would be no error to show.
void TfrmImport::ReportFailure()
{
    // The step and the key stay set until the report has been shown.
    ApplicationHandleException(std::current_exception());
    FRun->Finish();
}

void TfrmImport::StartImport()
{
    // Saved before the run, so the entries are kept for the next time even if the import fails.
    SaveSettings();
    FRun->UseCache = chkUseCache->isChecked();
    bool done = false;
    try {
        // Runs all steps in this thread and returns only at the end. An exception has to be caught
        // here, as it must not leave a slot. False means the import did not complete, and it ends
        // without the closing message.
        done = FRun->Execute();
    } catch (...) {
        ReportFailure();
        return;
    }
    if (!done)
        return;
    // The run switched the log check off when it started; after a completed import the new log can
    // be examined.
    actLogCheck->setEnabled(true);
    // The closing text is built from back to front, because each later part is put before the ones
    // already there. With both kinds of notes the user reads the left out rows first, then the cut
    // texts, and the backup's path at the very end.
    QString backup = QStringLiteral("\r\n\r\nDatensicherung vor dem Import: ") + FRun->BackupFile();
    // Rows left out because their document or address was missing, and texts
    // cut to their column, are named in the log.
    if (FRun->TextCuts > 0)
        backup.prepend(QStringLiteral("\r\n\r\n%1 Texte waren länger als ihr Feld und wurden gekürzt; das Protokoll "
                                      "\"%2\" nennt sie.")
                           .arg(FRun->TextCuts)
                           .arg(QDir::toNativeSeparators(FRun->LogFile)));
    if (FRun->Orphans > 0)
        backup.prepend(QStringLiteral("\r\n\r\n%1 Datensätze ohne zugehörigen Beleg oder Adresse wurden nicht "
                                      "übernommen; das Protokoll \"%2\" nennt sie.")
                           .arg(FRun->Orphans)
                           .arg(QDir::toNativeSeparators(FRun->LogFile)));
    // Without mail data the plain message will do. Modes 16 and 17 add that the user has to log in
    // as the imported user to reach the e-mails, with tags for the bold menu name.
    if (FMode == 1)
        MsgBox(this, QStringLiteral("Import abgeschlossen.") + backup, MB_OK | MB_ICONINFORMATION);
    else
        MsgHeadline(this, QStringLiteral("Import abgeschlossen."),
                    QStringLiteral("Bitte beachten Sie, dass Sie sich erst über das Menü\r\n\r\n"
                                   "    <b>\"Stammdaten | ... abmelden\"</b>\r\n\r\n"
                                   "unter Ihrem importierten Benutzer anmelden müssen,\r\num auf Ihre E-Mails zugreifen zu können.")
                        + backup,
                    MB_OK | MB_ICONINFORMATION | MB_TAGGEDTEXT);
}

void TfrmImport::PartListImport()
{
    // Mode, paths and connection are set only when Weiter2 succeeds, so the part list import is
    // limited to page 3.
    if (FPages->currentIndex() != 2)
        return;
    // "No", "Cancel" and closing the box all end here; only a clear yes starts the import.
    if (MsgBox(this, QStringLiteral("Soll der Import der Artikelstücklisten jetzt durchgeführt werden?"),
               MB_YESNOCANCEL | MB_ICONQUESTION) != mrYes)
        return;
    FRun->UseCache = chkUseCache->isChecked();
    try {
        // Runs this one step by its name, which must match the name it was installed under. Unlike
        // StartImport, this does not save the settings first.
        if (!FRun->ExecuteAlone(QStringLiteral("ImportArtstlst")))
            return;
    } catch (...) {
        ReportFailure();
        return;
    }
    MsgBox(this, QStringLiteral("Import abgeschlossen"), MB_OK | MB_ICONINFORMATION);
}

// ---- start ------------------------------------------------------------------------

bool ImportToolHasDesktop()
{
    const QString platform = QGuiApplication::platformName();
    // Qt's "offscreen" and "minimal" platforms draw to no screen, so nobody could answer a window
    // there. Other names, such as "windows" or "xcb", count as a desktop.
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

TfrmImport *StartImportTool()
{
    // Must be set before the window is created, because the constructor measures its width with
    // this name behind the title.
    QApplication::setApplicationDisplayName(QStringLiteral("Import von RZ7 + KV2"));
    // Attachments without a file name are named by their content type.
    SetExtensionLookup(GetExtByContentType);
    // Every error the tool does not handle itself goes to its error window,
    // with the running step and the key of the row being read.
    TzdExceptionHandler::Install(
        [](const QString &message) {
            // Asked anew for each error. While no window exists, for instance when its constructor
            // throws, the message stays as it is; otherwise the step and key are read at that
            // moment, which is why ReportFailure ends the run only afterwards.
            return gWindow ? ImportErrorText(message, gWindow->Run().RunningStep(), gWindow->KeyText()) : message;
        },
        [] {
            // After the message's full stop: the path stands alone at the end.
            return gWindow && !gWindow->Run().BackupFile().isEmpty()
                       ? QStringLiteral("Datensicherung vor dem Import: ") + gWindow->Run().BackupFile()
                       : QString();
        });
    auto *window = new TfrmImport;
    // The window deletes itself when closed, so the caller must not delete it, and the returned
    // pointer is valid only until then.
    window->setAttribute(Qt::WA_DeleteOnClose);
    gWindow = window;
    window->show();
    return window;
}
