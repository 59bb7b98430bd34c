// The page "Schrift": the fonts of labels and edit fields for the whole
// program, stored at once by the buttons (Cancel does not undo them).

#include "options/einstsystem.h"

#include "base/zdfontdialog.h"
#include "forms/userfonts.h"
#include "forms/znmainrefs.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Options {

namespace {

const QString kSampleText = QStringLiteral("Franz jagt im komplett verwahrlosten Taxi quer durch Bayern");

// The font windows are made with: the main window's.
QFont MainWindowFont()
{
    const QWidget *main = MainWindowRefs().MainWindow;
    return main ? main->font() : QApplication::font();
}

// The designed default, before the configured font is applied.
QFont PlainDesignedFont()
{
    return QFont(QLatin1String(DesignedFontName), DesignedFontSize);
}

// The font dialog on the sample; true when the user chose a font, which the
// sample then shows.
bool ChooseFont(QWidget *sample, TColor color, QFont &chosen, TColor &chosenColor)
{
    TzdFontDialog dialog;
    dialog.Font = sample->font();
    dialog.Color = color;
    if (!dialog.Execute())
        return false;
    chosen = dialog.Font;
    chosenColor = dialog.Color;
    sample->setFont(chosen);
    return true;
}

} // namespace

TEinstFont::TEinstFont(TfrmEinstellungen &dialog) : TEinstSeite(dialog, QStringLiteral("Schrift"))
{
    QGridLayout *label = Gruppe(QStringLiteral("Schriftart für die Bezeichnungen"));
    lblSample = Label(label, kSampleText, 0, 0);
    btnLabelfont = new QPushButton(QStringLiteral("Ändern"), label->parentWidget());
    btnLabelvorgabe = new QPushButton(QStringLiteral("Vorgabe"), label->parentWidget());
    label->addWidget(btnLabelfont, 0, 1);
    label->addWidget(btnLabelvorgabe, 0, 2);
    QGridLayout *edit = Gruppe(QStringLiteral("Schriftart für die Editierfelder"));
    edtSample = EditAt(edit, 0, 0);
    edtSample->setReadOnly(true);
    btnEditfont = new QPushButton(QStringLiteral("Ändern"), edit->parentWidget());
    btnEditVorgabe = new QPushButton(QStringLiteral("Vorgabe"), edit->parentWidget());
    edit->addWidget(btnEditfont, 0, 1);
    edit->addWidget(btnEditVorgabe, 0, 2);
    connect(btnLabelfont, &QPushButton::clicked, this, [this] { btnLabelfontClick(); });
    connect(btnEditfont, &QPushButton::clicked, this, [this] { btnEditfontClick(); });
    connect(btnLabelvorgabe, &QPushButton::clicked, this, [this] { btnLabelvorgabeClick(); });
    connect(btnEditVorgabe, &QPushButton::clicked, this, [this] { btnEditVorgabeClick(); });
}

void TEinstFont::LSFont(bool load)
{
    if (!load)
        return;
    edtSample->setText(kSampleText);
    lblSample->setFont(SetupLabelFont(PlainDesignedFont()));
    edtSample->setFont(SetupEditFont(PlainDesignedFont()));
}

void TEinstFont::btnLabelfontClick()
{
    QFont font;
    TColor color = clWindowText;
    if (!ChooseFont(lblSample, GetLabelFontColor(), font, color))
        return;
    SaveLabelFont(font, color);
    InitFonts();
}

void TEinstFont::btnEditfontClick()
{
    QFont font;
    TColor color = clWindowText;
    if (!ChooseFont(edtSample, UserFontSettings().Edit.Color, font, color))
        return;
    SaveEditFont(font, color);
    InitFonts();
}

void TEinstFont::btnLabelvorgabeClick()
{
    lblSample->setFont(MainWindowFont());
    SaveLabelFont(lblSample->font(), clWindowText);
    InitFonts();
}

void TEinstFont::btnEditVorgabeClick()
{
    edtSample->setFont(MainWindowFont());
    SaveEditFont(edtSample->font(), clWindowText);
    InitFonts();
}

} // namespace Options
