/*
 * Shows a job's progress and tells the job through each update's result whether the user has
 * cancelled.
 */
#include "printing/llprogressbox.h"

#include <QApplication>
#include <QProgressDialog>

TLLProgressBox::TLLProgressBox(QWidget *parent, const QString &title)
    : FDialog(std::make_unique<QProgressDialog>(parent))
{
    FDialog->setWindowTitle(title);
    FDialog->setCancelButtonText(QStringLiteral("Abbrechen"));
    FDialog->setRange(0, 100);
    FDialog->setMinimumDuration(0);
    FDialog->setWindowModality(Qt::ApplicationModal);
    // Otherwise the dialog would reset and hide on reaching 100, though the job may still be
    // running.
    FDialog->setAutoClose(false);
    FDialog->setAutoReset(false);
    FDialog->show();
}

// Defined here because unique_ptr needs the complete QProgressDialog to delete it.
TLLProgressBox::~TLLProgressBox() = default;

bool TLLProgressBox::SetText(const QString &text, int percent)
{
    FDialog->setLabelText(text);
    FDialog->setValue(qBound(0, percent, 100));
    // Lets a click on the cancel button arrive before it is asked for.
    QApplication::processEvents();
    return !FDialog->wasCanceled();
}
