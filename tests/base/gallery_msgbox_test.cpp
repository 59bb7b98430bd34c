// Pictures of the message box, the status box and the dialogs in
// build/gallery/, to be looked at.

#include "base/zdcolordialog.h"
#include "base/zdcommondialogwindows.h"
#include "base/zdfiledialogs.h"
#include "base/zdinputdlgform.h"
#include "base/zdmsgboxform.h"
#include "base/zdxputils.h"
#include "gallery.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The window as the user sees it, with a plain title bar drawn above it
// where the window system would put its own.
void SaveWindow(QWidget &window, const QString &name)
{
    // The window is shown, not run as a modal dialog, so nothing waits for a click.
    window.show();
    QApplication::processEvents(); // the scroll bars settle on the first layout
    const QImage client = window.grab().toImage();
    const bool framed = !(window.windowFlags() & Qt::FramelessWindowHint);
    const int bar = framed ? 22 : 0;
    // A framed picture gains one pixel on the left, right and bottom plus the bar: a client area
    // of 300 x 120 becomes 302 x 143. The fill colour shows through there as the frame.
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
    // The painter must let go of the image before it is saved.
    painter.end();
    EXPECT_TRUE(picture.save(GalleryFolder() + u'/' + name + QStringLiteral(".png"))) << name.toStdString();
}

void SaveBox(const QString &name, TMsgBoxFlags flags, const QString &text, const QString &headline = QString(),
             const QString &caption = QStringLiteral("Tessaro"))
{
    // The box is owned here and destroyed on return, so one picture cannot leave its window open
    // for the next.
    std::unique_ptr<TfrmMsgBox> box(TfrmMsgBox::CreateMsgBox(nullptr, headline, text, caption, flags, -1, -1, 0));
    SaveWindow(*box, name);
}

} // namespace

TEST(Gallery, MsgBoxButtonSets)
{
    // The lowest hex digit of the flags chooses the buttons and the next one the picture: 0x24 is
    // button set 4 with picture 0x20. Higher bits add to that, such as 0x4000 for the help button
    // or 0x100 for the second button as default.
    SaveBox("msgbox_set0_ok", 0x0, "Die Daten wurden gespeichert.");
    SaveBox("msgbox_set1_okcancel", 0x1, "Soll der Vorgang fortgesetzt werden?");
    SaveBox("msgbox_set2_abortretryignore", 0x12, "Die Datei ist gesperrt.");
    SaveBox("msgbox_set3_yesnocancel", 0x23, "Änderungen speichern?");
    SaveBox("msgbox_set4_yesno", 0x24, "Datensatz löschen?");
    SaveBox("msgbox_set5_retrycancel", 0x35, "Der Drucker antwortet nicht.");
    SaveBox("msgbox_set6_yesallnocancel", 0x26, "Artikel 4711 überschreiben?");
    SaveBox("msgbox_set7_yesnonoallcancel", 0x27, "Artikel 4711 überschreiben?");
    SaveBox("msgbox_set8_cancel", 0x8, "Der Export läuft ...");
    SaveBox("msgbox_help_okcancelhelp", 0x4041, "Mit Hilfe-Knopf.");
    SaveBox("msgbox_help_only", 0x400F, "Nur der Hilfe-Knopf.");
    SaveBox("msgbox_defbutton2", 0x134, "Nein ist vorbelegt.");
    SaveBox("msgbox_nevershowagain", 0xF0000024, "Beim Beenden nachfragen?");
    SaveBox("msgbox_nobuttons_modal", 0xF, "Ohne Knöpfe: Escape schließt.");
}

TEST(Gallery, MsgBoxPictures)
{
    // Indexed by the picture digit and used only in the file names. The order must follow the flag
    // values, and the length must match the 16 passes of the loop.
    const char *names[] = {"none", "stop", "question", "warning", "information", "application", "none60",
                           "none70", "system", "smile", "newmail", "stclaus", "christmas", "password",
                           "passerror", "birthday"};
    // The flag value goes into the name as two hex digits, so i = 0 gives "00" and i = 10 gives
    // "a0", together with its entry "newmail".
    for (int i = 0; i < 16; ++i)
        SaveBox(QStringLiteral("msgbox_picture_%1_%2").arg(i * 0x10, 2, 16, QChar(u'0')).arg(QString::fromLatin1(names[i])),
                TMsgBoxFlags(i * 0x10) | MB_YESNO, "Ein Bild zeigt, worum es geht.");
}

TEST(Gallery, MsgBoxTexts)
{
    SaveBox("msgbox_headline", 0x30, "Der Beleg ist bereits gebucht und kann nicht mehr geändert werden.",
            "Beleg gesperrt");
    SaveBox("msgbox_bold", MB_BOLDTEXT | 0x40, "Fetter Text & Zeichen");
    // A tab separates the two columns and a line break ends each row.
    SaveBox("msgbox_twocolumns", MB_TWOCOLUMNS | 0x40, "Name:\tMax Mustermann\r\nOrt:\tBerlin\r\nTelefon:\t030 123456");
    SaveBox("msgbox_tagged", MB_TAGGEDTEXT | 0x40,
            "Das Feld <B>Letzter Aufruf</B> zeigt <c:clRed>rot</c>, <I>kursiv</I> und <U>unterstrichen</U>.");
    SaveBox("msgbox_wordwrap", 0x10,
            "Ein sehr langer Text, der umgebrochen wird, weil er breiter ist als die halbe Bildschirmbreite, "
            "und deshalb in mehreren Zeilen erscheint, damit das Fenster nicht zu breit wird.");
    // Two hundred lines, far more than a message normally has, to bring out the scrolling form of
    // the box.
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
        // The style object must exist before SaveBox creates the box, and its block ends before
        // the next style is set.
        TzdVisualStyleScope aero(wsAeroBlue);
        SaveBox("msgbox_themed", 0x24, "Mit dem hellblauen Knopfband.");
    }
    {
        TzdVisualStyleScope classic(wsNone);
        SaveBox("msgbox_classic", 0x24, "Ohne Design: mittig ausgerichtete Knöpfe?");
    }
    SaveBox("msgbox_christmas", MB_CHRISTMAS, "Frohe Weihnachten und einen guten Rutsch!");
    // The status box is built straight from a request, without the flags that SaveBox passes to
    // CreateMsgBox.
    std::unique_ptr<TfrmMsgBox> status(new TfrmMsgBox(
        TMsgBoxRequest::Status(nullptr, QStringLiteral("Bitte warten"), QStringLiteral("Die Daten werden geprüft ..."),
                               QString(), 0)));
    SaveWindow(*status, "statusbox");
}

TEST(Gallery, InputDialog)
{
    // One request serves all three dialogs, so what is not set again carries over, as the caption
    // does. Each dialog sits in its own block and is gone before the request changes.
    TInputRequest request;
    request.Caption = QStringLiteral("Tessaro");
    request.Prompt = QStringLiteral("Name des Filters:");
    request.Value = QStringLiteral("Kunden Berlin");
    {
        TfrmInputDlg dialog(request);
        SaveWindow(dialog, "inputdlg_plain");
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
    // Cleared so that the password text of the dialog before does not show up here.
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
    // The filter alternates between a label and its patterns, divided by "|"; several patterns for
    // one label are divided by ";".
    save.Filter = QStringLiteral("Text (*.txt)|*.txt;*.asc|Alle (*.*)|*.*");
    save.SetInitialDir(QDir::tempPath());
    save.SetFileName(QStringLiteral("bericht"));
    // The timer must be set before RunFileDialogWindow, which returns only once the dialog is
    // closed. It fires in the dialog's own event loop, finds the dialog as the active modal
    // widget, takes the picture and ends the dialog with reject().
    QTimer::singleShot(0, [] {
        if (auto *w = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            SaveWindow(*w, "filedialog_save");
            w->reject();
        }
    });
    RunFileDialogWindow(save);

    TzdColorDialog color;
    color.Color = RGB(0, 128, 192);
    // The same order as for the file dialog: the timer first, then the call that blocks. The cast
    // makes sure that only a colour dialog is pictured and closed.
    QTimer::singleShot(0, [] {
        if (auto *w = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
            SaveWindow(*w, "colordialog");
            w->reject();
        }
    });
    RunColorDialogWindow(color);
}
