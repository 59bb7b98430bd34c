/*
 * Appends messages to a read-only memo and keeps one shared window for them. MasterLog makes that
 * window on demand and remembers it; StartDestroy forgets it, so the next message opens a new one.
 */
#include "forms/logfrm.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QPointer<TfrmLog> &SharedLogForm()
{
    // A QPointer turns null by itself when the window is deleted, so the shared reference never
    // dangles.
    static QPointer<TfrmLog> shared;
    return shared;
}

} // namespace

TfrmLog::TfrmLog(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Protokoll"));
    resize(width(), 396);
    memLog = new QPlainTextEdit(this);
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setReadOnly(true);
    memLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    memLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memLog);
}

void TfrmLog::Log(const QString &text)
{
    memLog->appendPlainText(text);
    QCoreApplication::processEvents();
}

void TfrmLog::StartCreate()
{
    SavePosition = false;
    TfrmZNBaseMDI::StartCreate();
    CreateToolbarButton(actTBClose);
}

void TfrmLog::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    // Another TfrmLog being closed must not detach the shared one. Clearing here keeps later
    // messages out of a window that is on its way out.
    if (SharedLogForm() == this)
        SharedLogForm() = nullptr;
}

TfrmLog *MasterLogForm()
{
    return SharedLogForm();
}

void MasterLog(const QString &text)
{
    if (!SharedLogForm())
        SharedLogForm() = GetMDIForm<TfrmLog>(nullptr, 0, 0, false);
    // Tested again because the attempt to open a window may yield none; the text is then dropped.
    if (TfrmLog *log = SharedLogForm())
        log->Log(text);
}
