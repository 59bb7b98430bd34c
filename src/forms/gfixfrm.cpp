/*
 * Runs a database validation in a modal dialog and turns the error count into a plain sentence.
 * The first show queues Check through a zero timer, and the button starts the same method again.
 * Check streams the service's lines into the memo and stores the count in FErrors, which
 * ResultText puts into words. An EDatabaseError supplies the label text itself.
 */
#include "forms/gfixfrm.h"

#include "base/dberror.h"
#include "base/format.h"
#include "base/zdfonts.h"
#include "db/fbvalidation.h"
#include "db/prgdata.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfrmGFix::TfrmGFix(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGFix"));
    setWindowTitle(QStringLiteral("Datenbank prüfen"));
    const TPrgData &prg = PrgData();
    lblDatenbank = new QLabel(Format(QStringLiteral("Mandant: %s\nDatenbank: %s"),
                                     {prg.Mandant, prg.Get_DBConnectionString()}),
                              this);
    lblDatenbank->setTextInteractionFlags(Qt::TextSelectableByMouse);
    memAusgabe = new QPlainTextEdit(this);
    memAusgabe->setReadOnly(true);
    memAusgabe->setFont(ReportFont());
    lblErgebnis = new QLabel(this);
    lblErgebnis->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(this);
    btnPruefen = buttons->addButton(QStringLiteral("&Prüfen"), QDialogButtonBox::ActionRole);
    connect(btnPruefen, &QPushButton::clicked, this, &TfrmGFix::Check);
    connect(buttons->addButton(QStringLiteral("&Schließen"), QDialogButtonBox::RejectRole), &QPushButton::clicked,
            this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    // The summary in plain words first, the engine's report below it.
    layout->addWidget(lblDatenbank);
    layout->addWidget(lblErgebnis);
    layout->addWidget(memAusgabe, 1);
    layout->addWidget(buttons);
    resize(560, 420);
}

void TfrmGFix::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog that is hidden and shown again gets another show event; the flag keeps that from
    // starting a second automatic check.
    if (FStarted)
        return;
    FStarted = true;
    // The zero delay puts the check behind the current event, so showEvent returns before the long
    // run begins.
    QTimer::singleShot(0, this, &TfrmGFix::Check);
}

void TfrmGFix::Check()
{
    const TPrgData &prg = PrgData();
    // Reset before the run, so that a failed repeat leaves -1 and not the count of the check
    // before it.
    FErrors = -1;
    memAusgabe->clear();
    lblErgebnis->setText(QStringLiteral("Die Datenbank wird geprüft ..."));
    btnPruefen->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString failure;
    try {
        TFBValidationService service(prg.DBServer, prg.DBUser, prg.DBPassword);
        FErrors = service.Validate(prg.DBName, [this](const QString &line) {
                             memAusgabe->appendPlainText(line);
                             // Lets the window repaint while the validation still runs. Clicks and
                             // keys are held back, not dropped, and arrive in a later pass of the
                             // event loop.
                             QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                         }).Errors;
    } catch (const EDatabaseError &e) {
        // The throw skips the assignment to FErrors, which therefore keeps its -1.
        failure = e.Message();
    }
    QApplication::restoreOverrideCursor();
    btnPruefen->setEnabled(true);
    lblErgebnis->setText(failure.isEmpty() ? ResultText()
                                           : QStringLiteral("Die Datenbank konnte nicht geprüft werden:\n") + failure);
}

QString TfrmGFix::ResultText() const
{
    // The sign separates the cases: -1 gives an empty text, 0 the good result, and 3 the sentence
    // with "3 Fehler".
    if (FErrors < 0)
        return QString();
    if (FErrors == 0)
        return QStringLiteral("Die Prüfung hat keine Fehler gefunden: die Datenbank ist in Ordnung.");
    return Format(QStringLiteral("Die Prüfung hat %d Fehler gefunden. Bitte legen Sie eine Sicherungskopie der "
                                 "Datenbank an und wenden Sie sich an den Brelvik-Support, bevor Sie mit diesem "
                                 "Mandanten weiterarbeiten."),
                  {FErrors});
}

void SimpleStartGFix()
{
    TfrmGFix window;
    window.exec();
}
