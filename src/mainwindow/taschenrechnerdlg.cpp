/*
 * Puts a key pad and a display around a TTaschenrechner. Clicks and keystrokes both end in Press,
 * which hands the key to FRechner and then shows its text again. The dialog keeps no number of its
 * own, so the display is read-only and Value reads the calculator directly.
 */
#include "mainwindow/taschenrechnerdlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Caption is what the button shows, Key what Press receives; "CE", for example, sends 'E'.
struct TRechnerTaste {
    const char16_t *Caption;
    char16_t Key;
};

// The pad, row by row, four keys a row.
const TRechnerTaste kRechnerTasten[] = {
    {u"C", u'C'}, {u"CE", u'E'}, {u"\u2190", u'\b'}, {u"/", u'/'}, //
    {u"7", u'7'}, {u"8", u'8'},  {u"9", u'9'},       {u"*", u'*'}, //
    {u"4", u'4'}, {u"5", u'5'},  {u"6", u'6'},       {u"-", u'-'}, //
    {u"1", u'1'}, {u"2", u'2'},  {u"3", u'3'},       {u"+", u'+'}, //
    {u"\u00b1", u'N'}, {u"0", u'0'}, {u",", u','},   {u"=", u'='},
};

} // namespace

TfrmTaschenrechner::TfrmTaschenrechner(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jvcMain"));
    setWindowTitle(QStringLiteral("Taschenrechner"));
    auto *layout = new QVBoxLayout(this);
    edtAnzeige = new QLineEdit(this);
    edtAnzeige->setObjectName(QStringLiteral("edtAnzeige"));
    edtAnzeige->setReadOnly(true);
    // Neither the display nor the pad takes the focus, so typed digits are not caught by the line
    // edit and a space does not click a pad button.
    edtAnzeige->setFocusPolicy(Qt::NoFocus);
    edtAnzeige->setAlignment(Qt::AlignRight);
    layout->addWidget(edtAnzeige);
    auto *pad = new QGridLayout;
    int index = 0;
    for (const TRechnerTaste &taste : kRechnerTasten) {
        auto *button = new QPushButton(QString::fromUtf16(taste.Caption), this);
        // Keeps Enter for OK; buttons in a dialog would otherwise be candidates for the default
        // button.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, key = QChar(taste.Key)] { Press(key); });
        // Four keys a row: index 5, the "8", lands in row 1, column 1.
        pad->addWidget(button, index / 4, index % 4);
        ++index;
    }
    layout->addLayout(pad);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Without this the display would stay blank until the first key.
    ShowValue();
}

void TfrmTaschenrechner::SetValue(const TBcd &value)
{
    FRechner.SetValue(value);
    ShowValue();
}

void TfrmTaschenrechner::Press(QChar key)
{
    FRechner.Press(key);
    ShowValue();
}

void TfrmTaschenrechner::accept()
{
    // "Fehler" is no number to take over: the dialog stays until a key
    // clears it.
    if (!FRechner.HasError())
        Press(u'=');
    // Asked again because the '=' may itself fail: with 5 / 0 pending, OK shows "Fehler" and the
    // dialog stays open.
    if (!FRechner.HasError())
        QDialog::accept();
}

void TfrmTaschenrechner::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Backspace and Delete are told by key code, as they bring no printable text. The size test
    // below also guards front(), since keys such as Shift bring an empty text.
    if (event->key() == Qt::Key_Backspace)
        Press(u'\b');
    else if (event->key() == Qt::Key_Delete)
        Press(u'C');
    else if (text.size() == 1 && QStringLiteral("0123456789,.+-*/=").contains(text.front()))
        Press(text.front());
    else {
        QDialog::keyPressEvent(event); // Enter, Escape
        return;
    }
    // Marks the key as used, so it does not travel on to the parent.
    event->accept();
}

void TfrmTaschenrechner::ShowValue()
{
    edtAnzeige->setText(FRechner.DisplayText());
}
