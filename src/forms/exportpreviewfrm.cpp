/*
 * Builds the preview dialog entirely in its constructor: a headline, a read-only text view and a
 * close button, all owned by the dialog through Qt's parent links. The text view starts empty; it
 * and the headline are public members, so the opener can fill them.
 */
#include "forms/exportpreviewfrm.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmExportPreview::TfrmExportPreview(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmExportPreview"));
    setWindowTitle(QStringLiteral("Vorschau"));
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(640, 420);
    lblHeadline = new QLabel(QStringLiteral("Vorschau"), this);
    lblHeadline->setObjectName(QStringLiteral("lblHeadline"));
    lblHeadline->setAlignment(Qt::AlignCenter);
    QFont bold = lblHeadline->font();
    bold.setBold(true);
    lblHeadline->setFont(bold);
    memPreview = new QPlainTextEdit(this);
    memPreview->setObjectName(QStringLiteral("memPreview"));
    memPreview->setReadOnly(true);
    // Without wrapping each row stays on one line, which keeps columns aligned.
    memPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    memPreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The style hint lets Qt pick another typewriter font where Courier is not installed.
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    memPreview->setFont(courier);
    btnClose = new QPushButton(QStringLiteral("&Schließen"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, actBtnClose, &QAction::trigger);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblHeadline);
    // Stretch 1 gives the text view the extra height when the window grows.
    layout->addWidget(memPreview, 1);
    layout->addLayout(buttons);
}
