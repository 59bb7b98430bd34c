// The printing pages: the list of all print forms with its buttons (rights,
// write protection, copies, unknown modules, the download), the letterhead
// picture written at once, the header and footer texts of the eleven
// document kinds, and the e-mail settings.

#include "einsttestsupport.h"

#include "base/codepage.h"
#include "controls/zdcheckbox.h"
#include "options/einstdruckatrbst.h"
#include "options/einstdruckemail.h"
#include "options/einstdruckformular.h"
#include "printwindows/druckenbearbeitenfrm.h"
#include "schema/btsetupbinobj.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace Options;

namespace {

// Runs the printing pages against a test database and the settings, and checks what their buttons
// leave there. Rows come from Formular(), and Formulare() opens the list page on one of them,
// since the buttons act on the current row. Messages and dialogs appear inside a click, so a test
// queues its answers and dialog handlers before clicking; no remaining answers afterwards means
// that the expected questions were all asked. The letterhead tests add a temporary folder for
// picture files and read the stored picture back as bytes.
class EinstDrucken : public TEinstFixture {
protected:
    // Fills nearly all columns with fixed values, so that the copy test can tell a copied column
    // from a reset one. The number is the caller's and must be unused; modul and bezeichnung go
    // into the statement unquoted, so neither may contain an apostrophe.
    void Formular(int lfdnr, const char *modul, const char *bezeichnung, bool readonly = false)
    {
        Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, SORTIERUNG, BEZEICHNUNG, AUSDRUCKE, "
                               "AUSGABE, BEMERKUNG, READONLY, LLDATA, LLSKETCH, FORMULARLINK, EMAILBETREFF, EMAILTEXT, "
                               "EMAILTO, EMAILCC, EMAILBCC, EMAILANLAGENAME, EMAILANLAGETYP) values (%1, '%2', 'L', "
                               "'1', '%3', 2, 'D', 'Bem', '%4', 'Projekt', 'Skizze', 1, 'Betreff', 'Text', 'to@x.de', "
                               "'cc@x.de', 'bcc@x.de', 'Rechnung', 'RTF')")
                    .arg(lfdnr)
                    .arg(QLatin1String(modul), QString::fromUtf8(bezeichnung), readonly ? "J" : "N"));
        // Ties a printer row of user TST to the form. The copy test counts these rows to see that
        // a copy does not get one.
        Db.Exec(QStringLiteral("insert into DRUCKFORMULARPRINTER (LFDNR, DRUCKFORMULARLFDNR, BENUTZERLFDNR) values "
                               "(gen_id(GEN_LFDNR, 1), %1, (select LFDNR from BENUTZER where KUERZEL = 'TST'))")
                    .arg(lfdnr));
    }
    // The rows have to exist before this call, because the page reads the list when it opens. A
    // missing row is reported by EXPECT, as ASSERT cannot be used in a function that returns a
    // value.
    TEinstDruckformular *Formulare(int current)
    {
        auto *page = Open<TEinstDruckformular>(tsDruckFormular);
        EXPECT_TRUE(page->Formulare()->FindLfdnr(current));
        return page;
    }
    // The condition is appended as it stands, so "1 = 1" counts the whole table.
    int Count(const QString &where)
    {
        return Db.Count(QStringLiteral("select count(*) from DRUCKFORMULAR where ") + where);
    }
};

TEST_F(EinstDrucken, TheListShowsEveryFormWithItsModule)
{
    Formular(1, "AtrLRG", "Rechnung");
    Formular(2, "Kun", "Kundenliste");
    auto *page = Formulare(1);
    EXPECT_EQ(page->Formulare()->WorkDataset().RecordCount(), 2);
    EXPECT_FALSE(page->Formulare()->FieldByName(QStringLiteral("clcMODULTEXT")).AsString().isEmpty());
    EXPECT_EQ(FDialog->VisiblePage(), tsDruckFormular);
}

TEST_F(EinstDrucken, ChangeAndDeleteAskTheirRights)
{
    Formular(1, "AtrLRG", "Rechnung");
    auto *page = Formulare(1);
    bool bearbeitet = false;
    // The handler has to be in place before the click, which does not return until the dialog is
    // closed. Rejecting ends it, and the flag tells that it appeared at all.
    OnDialog<TfrmDruckenBearbeiten>([&bearbeitet](TfrmDruckenBearbeiten *dialog) {
        bearbeitet = true;
        dialog->reject();
    });
    page->btnDruckFormularChg->click();
    EXPECT_TRUE(bearbeitet);
    // 0x12001 is the right the change button asks for, 0x12002 further down that of the delete
    // button. The refusal is a message too, so its answer is queued before the click.
    Sperren(0x12001);
    AnswerRefusal();
    {
        TNoDialogGuard keinDialog;
        page->btnDruckFormularChg->click();
    }
    Sperren(0x12002);
    AnswerRefusal();
    page->btnDruckFormularDel->click();
    // The row is still there because the right is asked before anything is deleted.
    EXPECT_EQ(Count(QStringLiteral("LFDNR = 1")), 1);
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(EinstDrucken, AWriteProtectedFormIsNeitherDeletedNorDesigned)
{
    Formular(1, "AtrLRG", "Rechnung", true);
    auto *page = Formulare(1);
    Answers.Answer(mrOk, QStringLiteral("Das Formular ist schreibgeschützt,\r\nund kann daher nicht gelöscht werden."));
    page->btnDruckFormularDel->click();
    Answers.Answer(mrOk, QStringLiteral("und kann daher nicht bearbeitet werden."));
    // The designer hangs on the context menu of the change button, not on its click. Emitting the
    // signal directly spares a simulated right click.
    Q_EMIT page->btnDruckFormularChg->customContextMenuRequested(QPoint(2, 2));
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Answers.Asked().size(), 2);
    EXPECT_EQ(Count(QStringLiteral("LFDNR = 1 and LLDATA = 'Projekt'")), 1);

    Formular(2, "AtrLRG", "Lieferschein");
    // The second row was inserted past the page, so the dataset has to be read again before
    // FindLfdnr() can find it.
    page->Formulare()->Open();
    ASSERT_TRUE(page->Formulare()->FindLfdnr(2));
    Answers.Answer(mrNo, QStringLiteral("Soll das Formular wirklich gelöscht werden?"));
    page->btnDruckFormularDel->click();
    // No new FindLfdnr() comes before the second click, so it relies on the No having left form 2
    // in place and current.
    Answers.Answer(mrYes, QStringLiteral("Soll das Formular wirklich gelöscht werden?"));
    page->btnDruckFormularDel->click();
    EXPECT_EQ(Count(QStringLiteral("LFDNR = 2")), 0);
}

TEST_F(EinstDrucken, ACopyIsANewUnprotectedFormWithoutLinksAndMailTexts)
{
    Formular(1, "AtrLRG", "Rechnung", true);
    auto *page = Formulare(1);
    int bearbeitet = 0;
    for (int i = 0; i < 2; ++i) {
        OnDialog<TfrmDruckenBearbeiten>([&bearbeitet](TfrmDruckenBearbeiten *dialog) {
            ++bearbeitet;
            dialog->reject();
        });
        // Looked up again in each round, as a copy may have become the current row. The second
        // copy would then be a copy of the first and be named after it.
        ASSERT_TRUE(page->Formulare()->FindLfdnr(1));
        page->btnDruckformularCopy->click();
    }
    EXPECT_EQ(bearbeitet, 2);
    // One text per copy, with a bar between the groups. Against the source, READONLY turns from J
    // to N, SORTIERUNG and the five mail fields become null (six dashes), FORMULARLINK 1 becomes
    // 0, and the attachment Rechnung/RTF becomes Anlage/PDF. The coalesce calls are needed because
    // a single null would make the whole concatenation null. Both copies exist although their
    // dialogs were rejected.
    EXPECT_EQ(Db.Column(QStringLiteral(
                  "select BEZEICHNUNG || '|' || MODUL || TYP || '|' || READONLY || '|' || AUSDRUCKE || AUSGABE || "
                  "BEMERKUNG || '|' || coalesce(SORTIERUNG, '-') || coalesce(FORMULARLINK, 0) || '|' || "
                  "coalesce(EMAILBETREFF, '-') || coalesce(EMAILTEXT, '-') || coalesce(EMAILTO, '-') || "
                  "coalesce(EMAILCC, '-') || coalesce(EMAILBCC, '-') || '|' || EMAILANLAGENAME || EMAILANLAGETYP || "
                  "'|' || cast(LLDATA as varchar(20)) || cast(LLSKETCH as varchar(20)) from DRUCKFORMULAR where "
                  "LFDNR <> 1")),
              QStringList(2, QStringLiteral("Kopie von Rechnung|AtrLRGL|N|2DBem|-0|-----|AnlagePDF|ProjektSkizze")));
    // The one printer row is that of the source, while the list holds three forms: the source and
    // two copies.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from DRUCKFORMULARPRINTER")), 1);
    EXPECT_EQ(page->Formulare()->WorkDataset().RecordCount(), 3);
}

TEST_F(EinstDrucken, AFormOfAnUnknownModuleIsLeftAlone)
{
    Formular(1, "Unbekannt", "Fremd");
    auto *page = Formulare(1);
    // Lives to the end of the test and so covers all three actions: change, design and copy.
    TNoDialogGuard keinDialog;
    page->btnDruckFormularChg->click();
    Q_EMIT page->btnDruckFormularChg->customContextMenuRequested(QPoint(2, 2));
    page->btnDruckformularCopy->click();
    EXPECT_EQ(Count(QStringLiteral("1 = 1")), 1);
    EXPECT_TRUE(Answers.Asked().isEmpty());
}

TEST_F(EinstDrucken, ADownloadThatAddsNothingSaysSo)
{
    auto *page = Open<TEinstDruckformular>(tsDruckFormular);
    const QString frage = QStringLiteral("Sollen neue Druckformulare jetzt geladen werden?");
    Answers.Answer(mrYes, frage).Answer(mrOk, QStringLiteral("Download abgeschlossen."));
    page->btnDruckformularDownload->click();
    // The number of delivered forms is read and not written down here, so the test holds when the
    // delivery changes. It must be above zero, or the second download would prove nothing.
    const int geladen = Count(QStringLiteral("1 = 1"));
    EXPECT_GT(geladen, 0);
    EXPECT_EQ(page->Formulare()->WorkDataset().RecordCount(), geladen);
    // The same forms are offered again and are already in the table, so the message reports 0 and
    // the count stays. The No below needs a single answer, since no closing message follows it.
    Answers.Answer(mrYes, frage).Answer(mrOk, QStringLiteral("Es wurden 0 Druckformulare hinzugefügt."));
    page->btnDruckformularDownload->click();
    Answers.Answer(mrNo, frage);
    page->btnDruckformularDownload->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Count(QStringLiteral("1 = 1")), geladen);
}

// Adds picture files to the fixture. The temporary folder is a member, so it lasts as long as the
// test and is removed with it.
class EinstBriefkopf : public EinstDrucken {
protected:
    // The file is closed when out goes out of scope, so its bytes are on disk before the caller
    // hands the path to the page.
    QString Datei(const QString &name, const QByteArray &bytes)
    {
        const QString file = Ordner.filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
    // Lets Qt encode a small red picture and returns the file's bytes, which the tests compare
    // with the stored setting byte for byte. The format serves as file extension and as name of
    // the encoder.
    QByteArray Bild(const char *format)
    {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString file = Ordner.filePath(QStringLiteral("bild.") + QLatin1String(format));
        EXPECT_TRUE(image.save(file, format));
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
    // The picture is kept in a text setting, and ToAnsi() turns its characters back into bytes. A
    // missing setting gives an empty array, so comparing with QByteArray() means that no picture
    // is stored.
    QByteArray Gespeichert()
    {
        return ToAnsi(SysSetupBin().ReadStringDef(QStringLiteral("AtrFirmenlogoGrafik"), QString()));
    }
    QTemporaryDir Ordner;
};

TEST_F(EinstBriefkopf, APictureIsStoredAtOnceAndSurvivesCancel)
{
    const QByteArray jpeg = Bild("jpg");
    auto *page = Open<TEinstDruckAtrBst>(tsDruckAtrBst);
    EXPECT_TRUE(page->imgFirmenlogo->pixmap().isNull());
    Answers.AnswerFile(Datei(QStringLiteral("logo.jpg"), jpeg));
    page->btnPicAdd->click();
    // Checked before OK or Cancel: the click alone has written the picture.
    EXPECT_EQ(Gespeichert(), jpeg);
    EXPECT_FALSE(page->imgFirmenlogo->pixmap().isNull());
    // Cancel finds nothing to take back, because the picture was not waiting for OK. The page
    // belonged to this dialog, so it is fetched anew below.
    FDialog->btnCancelClick();
    EXPECT_EQ(Gespeichert(), jpeg);
    // Shown again when the page opens.
    page = Open<TEinstDruckAtrBst>(tsDruckAtrBst);
    EXPECT_FALSE(page->imgFirmenlogo->pixmap().isNull());
    Answers.Answer(mrNo, QStringLiteral("Möchten Sie das Bild wirklich entfernen?"));
    page->btnPicDel->click();
    EXPECT_EQ(Gespeichert(), jpeg);
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie das Bild wirklich entfernen?"));
    page->btnPicDel->click();
    EXPECT_EQ(Gespeichert(), QByteArray());
    EXPECT_TRUE(page->imgFirmenlogo->pixmap().isNull());
}

TEST_F(EinstBriefkopf, FilesThatAreNoUsablePictureAreRefused)
{
    const QByteArray bmp = Bild("bmp");
    // A bitmap's signature with nothing behind it, a cut-off bitmap, a text, a file that is not there.
    const QList<QPair<QString, QByteArray>> files = {
        {QStringLiteral("kaputt.bmp"), QByteArray("BM") + QByteArray(60, 'x')},
        {QStringLiteral("halb.bmp"), bmp.left(bmp.size() - 20)},
        {QStringLiteral("text.gif"), QByteArray("Hallo Welt")}};
    auto *page = Open<TEinstDruckAtrBst>(tsDruckAtrBst);
    QStringList names;
    for (const auto &[name, bytes] : files)
        names << Datei(name, bytes);
    names << Ordner.filePath(QStringLiteral("fehlt.jpg"));
    // Each file needs two answers, one for the picker and one for the refusal, which names the
    // full path. The setting must stay empty after each of them.
    for (const QString &name : names) {
        Answers.AnswerFile(name);
        Answers.Answer(mrOk, QStringLiteral("Das Grafikformat von %1 wird nicht unterstützt.").arg(name));
        page->btnPicAdd->click();
        EXPECT_EQ(Gespeichert(), QByteArray()) << name.toStdString();
    }
    EXPECT_EQ(Answers.Remaining(), 0);
    // A metafile is kept as it is, without a preview.
    const QByteArray wmf = QByteArray("\xD7\xCD\xC6\x9A", 4) + QByteArray(40, '\0');
    Answers.AnswerFile(Datei(QStringLiteral("logo.wmf"), wmf));
    page->btnPicAdd->click();
    EXPECT_EQ(Gespeichert(), wmf);
    EXPECT_TRUE(page->imgFirmenlogo->pixmap().isNull());
    // Cancelled: nothing changes.
    Answers.CancelFile();
    // Runs while the metafile is stored, so a cancelled picker that cleared the setting would be
    // noticed.
    page->btnPicAdd->click();
    EXPECT_EQ(Gespeichert(), wmf);
}

TEST_F(EinstBriefkopf, HeaderAndFooterTextsOfTheElevenKinds)
{
    EXPECT_EQ(TEinstDruckAtrBst::KopfFussKeys(),
              QStringList({"AtrANKopf", "AtrABKopf", "AtrLSKopf", "AtrRGKopf", "AtrRBKopf", "AtrGSKopf",
                           "AtrANFuss", "AtrABFuss", "AtrLSFuss", "AtrRGFuss", "AtrRBFuss", "AtrGSFuss",
                           "BstBAKopf", "BstBEKopf", "BstWEKopf", "BstSTKopf", "BstSOKopf",
                           "BstBAFuss", "BstBEFuss", "BstWEFuss", "BstSTFuss", "BstSOFuss"}));
    const QString dank = QStringLiteral("Wir danken für Ihren Auftrag und verbleiben mit freundlichen Grüßen.");
    const QString berechnen = QStringLiteral("Wir berechnen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:");
    // Holds 11 of the 22 keys. For the others, AtrGSFuss and the ten Bst keys, value() returns an
    // empty text, so the loop below expects those edits to be empty.
    const QMap<QString, QString> defaults = {
        {"AtrANKopf", "Wir bieten Ihnen hiermit gemäß Ihrer Anfrage wie folgt an:"},
        {"AtrANFuss", "Wir hoffen, daß Ihnen unser Angebot zusagt und verbleiben mit freundlichen Grüßen."},
        {"AtrABKopf", "Wir bestätigen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:"},
        {"AtrABFuss", dank},
        {"AtrLSKopf", "Wir liefern Ihnen hiermit gemäß Ihrer Bestellung wie folgt:"},
        {"AtrLSFuss", dank},
        {"AtrRGKopf", berechnen},
        {"AtrRGFuss", dank},
        {"AtrRBKopf", berechnen},
        {"AtrRBFuss", dank},
        {"AtrGSKopf", "Sie erhalten hiermit folgendes gutgeschrieben:"}};
    auto *page = Open<TEinstDruckAtrBst>(tsDruckAtrBst);
    for (const QString &key : TEinstDruckAtrBst::KopfFussKeys())
        EXPECT_EQ(page->KopfFuss.value(key)->toPlainText(), defaults.value(key)) << key.toStdString();
    // The tabs of the document kinds are taken from the last tab widget found on the page. Another
    // one added behind it would break this check.
    const auto tabs = page->findChildren<QTabWidget *>();
    QStringList arten;
    for (int i = 0; i < tabs.last()->count(); ++i)
        arten << tabs.last()->tabText(i);
    EXPECT_EQ(arten, QStringList({"Angebot", "Auftragsbestätigung", "Lieferschein", "Rechnung", "Barrechnung",
                                  "Gutschrift", "Bestellanfrage", "Bestellung", "Wareneingang", "Storno", "Sonstige"}));
    // A company without its details has no sender to show, never the sample's.
    EXPECT_EQ(page->edtFensterAbsender->text(), QString());
    EXPECT_FALSE(page->chkAtrGrafik->Checked());

    // Only what was changed is written; lines are kept as CR LF.
    SysSetupBin().WriteString(QStringLiteral("AtrABKopf"), QStringLiteral("Anderswo"));
    QPlainTextEdit *fuss = page->KopfFuss.value(QStringLiteral("BstWEFuss"));
    fuss->setFocus();
    // Key events mark the document as modified, as a user's typing does. The Return shows up as a
    // single LF in the edit's plain text and has to become CR LF in the setting.
    QTest::keyClicks(fuss, QStringLiteral("Zeile 1"));
    QTest::keyClick(fuss, Qt::Key_Return);
    QTest::keyClicks(fuss, QStringLiteral("Zeile 2"));
    // The box was unchecked above, so one click must store J.
    page->chkAtrGrafik->Click();
    ASSERT_TRUE(Ok());
    EXPECT_EQ(SysSetupBin().ReadString(QStringLiteral("BstWEFuss")), "Zeile 1\r\nZeile 2");
    EXPECT_EQ(SysSetupBin().ReadString(QStringLiteral("AtrABKopf")), "Anderswo");
    EXPECT_EQ(Setting("AtrFirmenlogoGrafikShow"), "J");
}

TEST_F(EinstDrucken, TheCompanyPageLinksToTheLetterhead)
{
    QLabel *link = Open<QWidget>(tsFirma)->findChild<QLabel *>(QStringLiteral("ohlLogo"));
    ASSERT_TRUE(link);
    // Emitted directly, as the place of the link within the label does not matter; what counts is
    // that the frame changes to the letterhead page.
    Q_EMIT link->linkActivated(QStringLiteral("logo"));
    EXPECT_EQ(FDialog->VisiblePage(), tsDruckAtrBst);
}

TEST_F(EinstDrucken, TheMailPageShowsWhatIsStored)
{
    auto *page = Open<TEinstDruckEMail>(tsDruckEMail);
    EXPECT_EQ(page->edtEMailAnlagenPfad->text(), "");
    EXPECT_TRUE(page->chkDruckenSMPTText->Checked());
    Type(page->edtEMailAnlagenPfad, QStringLiteral("/nicht/da"));
    // The box starts checked without a stored value, so the click has to write an explicit N.
    page->chkDruckenSMPTText->Click();
    ASSERT_TRUE(Ok());
    EXPECT_EQ(UserSetting("EMailAnlagenPfad"), "/nicht/da");
    EXPECT_EQ(UserSetting("DruckenSMPTText"), "N");
    EXPECT_EQ(Open<TEinstDruckEMail>(tsDruckEMail)->edtEMailAnlagenPfad->text(), "/nicht/da");
}

} // namespace
