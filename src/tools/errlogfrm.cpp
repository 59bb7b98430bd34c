#include "tools/errlogfrm.h"

#include "controls/formhelpers.h"
#include "forms/znmainrefs.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TfrmErrLog> frmErrLog;

TfrmErrLog::TfrmErrLog(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmErrLog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Log"));
    resize(681, 467);
    redText = new QPlainTextEdit(this);
    redText->setReadOnly(true);
    redText->setLineWrapMode(QPlainTextEdit::NoWrap);
    redText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    redText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panBottom = new QWidget(this);
    panBottom->setFixedHeight(41);
    // No layout in the panel: the button is placed by hand as the panel sizes.
    btnOK = new QPushButton(QStringLiteral("&OK"), panBottom);
    btnOK->setGeometry(0, 8, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(redText, 1);
    layout->addWidget(panBottom);
    // Keys reach the window before the text box (Escape closes from anywhere).
    redText->installEventFilter(this);
    btnOK->installEventFilter(this);
    installEventFilter(this);
    panBottom->installEventFilter(this);
}

bool TfrmErrLog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (watched == panBottom && event->type() == QEvent::Resize)
        btnOK->move(panBottom->width() / 2 - btnOK->width() / 2, btnOK->y());
    return QWidget::eventFilter(watched, event);
}

TfrmErrLog *ShowErrorLog(const QStringList &lines, const QString &title, QDialog *inFrontOf)
{
    // The main window owns it, so it outlives the wizard that opened it; a
    // modal dialog still up owns it meanwhile, or its modality would keep
    // the window behind it and deaf to the keys.
    const QPointer<QWidget> mainWindow = MainWindowRefs().MainWindow.data();
    const bool dialogUp = inFrontOf && inFrontOf->isVisible();
    TfrmErrLog *window = new TfrmErrLog(dialogUp ? inFrontOf : mainWindow);
    frmErrLog = window;
    window->redText->setPlainText(lines.join(u'\n'));
    window->setWindowTitle(title);
    BringFormToFront(window);
    if (dialogUp)
        QObject::connect(inFrontOf, &QDialog::finished, window, [window, mainWindow] {
            const QRect where = window->geometry();
            window->setParent(mainWindow.data(), Qt::Window);
            window->setGeometry(where);
            BringFormToFront(window);
        });
    return window;
}
