#include "mainwindow/appexception.h"

#include "base/dberror.h"
#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/zdappexception.h"
#include "base/zdexception.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxpresenter.h"
#include "controls/zdmsgboxwindowpresenter.h"
#include "base/zndb.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "db/znqueryslave.h"
#include "forms/znbasefrm.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

TErrorReportPresenter &ReportPresenter()
{
    static TErrorReportPresenter presenter;
    return presenter;
}

bool gReportShowing = false;

QString ErrorText(const std::exception_ptr &error, QString *className)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        *className = ExceptionClassName(e);
        return e.Message();
    } catch (const std::exception &e) {
        *className = QStringLiteral("std::exception");
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        *className = QStringLiteral("Exception");
        return QStringLiteral("Unbekannter Fehler");
    }
}

// The German lead, and below it what the database or the layer said, for
// whoever has to look closer.
QString WithDetail(const QString &lead, const std::exception &e)
{
    const QString detail = ExceptionText(e).trimmed();
    if (detail.isEmpty())
        return lead;
    return lead + QStringLiteral("\r\n\r\nMeldung der Datenbank:\r\n") + detail;
}

// A connection that broke: whether the step that met it was saved. Before
// the commit the server drops the unfinished transaction; at the commit
// nobody can tell whether it arrived.
QString ConnectionLostMessage(const std::exception &e)
{
    const EDatabaseError *database = dynamic_cast<const EDatabaseError *>(&e);
    const QString gespeichert =
        database && database->AtCommit()
            ? QStringLiteral("Ob der letzte Arbeitsschritt noch gespeichert wurde, lässt sich nicht sagen: Bitte "
                             "prüfen Sie es, sobald die Verbindung wieder besteht.")
            : QStringLiteral("Der letzte Arbeitsschritt wurde nicht gespeichert: Bitte führen Sie ihn noch einmal "
                             "aus, sobald die Verbindung wieder besteht.");
    return WithDetail(QStringLiteral("Die Verbindung zur Datenbank ist unterbrochen.\r\n") + gespeichert, e);
}

// The short message of a known database conflict, of a lost connection or
// of an error that says all in German itself; empty for other errors.
QString ConflictMessage(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EUserMessage &e) {
        return e.Message();
    } catch (const EzdShellExecError &e) {
        // Nothing opens the file or address (no browser, no program for the
        // file): the message names it; the desktop lacks a program, the
        // program has no fault to report.
        return e.Message();
    } catch (const EDSChangedException &e) {
        return WithDetail(QStringLiteral("Fehler beim Zurückschreiben:\r\nDer Datensatz ist veraltert, und kann "
                                         "daher nicht geschrieben werden."),
                          e);
    } catch (const std::exception &e) {
        if (IsConnectionLostException(e))
            return ConnectionLostMessage(e);
        if (IsLockException(e))
            return WithDetail(QStringLiteral("Der Datensatz wurde durch einen anderen Benutzer zur Änderung gesperrt."),
                              e);
        if (IsUniqueException(e))
            return WithDetail(QStringLiteral("Es ist schon ein identischer Datensatz vorhanden."), e);
    } catch (...) {
    }
    return QString();
}

void LogAppException(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        DGS().LogException(e, QStringLiteral("In AppException"));
    } catch (...) {
    }
}

} // namespace

TErrorReportPresenter SetErrorReportPresenter(TErrorReportPresenter presenter)
{
    return std::exchange(ReportPresenter(), std::move(presenter));
}

TExceptionDialogMail::TExceptionDialogMail(const QString &report, QWidget *parent) : QDialog(parent), FReport(report)
{
    setWindowTitle(QStringLiteral("Fehlerreport"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QPlainTextEdit(report, this);
    text->setReadOnly(true);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton *save = buttons->addButton(QStringLiteral("&Speichern"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("btnSpeichern"));
    save->setToolTip(QStringLiteral("Fehlerreport als Text speichern"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(save, &QPushButton::clicked, this, &TExceptionDialogMail::SaveAs);
    layout->addWidget(buttons);
}

void TExceptionDialogMail::SaveReport(const QString &fileName) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Die Datei %1 kann nicht erstellt werden.").arg(fileName));
    const QLocale locale;
    const QString text = QStringLiteral("Fehlerreport vom ") + locale.toString(QDateTime::currentDateTime(), QLocale::ShortFormat)
                         + QStringLiteral(":\r\nProgrammversion: ")
                         + locale.toString(PrgData().ReleaseDatum.date(), QLocale::ShortFormat) + QStringLiteral("\r\n")
                         + FReport + QStringLiteral("\r\n");
    file.write(text.toUtf8());
}

void TExceptionDialogMail::SaveAs()
{
    TzdSaveDialog dialog(this);
    dialog.Filter = QStringLiteral("Debugmeldung (*.txt)|*.txt");
    if (dialog.Execute())
        SaveReport(dialog.GetFileName());
}

void AppException(const std::exception_ptr &error)
{
    if (auto *form = qobject_cast<TfrmZNBase *>(QApplication::activeWindow())) {
        bool handled = false;
        form->ActiveException(error, handled);
        if (handled)
            return;
    }
    QString className;
    const QString message = ErrorText(error, &className);
    LogAppException(error);
    const QString conflict = ConflictMessage(error);
    if (!conflict.isEmpty()) {
        MsgBox(nullptr, conflict, MB_OK | MB_ICONERROR);
        return;
    }
    if (gReportShowing) {
        MsgBox(nullptr, message, MB_OK | MB_ICONERROR);
        return;
    }
    gReportShowing = true;
    auto showing = qScopeGuard([] { gReportShowing = false; });
    const QString report = className + QStringLiteral(": ") + message;
    // Without the program's windows (a script answers, or no desktop) the
    // report is a plain box like every other message, never a dialog that
    // waits for a click nobody can give.
    if (!ReportPresenter() && &MsgBoxPresenter() != &MsgBoxWindowPresenter()) {
        MsgBox(nullptr, report, QStringLiteral("Fehlerreport"), MB_OK | MB_ICONERROR);
        return;
    }
    TExceptionDialogMail dialog(report);
    if (ReportPresenter())
        ReportPresenter()(dialog);
    else
        dialog.exec();
}

void InstallAppException(QWidget &)
{
    SetApplicationExceptionHandler([](const std::exception_ptr &error) { AppException(error); });
}
