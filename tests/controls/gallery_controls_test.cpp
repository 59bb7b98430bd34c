// Gallery of the remaining controls: group and radio boxes, speed buttons,
// the navigator, the combo box, the splitter, pages, a hint window and a
// grayed data-aware check box, themed and classic.

#include "base/zdxputils.h"
#include "controls/zdcombobox.h"
#include "controls/zddbctrls.h"
#include "controls/zddbnavigator.h"
#include "controls/zdgroupbox.h"
#include "controls/zdhintwindow.h"
#include "controls/zdpagecontrol.h"
#include "controls/zdradiogroup.h"
#include "controls/zdspeedbutton.h"
#include "controls/zdsplitter.h"
#include "gallery.h"

#include <QEnterEvent>
#include <gtest/gtest.h>

namespace {

// Lays sample controls out on one host, renders it to a picture and checks that each control left
// ink inside its own rectangle. ControlSheet fills the sheet through Add, which makes the control
// a child of Host and records it in Controls; ExpectEveryControlDrawn walks that list afterwards.
// The list holds bare pointers to widgets that Host owns, so the sheet has to outlive the check.
// The themed and the classic test build the same sheet and differ only in the style in force.
struct TSheet {
    std::unique_ptr<QWidget> Host = FaceHost(520, 300);
    QList<QWidget *> Controls;
    template <class T>
    T *Add(const QRect &geometry)
    {
        auto *control = new T(Host.get());
        control->setGeometry(geometry);
        Controls << control;
        return control;
    }
};

TSheet ControlSheet()
{
    TSheet sheet;
    auto *box = sheet.Add<TzdGroupBox>(QRect(8, 8, 160, 70));
    box->SetCaption(QStringLiteral("Zeitraum Ä"));
    auto *radios = sheet.Add<TzdRadioGroup>(QRect(176, 8, 200, 70));
    radios->SetCaption(QStringLiteral("Steuer"));
    radios->SetItems({"inkl.", "zzgl.", "ohne"});
    radios->SetColumns(3);
    radios->SetItemIndex(1);
    auto *down = sheet.Add<TzdSpeedButton>(QRect(8, 90, 70, 22));
    down->SetCaption(QStringLiteral("Netto"));
    down->SetGroupIndex(1);
    down->SetDown(true);
    auto *flat = sheet.Add<TzdSpeedButton>(QRect(84, 90, 70, 22));
    flat->SetCaption(QStringLiteral("Brutto"));
    flat->SetFlat(true);
    // No pointer moves in the test, so the enter event is sent by hand to put the flat button
    // under the mouse; sendEvent delivers it before returning, so an event on the stack is enough.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(flat, &enter);
    auto *drop = sheet.Add<TzdSpeedButton>(QRect(160, 90, 80, 22));
    drop->SetCaption(QStringLiteral("Drucken"));
    drop->SetButtonStyle(bstDropDown);
    auto *navigator = sheet.Add<TzdDBNavigator>(QRect(8, 124, 241, 25));
    navigator->SetDataSourceUnbound(true);
    auto *combo = sheet.Add<TzdComboBox>(QRect(260, 124, 145, 21));
    combo->SetItems({"Umsatz", "Ertrag"});
    combo->SetStyle(dcsDropDownList);
    combo->SetItemIndex(1);
    auto *splitter = sheet.Add<TzdSplitter>(QRect(8, 160, 240, 5));
    splitter->SetAlign(alTop);
    splitter->SetDrawDots(true);
    auto *pages = sheet.Add<TzdPageControl>(QRect(260, 160, 250, 80));
    for (const char *caption : {"L&iste", "&Kartei"}) {
        auto *sheetPage = new TTabSheet;
        sheetPage->SetCaption(QString::fromUtf8(caption));
        pages->AddPage(sheetPage);
    }
    auto *grayed = sheet.Add<TzdDBCheckBox>(QRect(8, 220, 160, 17));
    grayed->SetCaption(QStringLiteral("Gesperrt (unbekannt)"));
    grayed->SetState(cbsGrayed);
    auto *hint = sheet.Add<TzdThemedHintWindow>(QRect(8, 180, 200, 30));
    // With the flag Qt::Widget the hint becomes an ordinary child, which rendering the host
    // includes; a window of its own would be left out. setParent moves a widget to (0, 0) of its
    // parent, hence the geometry is set a second time.
    hint->setParent(sheet.Host.get(), Qt::Widget);
    hint->setGeometry(8, 180, 200, 30);
    hint->SetCaption(QStringLiteral("Datensatz löschen"));
    return sheet;
}

void ExpectEveryControlDrawn(const QImage &image, const TSheet &sheet)
{
    // EXPECT keeps the loop going, so one run names the class of each control that stayed blank.
    for (QWidget *control : sheet.Controls)
        EXPECT_FALSE(InkBounds(image, control->geometry()).isEmpty()) << control->metaObject()->className();
}

} // namespace

TEST(Gallery, ControlsThemed)
{
    TSheet sheet = ControlSheet();
    const QImage image = SaveToGallery(*sheet.Host, QStringLiteral("controls_themed"));
    ExpectEveryControlDrawn(image, sheet);
}

TEST(Gallery, ControlsClassic)
{
    // Declared before the sheet and therefore destroyed after it: the controls are built, drawn
    // and deleted under wsNone.
    TzdVisualStyleScope classic(wsNone);
    TSheet sheet = ControlSheet();
    const QImage image = SaveToGallery(*sheet.Host, QStringLiteral("controls_classic"));
    ExpectEveryControlDrawn(image, sheet);
}
