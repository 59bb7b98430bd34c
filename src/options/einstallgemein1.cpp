/*
 * Builds an options page and moves its values between the controls and their stores, in the
 * direction LSAllgemein1's flag gives. Most values belong to the user's setup; the packet-record
 * value is held in PrgData and in the program INI instead. The side bar's fill style and three
 * colours travel together as one TzdSideBarLook: ShowLook puts it into the controls and ShownLook
 * reads it back, and loading, storing, the preview and the reset all go through this pair. The
 * preview is drawn from the controls, so they must be set before it is redrawn.
 */
#include "options/einstallgemein1.h"

#include "base/zdinifiles.h"
#include "controls/zdcheckbox.h"
#include "controls/zdcolorpicker.h"
#include "controls/zdsidebar.h"
#include "db/prgdata.h"
#include "forms/setupcontrols.h"
#include "forms/sidebarsetup.h"
#include "options/einstellungenfrm.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QComboBox>
#include <utility>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Options {

namespace {

// The packet-record values the two ways of loading write.
constexpr int kPacketDynamisch = 20;
constexpr int kPacketAlles = -1;

// A colour button: its glyph is the mask colour inside a frame, so it shows the colour chosen.
TzdColorPickerSpeedButton *FarbKnopf(QWidget *parent)
{
    auto *button = new TzdColorPickerSpeedButton(parent);
    QImage glyph(24, 14, QImage::Format_RGB32);
    glyph.fill(ColorToQColor(button->MaskedColor()));
    QPainter painter(&glyph);
    painter.setPen(Qt::black);
    // drawRect with this pen covers one pixel more than the width and height given, so 23 by 13
    // puts the right and bottom edges on the last pixels of the 24 by 14 image.
    painter.drawRect(0, 0, glyph.width() - 1, glyph.height() - 1);
    // Painting ends here so that the button is given the finished image.
    painter.end();
    button->SetGlyph(glyph);
    button->setFixedSize(36, 22);
    return button;
}

} // namespace

// Creates and names the controls only; their values come with LSAllgemein1(true).
TEinstAllgemein1::TEinstAllgemein1(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("Allgemein - Einstellungen 1/2"))
{
    QGridLayout *desktop = Gruppe(QStringLiteral("Desktop"));
    Label(desktop, QStringLiteral("Anzeige"), 0, 0);
    chkFelderMitMessage = Box(desktop, QStringLiteral("Hilfetext in Statuszeile anzeigen"));
    chkAnzahlDatenZeigen = Box(desktop, QStringLiteral("Anzahl Datensätze zeigen"));
    // rowCount() is the row below everything added so far. The two lists belong together by
    // position: "maximieren" is stored as "M", "wiederherstellen" as "W".
    rgDesktopRestore = Auswahl(desktop, desktop->rowCount(), 0,
                               {QStringLiteral("maximieren"), QStringLiteral("wiederherstellen")},
                               {QStringLiteral("M"), QStringLiteral("W")});
    chkTaskbarHide = Box(desktop, QStringLiteral("Interne Taskleiste ausblenden"));
    rgTaskbarPosition = Auswahl(desktop, desktop->rowCount(), 0, {QStringLiteral("oben"), QStringLiteral("unten")},
                                {QStringLiteral("T"), QStringLiteral("B")});

    // LSPacketRecords handles these boxes by index, 0 for loading dynamically and 1 for loading
    // everything, so the order of the captions must stay as it is.
    rgPacketRecords = Auswahl(Gruppe(QStringLiteral("Bevorzugte Darstellung")), 0, 0,
                              {QStringLiteral("Daten dynamisch nachladen (=schneller)"),
                               QStringLiteral("Sofort alle Daten laden (=langsamer)")},
                              {QString::number(kPacketDynamisch), QString::number(kPacketAlles)});

    QGridLayout *leiste = Gruppe(QStringLiteral("Schalterleiste"));
    QWidget *box = leiste->parentWidget();
    chkShowSidebar = Box(leiste, QStringLiteral("anzeigen"), 0, 0);
    Label(leiste, QStringLiteral("Farbverlauf"), 1, 0);
    // The index of the entry is itself the fill style that is stored, so the order is part of the
    // data: 0 is no gradient, 1 horizontal, 2 vertical.
    comSideBarFillStyle = new QComboBox(box);
    comSideBarFillStyle->addItems(
        {QStringLiteral("(kein Farbverlauf)"), QStringLiteral("horizontal"), QStringLiteral("vertikal")});
    leiste->addWidget(comSideBarFillStyle, 1, 1);
    btnSideBarBeginColor = FarbKnopf(box);
    btnSideBarEndColor = FarbKnopf(box);
    btnSideBarTextColor = FarbKnopf(box);
    const char *farben[] = {"Startfarbe", "Endfarbe", "Textfarbe"};
    TzdColorPickerSpeedButton *knoepfe[] = {btnSideBarBeginColor, btnSideBarEndColor, btnSideBarTextColor};
    // Rows 0 and 1 hold the switch and the fill style, so the colours take rows 2 to 4.
    for (int i = 0; i < 3; ++i) {
        Label(leiste, QString::fromUtf8(farben[i]), i + 2, 0);
        leiste->addWidget(knoepfe[i], i + 2, 1);
        // A colour button shows only its colour; the tooltip names it.
        knoepfe[i]->setToolTip(QString::fromUtf8(farben[i]));
        knoepfe[i]->OnChangeColor = [this](QObject *, TColor) { SideBarLookChanged(); };
    }
    // This also fires when code sets the index, as ShowLook does, and not just on the user's
    // choice.
    connect(comSideBarFillStyle, &QComboBox::currentIndexChanged, this, [this] { SideBarLookChanged(); });

    sbVorschau = new TzdSideBar(box);
    sbVorschau->setObjectName(QStringLiteral("sbVorschau"));
    sbVorschau->setFixedWidth(110);
    auto *items = new QVBoxLayout(sbVorschau);
    for (const char *eintrag : {"Kunden", "Artikel", "Aufträge"}) {
        auto *item = new QToolButton(sbVorschau);
        item->setText(QString::fromUtf8(eintrag));
        item->setAutoRaise(true);
        items->addWidget(item);
    }
    items->addStretch();
    // The preview spans rows 0 to 4 beside the other controls; the reset button follows in row 5
    // across all columns.
    leiste->addWidget(sbVorschau, 0, 2, 5, 1);
    // The bound controls are named by their keys.
    const std::pair<QWidget *, const char *> names[] = {
        {chkFelderMitMessage, "FelderMitMessage"}, {chkAnzahlDatenZeigen, "AnzahlDatenZeigen"},
        {rgDesktopRestore.Panel, "DesktopRestore"}, {chkTaskbarHide, "TaskbarHide"},
        {rgTaskbarPosition.Panel, "TaskbarPosition"}, {chkShowSidebar, "ShowSidebarBT8"},
        {comSideBarFillStyle, "SidebarFillStyleBT8"}, {btnSideBarBeginColor, "SidebarBeginColorBT8"},
        {btnSideBarEndColor, "SidebarEndColorBT8"}, {btnSideBarTextColor, "SidebarTextColorBT8"},
        {rgPacketRecords.Panel, "PacketRecords"}};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));
    auto *reset = new QHBoxLayout;
    leiste->addLayout(reset, 5, 0, 1, -1);
    btnResetMenueleisteColor = Knopf(reset, QStringLiteral("Einstellung zurücksetzen"), "btnResetMenueleisteColor",
                                     [this] { btnResetMenueleisteColorClick(); });
}

// Loads with true, stores with false. The preview comes last on loading because it needs the fill
// style and all colours in place.
void TEinstAllgemein1::LSAllgemein1(bool load)
{
    TBTSetup &setup = UserSetup();
    LSB(setup, load, QStringLiteral("FelderMitMessage"), chkFelderMitMessage);
    LSB(setup, load, QStringLiteral("AnzahlDatenZeigen"), chkAnzahlDatenZeigen);
    LSG(setup, load, QStringLiteral("DesktopRestore"), rgDesktopRestore.Boxes, rgDesktopRestore.Values);
    LSB(setup, load, QStringLiteral("TaskbarHide"), chkTaskbarHide);
    LSG(setup, load, QStringLiteral("TaskbarPosition"), rgTaskbarPosition.Boxes, rgTaskbarPosition.Values);
    LSB(setup, load, QStringLiteral("ShowSidebarBT8"), chkShowSidebar);
    LSSideBarLook(load);
    LSPacketRecords(load);
    if (load)
        SidebarVorschau();
}

void TEinstAllgemein1::LSSideBarLook(bool load)
{
    if (load) {
        ShowLook(ReadSideBarLook(UserSetup()));
        return;
    }
    WriteSideBarLook(UserSetup(), ShownLook());
}

TzdSideBarLook TEinstAllgemein1::ShownLook() const
{
    TzdSideBarLook look;
    look.FillStyle = comSideBarFillStyle->currentIndex();
    look.BeginColor = btnSideBarBeginColor->PaintColor();
    look.EndColor = btnSideBarEndColor->PaintColor();
    look.TextColor = btnSideBarTextColor->PaintColor();
    return look;
}

// The fill style is set first, and its change signal goes out before the colours follow. A redraw
// at that moment would show the new fill with the old colours, so callers have to hold it back.
void TEinstAllgemein1::ShowLook(const TzdSideBarLook &look)
{
    comSideBarFillStyle->setCurrentIndex(look.FillStyle);
    btnSideBarBeginColor->SetPaintColor(look.BeginColor);
    btnSideBarEndColor->SetPaintColor(look.EndColor);
    btnSideBarTextColor->SetPaintColor(look.TextColor);
}

// Above 0 the lists load their rows page by page, below 0 all at once; 0
// (set by hand in the INI) ticks neither, and then nothing is written.
void TEinstAllgemein1::LSPacketRecords(bool load)
{
    TPrgData &prg = PrgData();
    TzdCheckBox *dynamisch = rgPacketRecords.Boxes[0];
    TzdCheckBox *alles = rgPacketRecords.Boxes[1];
    if (load) {
        dynamisch->SetChecked(prg.PacketRecords > 0);
        alles->SetChecked(prg.PacketRecords < 0);
        return;
    }
    // The value changes only when the ticked box contradicts its sign. With the first box ticked,
    // 50 stays 50 and -1 becomes 20; with the second ticked, 50 becomes -1 and -5 stays -5. A page
    // size set by hand thus survives storing the page.
    int value = prg.PacketRecords;
    if (dynamisch->Checked() && value < 0)
        value = kPacketDynamisch;
    else if (alles->Checked() && value > 0)
        value = kPacketAlles;
    if (value == prg.PacketRecords)
        return;
    // PrgData takes the new value in any case; the INI gets it, in the section named after this
    // computer, only if it can be written.
    prg.PacketRecords = value;
    if (prg.PrgIniWritable())
        TzdIniFile(prg.WritablePrgIniPfad() + prg.PrgIniName)
            .WriteInteger(PrgComputerName(), QStringLiteral("PacketRecords"), value);
}

void TEinstAllgemein1::SidebarVorschau()
{
    sbVorschau->SetLook(ShownLook());
}

void TEinstAllgemein1::SideBarLookChanged()
{
    // Loading sets several controls in turn; LSAllgemein1 draws the preview once when they are all
    // set.
    if (Dialog.Loading() == 0)
        SidebarVorschau();
}

void TEinstAllgemein1::btnResetMenueleisteColorClick()
{
    TBTSetup &setup = UserSetup();
    for (const QString &key : SideBarLookKeys())
        setup.DeleteKey(key);
    {
        // One redraw for the four controls.
        const QSignalBlocker blocker(comSideBarFillStyle);
        // The signal blocker lives until the closing brace. After it the combo box reports changes
        // again, and the call below draws the finished look.
        ShowLook(ReadSideBarLook(setup));
    }
    SidebarVorschau();
}

TEinstPage MakeEinstAllgemein1(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstAllgemein1(dialog);
    return MakeEinstPage(page, &TEinstAllgemein1::LSAllgemein1);
}

} // namespace Options
