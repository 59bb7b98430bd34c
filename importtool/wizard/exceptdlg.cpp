/*
 * Shows an error that reached the application in a window of its own, with a technical report that
 * can be unfolded, copied or saved. An installed handler takes the exception apart, fills the
 * dialog with message, class and address, and runs it modally. Once the window is up, a timer
 * gathers the slow part: system, loaded modules and the chain of controls that had the focus. The
 * buttons for saving and unfolding stay disabled until then. A process-wide flag keeps this to one
 * window at a time, and an error raised meanwhile gets a plain message box.
 */
#include "importtool/wizard/exceptdlg.h"

#include "base/codepage.h"
#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/zdappexception.h"
#include "base/zdfilectrl.h"
#include "base/zdmsgbox.h"
#include "db/prgfolders.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QSysInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <link.h>
#include <map>

namespace {

const QString kSeparator = QString(100, QLatin1Char('-'));

// Returned by reference so that SetApplicationFileage can overwrite the one shared value. Until it
// does, reports carry the date built in here.
QDateTime &Fileage()
{
    static QDateTime date(QDate(2006, 11, 24), QTime(0, 41, 56, 13));
    return date;
}

// True from the start of ShowException until its window is gone. Both ShowException and Showing go
// through this one static.
bool &ShowingFlag()
{
    static bool showing = false;
    return showing;
}

// Address stays null for a thrown object that is not a std::exception. It serves only as a number
// in the report and is not dereferenced.
struct TErrorParts {
    QString Message, ClassName;
    const void *Address = nullptr;
};

// An exception_ptr reveals its content only by being thrown again, so this rethrows and catches at
// once. The pointer must not be null, since std::rethrow_exception is undefined for that.
TErrorParts PartsOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return {ExceptionText(e), ExceptionClassName(e), &e};
    } catch (...) {
        return {QStringLiteral("Unbekannter Fehler"), QStringLiteral("unbekannt"), nullptr};
    }
}

// The value of a line "key : value" of the kernel's processor list.
QString CpuValue(const QString &cpuinfo, const QString &key)
{
    // The multi-line option lets ^ and $ match at every line. The first match wins, so with
    // several processors the values are those of the first one. An absent key gives an empty
    // string, which callers turn into 0 or leave blank.
    const QRegularExpression line(QStringLiteral("^%1\\s*:\\s*(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(cpuinfo).captured(1).trimmed();
}

// Load is where the lowest segment lies in memory, Preferred the address the file itself asks for.
// They differ by the offset the loader applied, and are equal for a program linked to a fixed
// address.
struct TModule {
    QString File;
    quintptr Load = 0, Preferred = 0;
};

// Callback of dl_iterate_phdr, called once per loaded object. It returns 0 in every case because
// any other value would end the iteration.
int CollectModule(dl_phdr_info *info, size_t, void *data)
{
    // The highest possible address marks "no loadable segment found"; such an object is left out
    // of the list.
    quintptr lowest = ~quintptr(0);
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_LOAD)
            lowest = std::min(lowest, quintptr(info->dlpi_phdr[i].p_vaddr));
    if (lowest == ~quintptr(0))
        return 0;
    // The loader reports the main program with an empty name, so its path is taken from the
    // application instead.
    QString file = QString::fromLocal8Bit(info->dlpi_name);
    if (file.isEmpty())
        file = QCoreApplication::applicationFilePath();
    static_cast<std::vector<TModule> *>(data)->push_back({file, quintptr(info->dlpi_addr) + lowest, lowest});
    return 0;
}

// The version a shared library's file name carries ("libz.so.1.2.13"); empty without one.
QString FileVersion(const QString &file)
{
    // Libraries are usually loaded through a short link, so the link is resolved first:
    // "libz.so.1" may lead to "libz.so.1.2.13" and give "1.2.13". A file that does not exist has
    // an empty canonical path and thus no version.
    const QString real = QFileInfo(file).canonicalFilePath();
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\.so\\.(\\d+(?:\\.\\d+)*)$")).match(real);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

// ---- the window --------------------------------------------------------------------------------

TExceptionDialog::TExceptionDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("%1 - Anwendungsfehler").arg(QGuiApplication::applicationDisplayName()));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumWidth(200);
    resize(350, 255);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon);
    top->addSpacing(15);
    TextLabel = new QPlainTextEdit;
    TextLabel->setObjectName(QStringLiteral("TextLabel"));
    TextLabel->setReadOnly(true);
    TextLabel->setFrameShape(QFrame::NoFrame);
    TextLabel->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextLabel->setToolTip(QStringLiteral("Mit Strg+C können Sie die Fehlermeldung in die Zwischenablage kopieren"));
    top->addWidget(TextLabel, 1);
    layout->addLayout(top);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("&OK"));
    btnOK->setDefault(true);
    btnSave = new QPushButton(QStringLiteral("&Speichern"));
    btnDetails = new QPushButton(QStringLiteral("&Details >>"));
    btnDetails->setToolTip(QStringLiteral("Detailierte Fehler-Informationen anzeigen/verbergen"));
    for (QPushButton *button : {btnOK, btnSave, btnDetails}) {
        // Only OK works at first. BuildDetails enables the other two when the report is complete,
        // so no half-filled report is saved by button.
        button->setEnabled(button == btnOK);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    FDetailsFrame = new QFrame;
    FDetailsFrame->setFrameShape(QFrame::Box);
    auto *frameLayout = new QVBoxLayout(FDetailsFrame);
    memDetails = new QPlainTextEdit;
    memDetails->setObjectName(QStringLiteral("memDetails"));
    memDetails->setReadOnly(true);
    memDetails->setLineWrapMode(QPlainTextEdit::NoWrap);
    memDetails->setFont(QFont(QStringLiteral("Courier New"), 12));
    memDetails->setToolTip(QStringLiteral("Mit Strg+C können Sie die Fehlermeldung in die Zwischenablage kopieren"));
    frameLayout->addWidget(memDetails);
    layout->addWidget(FDetailsFrame, 1);
    FDetailsFrame->hide();
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Saving can throw EFCreateError, and Qt does not support exceptions leaving a slot, hence the
    // wrapper.
    connect(btnSave, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { btnSaveClick(); }); });
    connect(btnDetails, &QPushButton::clicked, this, &TExceptionDialog::btnDetailsClick);
}

// Writes the head of the details that BuildDetails later appends to. It has to run before the
// window is shown: setPlainText replaces everything, and a report already built would not be built
// again.
void TExceptionDialog::SetException(const QString &message, const QString &className, const void *address,
                                    const QString &note)
{
    QString text = message.trimmed();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    if (!note.trimmed().isEmpty())
        text += QStringLiteral("\n\n") + note.trimmed();
    // The pairs must go first. If single carriage returns were replaced before them, each CR LF
    // would become two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    TextLabel->setPlainText(text);
    // The address is padded to at least eight hex digits; a null address reads 0x00000000 and a
    // longer one is printed in full.
    memDetails->setPlainText(QStringLiteral("Exception Klasse: %1\nException Adresse: 0x%2\n%3")
                                 .arg(className)
                                 .arg(quintptr(address), 8, 16, QLatin1Char('0'))
                                 .arg(kSeparator));
}

// Qt may deliver this event more than once, for instance after hiding and showing again. The timer
// is bound to the dialog, so it does not fire once the dialog is destroyed.
void TExceptionDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QApplication::beep();
    // The report is gathered once the window is up, so the message shows at once.
    if (!FDetailsBuilt)
        QTimer::singleShot(0, this, [this] { BuildDetails(); });
}

void TExceptionDialog::BuildDetails()
{
    // Two show events before the first timer fires would queue two calls; the second ends here
    // instead of appending the report again.
    if (FDetailsBuilt)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, also when gathering a section throws.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QString report = QStringLiteral("%1 vom %2\n%3\n")
                         .arg(QGuiApplication::applicationDisplayName(),
                              Fileage().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), kSeparator);
    report += SystemSection() + ModuleSection() + ControlSection();
    memDetails->appendPlainText(report.trimmed());
    // Puts the view back at the exception's class and address, ahead of the appended text.
    memDetails->moveCursor(QTextCursor::Start);
    FDetailsBuilt = true;
    for (QPushButton *button : {btnOK, btnSave, btnDetails})
        button->setEnabled(true);
    btnOK->setFocus();
}

QString TExceptionDialog::SystemSection() const
{
    // Splits at dots and hyphens: "6.1.26-4-generic" gives version 6.1 and build 26, printed in
    // hex as "1a". Parts that are absent or not numeric count as 0.
    const QStringList kernel = QSysInfo::kernelVersion().split(QRegularExpression(QStringLiteral("[.-]")));
    const auto part = [&kernel](int i) { return i < kernel.size() ? kernel.at(i).toInt() : 0; };
    QString section = QStringLiteral("System:     %1 %2, Version: %3.%4, Build: %5, \"%6\"\n")
                          .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType())
                          .arg(part(0))
                          .arg(part(1))
                          .arg(QString::number(part(2), 16), QSysInfo::kernelVersion());
    QFile cpu(QStringLiteral("/proc/cpuinfo"));
    // Files under /proc report no size, so a fixed limit bounds the read. If the file cannot be
    // opened, the processor fields stay empty and the speed is 0.
    const QString info = cpu.open(QIODevice::ReadOnly) ? QString::fromLatin1(cpu.read(64 * 1024)) : QString();
    const QStringList flags = CpuValue(info, QStringLiteral("flags")).split(QLatin1Char(' '));
    section += QStringLiteral("Prozessor:  %1, %2, %3 MHz %4%5\n")
                   .arg(CpuValue(info, QStringLiteral("vendor_id")), CpuValue(info, QStringLiteral("model name")))
                   .arg(qRound(CpuValue(info, QStringLiteral("cpu MHz")).toDouble()))
                   .arg(flags.contains(QStringLiteral("mmx")) ? QStringLiteral("MMX") : QString(),
                        CpuValue(info, QStringLiteral("fdiv_bug")) == QLatin1String("yes") ? QStringLiteral(" [FDIV Bug]")
                                                                                           : QString());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        section += QStringLiteral("Bildschirm: %1x%2 pixels, %3 bpp\n")
                       .arg(screen->geometry().width())
                       .arg(screen->geometry().height())
                       .arg(screen->depth());
    return section + kSeparator + QLatin1Char('\n');
}

QString TExceptionDialog::ModuleSection() const
{
    std::vector<TModule> modules;
    dl_iterate_phdr(CollectModule, &modules);
    if (modules.empty())
        return QString();
    std::sort(modules.begin(), modules.end(), [](const TModule &a, const TModule &b) { return a.Load < b.Load; });
    QString section = QStringLiteral("Liste geladener Module:\n");
    const auto hex = [](quintptr value) { return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')); };
    for (const TModule &module : modules) {
        section += QStringLiteral("[%1] %2\n").arg(hex(module.Load), module.File);
        // The blanks match the width of "<", eight digits, "> ", which is 11 characters, so the
        // version column lines up whether or not the module was moved.
        const QString prefix = module.Preferred != module.Load ? QStringLiteral("<%1> ").arg(hex(module.Preferred))
                                                               : QString(11, QLatin1Char(' '));
        const QString version = FileVersion(module.File);
        if (version.isEmpty()) {
            section += prefix + QStringLiteral("(keine Versionsinformationen)\n");
            continue;
        }
        QStringList numbers = version.split(QLatin1Char('.'));
        while (numbers.size() < 4)
            numbers << QStringLiteral("0");
        section += prefix + numbers.mid(0, 4).join(QLatin1Char('.')) + QStringLiteral(" - ") + version + QLatin1Char('\n');
    }
    return section + kSeparator + QLatin1Char('\n');
}

// Lists the control that had the focus, then each parent up to its window. Without such a control
// the section is empty and has no separator either.
QString TExceptionDialog::ControlSection() const
{
    if (!ActiveControl)
        return QString();
    QString section = QStringLiteral("Hierarchie aktiver Controls:\n");
    for (const QWidget *control = ActiveControl; control; control = control->parentWidget())
        section += QStringLiteral("%1 \"%2\"\n").arg(QString::fromLatin1(control->metaObject()->className()), control->objectName());
    return section + kSeparator + QLatin1Char('\n');
}

// Joins message and details for both clipboard and file. The editors hold bare line feeds, which
// become CR LF here, and a blank line is ensured between the two parts.
QString TExceptionDialog::ReportText() const
{
    QString text = TextLabel->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!text.endsWith(QStringLiteral("\r\n\r\n")))
        text += QStringLiteral("\r\n\r\n");
    return text + memDetails->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString TExceptionDialog::SaveReportToFile()
{
    // The report names the tool's folders and files: it is its user's alone.
    const QString folder = PrgDatenPfad() + QStringLiteral("Log/");
    ForceLogDir(folder);
    // Day before month, as the tool has always named these files.
    const QString file = folder + QStringLiteral("ERR ")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-dd-MM hhmmss")) + QStringLiteral(".log");
    // The data goes to a temporary file that takes the final name only on commit, so a failure
    // leaves no partial report. The permissions are narrowed before any text is written. The chain
    // stops at the first step that fails.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || out.write(ToAnsi(ReportText())) < 0 || !out.commit())
        throw EFCreateError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(file));
    return file;
}

void TExceptionDialog::btnSaveClick()
{
    const QString file = SaveReportToFile();
    MsgBox(this, QStringLiteral("Die Fehlermeldung wurde gespeichert unter:\r\n\"%1\"").arg(file), MB_OK | MB_ICONINFORMATION);
}

void TExceptionDialog::btnDetailsClick()
{
    // Asks for the frame's own hidden state. Unfolding grows the window to a height of at least
    // 400 but never shrinks a taller one; folding lets the layout choose the size again.
    const bool show = FDetailsFrame->isHidden();
    FDetailsFrame->setVisible(show);
    btnDetails->setText(show ? QStringLiteral("<< &Details") : QStringLiteral("&Details >>"));
    if (show) {
        setMaximumHeight(QWIDGETSIZE_MAX);
        resize(width(), std::max(height(), 400));
    } else {
        adjustSize();
    }
}

void TExceptionDialog::CopyReport()
{
    QGuiApplication::clipboard()->setText(ReportText());
    QApplication::beep();
}

// The copy shortcut takes the whole report, not a selection. Other keys must reach QDialog, which
// closes on Escape and triggers the default button on Enter.
void TExceptionDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyReport();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- the handler --------------------------------------------------------------------------------

void TzdExceptionHandler::SetApplicationFileage(const QDateTime &date)
{
    Fileage() = date;
}

QDateTime TzdExceptionHandler::ApplicationFileage()
{
    return Fileage();
}

bool TzdExceptionHandler::Showing()
{
    return ShowingFlag();
}

// Hands out the function that runs the dialog by reference, so a caller can replace it, for
// example to inspect the dialog without blocking in exec. A replacement must be callable, as
// ShowException calls it unchecked.
std::function<void(TExceptionDialog &)> &TzdExceptionHandler::ShowModal()
{
    static std::function<void(TExceptionDialog &)> show = [](TExceptionDialog &dialog) { dialog.exec(); };
    return show;
}

// The message comes separately from the error because Install may have put a prefix on it; only
// class name and address are read from the error itself.
void TzdExceptionHandler::ShowException(const std::exception_ptr &error, const QString &message, const QString &note)
{
    // The modal window runs its own event loop, so an event handled there can fail and lead back
    // into this method.
    if (ShowingFlag()) {
        // One window at a time: the second error gets the plain box.
        MsgError(note.isEmpty() ? message : message + QStringLiteral("\r\n\r\n") + note);
        return;
    }
    ShowingFlag() = true;
    const auto reset = qScopeGuard([] { ShowingFlag() = false; });
    TExceptionDialog dialog(QApplication::activeWindow());
    // Has to be read before the dialog appears, since showing it moves the focus into the dialog.
    dialog.ActiveControl = QApplication::focusWidget();
    const TErrorParts parts = PartsOf(error);
    dialog.SetException(message, parts.ClassName, parts.Address, note);
    ShowModal()(dialog);
}

void TzdExceptionHandler::Install(std::function<QString(const QString &message)> prefix, std::function<QString()> note)
{
    // Both functions are copied into the handler because it outlives this call. Either may be
    // empty: then the message stays as it is, or there is no note. The note is fetched when an
    // error occurs, so it can describe the state at that moment.
    SetApplicationExceptionHandler([prefix, note](const std::exception_ptr &error) {
        const QString message = PartsOf(error).Message;
        ShowException(error, prefix ? prefix(message) : message, note ? note() : QString());
    });
}
