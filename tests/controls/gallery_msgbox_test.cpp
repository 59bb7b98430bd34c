// Pictures of the message box, the status box and the dialogs in
// build/gallery/, to be looked at.

#include "base/zdcolordialog.h"
#include "base/zdfiledialogs.h"
#include "base/zdxputils.h"
#include "controls/zdcheckbox.h"
#include "controls/zdcommondialogwindows.h"
#include "controls/zdinputdlgform.h"
#include "controls/zdlabel.h"
#include "controls/zdmsgboxform.h"
#include "gallery.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The window shown, as it is drawn.
QImage Shown(QWidget &window)
{
    // The window stays open after the call, so callers can still ask its children for focus,
    // visibility and geometry in the state that was drawn.
    window.show();
    QApplication::processEvents(); // the scroll bars settle on the first layout
    return RenderWidget(window);
}

// The window as the user sees it, with a plain title bar drawn above it
// where the window system would put its own; answers the window's picture
// without the bar.
QImage SaveWindow(QWidget &window, const QString &name)
{
    const QImage client = Shown(window);
    // A frameless window gets no title bar from the window system, so its picture is saved without
    // one.
    const bool framed = !(window.windowFlags() & Qt::FramelessWindowHint);
    const int bar = framed ? 22 : 0;
    // A framed client of 300 by 120 gives a picture of 302 by 143: 22 pixels of bar on top and a
    // border of one pixel at the left, right and bottom. The fill below colours both, as the
    // client is drawn over the rest.
    QImage picture(client.width() + (framed ? 2 : 0), client.height() + bar + (framed ? 1 : 0),
                   QImage::Format_ARGB32);
    picture.fill(QColor(0, 84, 227));
    QPainter painter(&picture);
    if (framed) {
        QFont font = window.font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(6, 0, picture.width() - 12, bar), Qt::AlignVCenter | Qt::AlignLeft,
                         window.windowTitle());
    }
    painter.drawImage(framed ? 1 : 0, bar, client);
    painter.end();
    // ASSERT cannot be used in a function that returns a value, so a failed write is reported and
    // the picture is still returned.
    EXPECT_TRUE(picture.save(GalleryFolder() + u'/' + name + QStringLiteral(".png"))) << name.toStdString();
    // Without bar and border a child's geometry can serve directly as pixel coordinates in the
    // returned picture.
    return client;
}

// The box is created but not run modally, and the caller owns it, so its children can be examined
// after drawing. Mind the order: the text comes before the headline here, while CreateMsgBox takes
// the headline first.
std::unique_ptr<TfrmMsgBox> NewBox(TMsgBoxFlags flags, const QString &text, const QString &headline = QString())
{
    return std::unique_ptr<TfrmMsgBox>(
        TfrmMsgBox::CreateMsgBox(nullptr, headline, text, QStringLiteral("Tessaro"), flags, -1, -1, 0));
}

QImage SaveBox(const QString &name, TMsgBoxFlags flags, const QString &text, const QString &headline = QString())
{
    // The temporary box lives until the end of this statement, long enough to be shown and drawn,
    // and is gone when the picture is returned.
    return SaveWindow(*NewBox(flags, text, headline), name);
}

// The dotted focus rectangle 3 pixels inside a button: dark dots down its
// left side.
bool ShowsFocusRect(const QImage &window, const QAbstractButton *button)
{
    // A dotted line darkens about every second pixel. On a button 23 pixels high the loop looks at
    // 13 of them, of which 6 or 7 would be dots, so asking for 3 leaves room for a different start
    // or shade. Leaving out 5 pixels at either end avoids the corners. The button's position is
    // relative to its parent, so it has to sit directly on the window.
    int dots = 0;
    for (int y = button->y() + 5; y < button->y() + button->height() - 5; ++y)
        dots += qGray(window.pixel(button->x() + 3, y)) < 128;
    return dots >= 3;
}

// The title, labels and button captions a window shows, without their
// accelerator marks.
QStringList ShownTexts(QWidget &window)
{
    QStringList texts{window.windowTitle()};
    // A widget counts as visible only while its window is shown, so the texts must be gathered
    // before the window closes.
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->isVisible())
            texts << label->text();
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (button->isVisible())
            texts << button->text();
    texts.replaceInStrings(QStringLiteral("&"), QString());
    return texts;
}

// The inner ring of the default look, bluish at the button's left side.
bool ShowsDefaultRing(const QImage &window, const QAbstractButton *button)
{
    // Grey has equal channels and gives a difference of 0, whatever its brightness; a ring pixel
    // of, say, red 100 and blue 200 gives 100 and passes. The pixel is taken at half height, away
    // from the corners.
    const QColor ring = window.pixelColor(button->x() + 2, button->y() + button->height() / 2);
    return ring.blue() - ring.red() > 40;
}

} // namespace

TEST(Gallery, MsgBoxButtonSets)
{
    // The last hex digit of the flags selects the buttons and the one before it the picture: 0x35
    // is set 5, retry and cancel, with picture 3, the warning.
    SaveBox("msgbox_set0_ok", 0x0, "Die Daten wurden gespeichert.");
    SaveBox("msgbox_set1_okcancel", 0x1, "Soll der Vorgang fortgesetzt werden?");
    SaveBox("msgbox_set2_abortretryignore", 0x12, "Die Datei ist gesperrt.");
    const QImage umlaut = SaveBox("msgbox_set3_yesnocancel", 0x23, "Änderungen speichern?");
    // The second box has the same flags and text apart from a plain A, so the dots are what sets
    // the two pictures apart.
    EXPECT_TRUE(ShowsUmlautDots(umlaut, Shown(*NewBox(0x23, "Anderungen speichern?"))));
    SaveBox("msgbox_set4_yesno", 0x24, "Datensatz löschen?");
    SaveBox("msgbox_set5_retrycancel", 0x35, "Der Drucker antwortet nicht.");
    SaveBox("msgbox_set6_yesallnocancel", 0x26, "Artikel 4711 überschreiben?");
    SaveBox("msgbox_set7_yesnonoallcancel", 0x27, "Artikel 4711 überschreiben?");
    SaveBox("msgbox_set8_cancel", 0x8, "Der Export läuft ...");
    SaveBox("msgbox_help_okcancelhelp", 0x4041, "Mit Hilfe-Knopf.");
    SaveBox("msgbox_help_only", 0x400F, "Nur der Hilfe-Knopf.");
    {
        // Only the button Enter presses, the focused Nein, looks default;
        // its focus shows as the focus rectangle.
        const auto box = NewBox(0x134, "Nein ist vorbelegt.");
        // 0x134 is the yes/no set 4 with picture 0x30, plus 0x100, which in the Windows message
        // box flags makes the second button the default. The box is kept in a variable because its
        // buttons are looked up after the drawing.
        const QImage image = SaveWindow(*box, "msgbox_defbutton2");
        EXPECT_TRUE(ShowsDefaultRing(image, box->Button("btnNo")));
        EXPECT_FALSE(ShowsDefaultRing(image, box->Button("btnYes")));
        EXPECT_TRUE(ShowsFocusRect(image, box->Button("btnNo")));
        EXPECT_FALSE(ShowsFocusRect(image, box->Button("btnYes")));
    }
    {
        // The focused never-show-again box keeps its caption and focus
        // rectangle whole, the designed margin to the right and a margin
        // below it (the closing question's box).
        const auto box = NewBox(0xF0000024, "Möchten Sie Brelvik Tessaro wirklich beenden?");
        const QImage image = SaveWindow(*box, "msgbox_nevershowagain");
        const auto *neverShow = box->findChild<TzdCheckBox *>("cbxNeverShowAgain");
        // Stops the test if the check box was not found, as the lines below dereference it, or if
        // it has no focus, as then no focus rectangle would be in the picture.
        ASSERT_TRUE(neverShow && neverShow->hasFocus());
        // Strictly less means at least one empty pixel column inside the right edge; a caption or
        // focus rectangle that is cut off would have ink right up to it.
        EXPECT_LT(InkBounds(image, neverShow->geometry()).right(), neverShow->geometry().right());
        // The margin runs from the check box's right edge to that of the window: in a box 400
        // wide, a check box at 12 with a width of 376 leaves exactly the 12 required.
        EXPECT_GE(box->width() - (neverShow->x() + neverShow->width()), 12);
        EXPECT_GE(box->height() - (neverShow->y() + neverShow->height()), 6);
    }
    SaveBox("msgbox_nobuttons_modal", 0xF, "Ohne Knöpfe: Escape schließt.");
}

TEST(Gallery, MsgBoxPictures)
{
    // The position in this list is the picture's number, so the order matters and the length has
    // to match the loop's 16. Entry 11 gives the flag 0xb0 and the name msgbox_picture_b0_stclaus;
    // the fill character makes entry 0 read 00.
    const char *names[] = {"none", "stop", "question", "warning", "information", "application", "none60",
                           "none70", "system", "smile", "newmail", "stclaus", "christmas", "password",
                           "passerror", "birthday"};
    for (int i = 0; i < 16; ++i)
        SaveBox(QStringLiteral("msgbox_picture_%1_%2").arg(i * 0x10, 2, 16, QChar(u'0')).arg(QString::fromLatin1(names[i])),
                TMsgBoxFlags(i * 0x10) | MB_YESNO, "Ein Bild zeigt, worum es geht.");
}

TEST(Gallery, MsgBoxTexts)
{
    SaveBox("msgbox_headline", 0x30, "Der Beleg ist bereits gebucht und kann nicht mehr geändert werden.",
            "Beleg gesperrt");
    {
        // Bold is bold, not only wider.
        const auto box = NewBox(MB_BOLDTEXT | 0x40, "Fetter Text & Zeichen");
        const QImage bold = SaveWindow(*box, "msgbox_bold");
        const QRect text = box->findChild<TzdCustomLabel *>("lblMsgText")->geometry();
        // The bold label's rectangle is applied to both pictures, so both sums cover the same
        // area. The regular box has the same text and flags except for MB_BOLDTEXT.
        EXPECT_GT(Ink(bold, text), 1.3 * Ink(Shown(*NewBox(0x40, "Fetter Text & Zeichen")), text));
    }
    {
        // The columns keep a gap wider than the space between two letters
        // (1 or 2 pixels): "Telefon:" does not run into "030".
        const auto box = NewBox(MB_TWOCOLUMNS | 0x40, "Name:\tMax Mustermann\r\nOrt:\tBerlin\r\nTelefon:\t030 123456");
        const QImage image = SaveWindow(*box, "msgbox_twocolumns");
        // Ink is measured instead of the labels' edges, because a label may be wider than its text
        // and would hide how close the letters really come.
        const QRect left = InkBounds(image, box->findChild<TzdCustomLabel *>("lblMsgText")->geometry());
        const QRect right = InkBounds(image, box->findChild<TzdCustomLabel *>("lblMsgText2")->geometry());
        // Counts the empty pixel columns between the two texts: ink ending at 80 and starting
        // again at 85 leaves 81 to 84, which is 4 and just passes.
        EXPECT_GE(right.left() - left.right() - 1, 4);
    }
    SaveBox("msgbox_tagged", MB_TAGGEDTEXT | 0x40,
            "Das Feld <B>Letzter Aufruf</B> zeigt <c:clRed>rot</c>, <I>kursiv</I> und <U>unterstrichen</U>.");
    SaveBox("msgbox_wordwrap", 0x10,
            "Ein sehr langer Text, der umgebrochen wird, weil er breiter ist als die halbe Bildschirmbreite, "
            "und deshalb in mehreren Zeilen erscheint, damit das Fenster nicht zu breit wird.");
    // Even at 10 pixels a line, 200 lines need 2000 pixels of height, so the text is far too long
    // for an ordinary message box. Each line differs, which makes it visible where the shown part
    // starts.
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("Zeile %1: Artikel %2 fehlt im Lager").arg(i).arg(1000 + i);
    SaveBox("msgbox_scrollbox", 0x30, lines.join(QStringLiteral("\r\n")));
}

TEST(Gallery, MsgBoxLooks)
{
    SaveBox("msgbox_flat", MB_FLAT | 0x41, "Flache Darstellung mit eigener Titelzeile.");
    SaveBox("msgbox_flat_nevershowagain", MB_FLAT | 0xF0000024, "Flach mit Kästchen.");
    {
        // The scope lasts for this block, and SaveBox creates, draws and deletes its box inside
        // it, so the boxes that follow do not take on the style.
        TzdVisualStyleScope aero(wsAeroBlue);
        SaveBox("msgbox_themed", 0x24, "Mit dem hellblauen Knopfband.");
    }
    {
        TzdVisualStyleScope classic(wsNone);
        SaveBox("msgbox_classic", 0x24, "Ohne Design: Knöpfe rechtsbündig, ohne Band.");
    }
    SaveBox("msgbox_christmas", MB_CHRISTMAS, "Frohe Weihnachten und einen guten Rutsch!");
    // SaveBox makes only boxes with flags and a text, so the status box is built from its own
    // request and passed to SaveWindow directly.
    std::unique_ptr<TfrmMsgBox> status(new TfrmMsgBox(
        TMsgBoxRequest::Status(nullptr, QStringLiteral("Bitte warten"), QStringLiteral("Die Daten werden geprüft ..."),
                               QString(), 0)));
    SaveWindow(*status, "statusbox");
}

TEST(Gallery, InputDialog)
{
    // One request serves three dialogs in turn. Fields that are not set again carry over, such as
    // Caption; Flags is replaced as a whole each time, not added to. Each dialog is gone before
    // the request changes.
    TInputRequest request;
    request.Caption = QStringLiteral("Tessaro");
    request.Prompt = QStringLiteral("Name des Filters:");
    request.Value = QStringLiteral("Kunden Berlin");
    {
        // The face colour of the message box, not Qt's grey.
        TfrmInputDlg dialog(request);
        // The pixel at (1, 1) of the client picture lies in the corner, outside the controls, and
        // so shows the bare background.
        EXPECT_EQ(SaveWindow(dialog, "inputdlg_plain").pixelColor(1, 1), ColorToQColor(clBtnFace));
    }
    request.Prompt = QStringLiteral("Passwort für den Benutzer SYSDBA:");
    request.Flags = 0x100000D1;
    request.Value = QStringLiteral("geheim");
    {
        TfrmInputDlg dialog(request);
        SaveWindow(dialog, "inputdlg_password");
    }
    request.Flags = 0x24000040 | MB_BOLDTEXT;
    request.Prompt = QStringLiteral("Bezeichnung:");
    request.Value.clear();
    {
        TfrmInputDlg dialog(request);
        dialog.Edit()->setFocus();
        SaveWindow(dialog, "inputdlg_savebox");
    }
}

TEST(Gallery, CommonDialogs)
{
    TzdSaveDialog save;
    save.Filter = QStringLiteral("Text (*.txt)|*.txt;*.asc|Alle (*.*)|*.*");
    save.SetInitialDir(QDir::tempPath());
    save.SetFileName(QStringLiteral("bericht"));
    QStringList texts;
    // RunFileDialogWindow does not return while the dialog is open, so the timer is set beforehand
    // and fires inside the dialog's own event loop. The function saves the picture, reads the
    // texts while the widgets are still visible, and then rejects the dialog, which is what lets
    // the call return. The list is captured by reference and outlives that loop.
    QTimer::singleShot(0, [&texts] {
        if (auto *w = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            SaveWindow(*w, "filedialog_save");
            texts = ShownTexts(*w);
            w->reject();
        }
    });
    // If the timer finds no file dialog, the list stays empty and each text expected below is
    // reported as missing.
    RunFileDialogWindow(save);
    // Qt's own dialogs speak German.
    for (const char *text : {"Suchen in:", "Dateiname:", "Dateien des Typs:", "Speichern", "Abbrechen"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;

    TzdColorDialog color;
    color.Color = RGB(0, 128, 192);
    QTimer::singleShot(0, [&texts] {
        if (auto *w = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
            SaveWindow(*w, "colordialog");
            // Replaces the whole list, so the check below works on the colour dialog's texts, not
            // on those of the file dialog.
            texts = ShownTexts(*w);
            w->reject();
        }
    });
    RunColorDialogWindow(color);
    // The list is searched for whole entries, not parts of them, so a text must match exactly,
    // colons included; accelerator marks are already removed.
    for (const char *text : {"Farbauswahl", "Grundfarben", "Benutzerdefinierte Farben", "Abbrechen"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}
