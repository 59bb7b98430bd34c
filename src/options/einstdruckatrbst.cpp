/*
 * Builds the print settings page and moves its values to and from the system settings. One table
 * of document kinds gives the tabs, the memos and their settings keys, so the constructor and
 * LSDruckAtrBst meet through the map KopfFuss. The logo takes another way: the two picture buttons
 * write it directly, and LSDruckAtrBst only shows it on loading. The sender line may still be the
 * built-in sample; FAbsenderVorlage remembers that from loading, so that ShowAbsender can refresh
 * the line and LSAbsender can leave the sample stored.
 */
#include "options/einstdruckatrbst.h"

#include "base/codepage.h"
#include "base/zdmsgbox.h"
#include "base/zngraphics.h"
#include "controls/formhelpers.h"
#include "controls/zdcheckbox.h"
#include "controls/zdopenpicturedialog.h"
#include "forms/setupcontrols.h"
#include "options/einstbelege.h"
#include "options/einstellungenfrm.h"
#include "schema/firmenvorlage.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

namespace Options {

namespace {

const QString kLogoGrafik = QStringLiteral("AtrFirmenlogoGrafik");

struct TKopfFussArt {
    const char *Tab; // UTF-8
    const char *Kopf;
    const char *Fuss;
};

// The order counts: KopfFussKeys takes entries 0 to 5 as sales and 6 to 10 as purchases. A new
// kind has to move those bounds as well, or the memos of the last entry get a tab but are neither
// loaded nor saved.
const TKopfFussArt kKopfFussArten[] = {
    {"Angebot", "AtrANKopf", "AtrANFuss"},          {"Auftragsbestätigung", "AtrABKopf", "AtrABFuss"},
    {"Lieferschein", "AtrLSKopf", "AtrLSFuss"},      {"Rechnung", "AtrRGKopf", "AtrRGFuss"},
    {"Barrechnung", "AtrRBKopf", "AtrRBFuss"},       {"Gutschrift", "AtrGSKopf", "AtrGSFuss"},
    {"Bestellanfrage", "BstBAKopf", "BstBAFuss"},    {"Bestellung", "BstBEKopf", "BstBEFuss"},
    {"Wareneingang", "BstWEKopf", "BstWEFuss"},      {"Storno", "BstSTKopf", "BstSTFuss"},
    {"Sonstige", "BstSOKopf", "BstSOFuss"}};

// A file that cannot be opened gives empty bytes, not an error.
QByteArray DateiInhalt(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool IsUsablePictureFile(const QString &fileName)
{
    if (!IsValidPictureFile(fileName))
        return false;
    const QByteArray bytes = DateiInhalt(fileName);
    // A metafile passes by its kind alone, without being decoded; other files have to yield an
    // image below.
    if (PictureKindOf(bytes) == TPictureKind::Metafile)
        return true;
    QImage picture;
    PictureFromString(bytes, picture);
    return !picture.isNull();
}

const QStringList &TEinstDruckAtrBst::KopfFussKeys()
{
    static const QStringList keys = [] {
        // The sales headers, the sales footers, then the same of the purchases.
        QStringList list;
        // The first round adds six headers and six footers, the second five and five, 22 keys in
        // all: AtrANKopf is at 0, AtrANFuss at 6, BstBAKopf at 12 and BstBAFuss at 17.
        for (int from : {0, 6}) {
            const int to = from == 0 ? 6 : 11;
            for (int i = from; i < to; ++i)
                list << QLatin1String(kKopfFussArten[i].Kopf);
            for (int i = from; i < to; ++i)
                list << QLatin1String(kKopfFussArten[i].Fuss);
        }
        return list;
    }();
    return keys;
}

TEinstDruckAtrBst::TEinstDruckAtrBst(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("Drucken - Einstellungen"))
{
    QGridLayout *kopf = Gruppe(QStringLiteral("Firmenkopf"));
    auto *logo = new QTabWidget(kopf->parentWidget());
    kopf->addWidget(logo, 0, 0);
    auto *text = new QWidget(logo);
    logo->addTab(text, QStringLiteral("Text"));
    auto *textSpalte = new QGridLayout(text);
    memFirmenlogoText = new QPlainTextEdit(text);
    memFirmenlogoText->setObjectName(QStringLiteral("memFirmenlogoText"));
    textSpalte->addWidget(memFirmenlogoText, 0, 0, 3, 1);
    chkAtrText = Box(textSpalte, QStringLiteral("Im Auftrag anzeigen"), 0, 1);
    chkBstText = Box(textSpalte, QStringLiteral("In Bestellung anzeigen"), 1, 1);
    chkMahnText = Box(textSpalte, QStringLiteral("In Mahnung anzeigen"), 2, 1);

    auto *grafik = new QWidget(logo);
    logo->addTab(grafik, QStringLiteral("Grafik"));
    auto *grafikSpalte = new QGridLayout(grafik);
    imgFirmenlogo = new QLabel(grafik);
    imgFirmenlogo->setObjectName(QStringLiteral("imgFirmenlogo"));
    imgFirmenlogo->setAlignment(Qt::AlignCenter);
    imgFirmenlogo->setMinimumSize(160, 80);
    imgFirmenlogo->setFrameShape(QFrame::StyledPanel);
    grafikSpalte->addWidget(imgFirmenlogo, 0, 0, 3, 1);
    chkAtrGrafik = Box(grafikSpalte, QStringLiteral("Im Auftrag anzeigen"), 0, 1);
    chkBstGrafik = Box(grafikSpalte, QStringLiteral("In Bestellung anzeigen"), 1, 1);
    chkMahnGrafik = Box(grafikSpalte, QStringLiteral("in Mahnung anz."), 2, 1);
    auto *bildKnoepfe = new QHBoxLayout;
    grafikSpalte->addLayout(bildKnoepfe, 3, 0, 1, -1);
    btnPicAdd = Knopf(bildKnoepfe, QStringLiteral("Bild laden..."), "btnPicAdd", [this] { btnPicAddClick(); });
    btnPicDel = Knopf(bildKnoepfe, QStringLiteral("Bild entfernen"), "btnPicDel", [this] { btnPicDelClick(); });

    QGridLayout *zeilen = Gruppe(QStringLiteral("Kopf- und Fusszeilen"));
    auto *arten = new QTabWidget(zeilen->parentWidget());
    zeilen->addWidget(arten, 0, 0);
    for (const TKopfFussArt &art : kKopfFussArten) {
        auto *splitter = new QSplitter(Qt::Vertical, arten);
        arten->addTab(splitter, QString::fromUtf8(art.Tab));
        // Each memo under its caption, so that it is named as the user reads it.
        for (const auto &[key, caption] : {std::pair(art.Kopf, "Kopfzeile"), std::pair(art.Fuss, "Fusszeile")}) {
            auto *teil = new QWidget(splitter);
            auto *spalte = new QVBoxLayout(teil);
            spalte->setContentsMargins(0, 0, 0, 0);
            auto *memo = new QPlainTextEdit(teil);
            memo->setObjectName(QStringLiteral("mem") + QLatin1String(key));
            spalte->addWidget(Beschriftung(QLatin1String(caption), memo));
            spalte->addWidget(memo);
            // Filed under its settings key. KopfFussKeys draws on the same table, so each key that
            // LSDruckAtrBst looks up finds its memo; a key without one would give a null pointer
            // there.
            KopfFuss.insert(QLatin1String(key), memo);
        }
    }
    edtFensterAbsender = Edit(Gruppe(QString()), QStringLiteral("Absender für Adressetikett"));
}

void TEinstDruckAtrBst::LSDruckAtrBst(bool load)
{
    TBTSetup &setup = SysSetup();
    LSAbsender(setup, load);
    LSB(setup, load, QStringLiteral("AtrFirmenlogoTextShow"), chkAtrText);
    LSB(setup, load, QStringLiteral("AtrFirmenlogoGrafikShow"), chkAtrGrafik);
    LSB(setup, load, QStringLiteral("BstFirmenlogoTextShow"), chkBstText);
    LSB(setup, load, QStringLiteral("BstFirmenlogoGrafikShow"), chkBstGrafik);
    LSB(setup, load, QStringLiteral("MahnFirmenlogoTextShow"), chkMahnText);
    LSB(setup, load, QStringLiteral("MahnFirmenlogoGrafikShow"), chkMahnGrafik);
    LSS(SysSetupBin(), load, QStringLiteral("AtrFirmenlogoText"), *memFirmenlogoText);
    // btnPicAddClick stores the file's bytes as text through FromAnsi; ToAnsi turns them back, so
    // the two have to stay a pair.
    if (load)
        ShowPicture(ToAnsi(SysSetupBin().ReadStringDef(kLogoGrafik, QString())));
    for (const QString &key : KopfFussKeys())
        LSS(SysSetupBin(), load, key, *KopfFuss.value(key));
}

void TEinstDruckAtrBst::LSAbsender(TBTSetup &setup, bool load)
{
    const QString key = QStringLiteral("FensterAbsender");
    if (load) {
        // The stored text itself is compared here, since the line shown comes from FirmenAbsender
        // and does not tell whether the sample is behind it.
        FAbsenderVorlage = setup.ReadString(key) == QString::fromUtf8(kVorlageFensterAbsender);
        // setText also clears isModified, so after loading the flag means typing by the user.
        edtFensterAbsender->setText(FirmenAbsender(setup));
        return;
    }
    // Untouched, the sample stays stored: the line then follows the
    // company's details wherever they change.
    if (!FAbsenderVorlage || edtFensterAbsender->isModified())
        setup.WriteString(key, edtFensterAbsender->text());
}

// Leaves the line alone when the stored one is not the sample, when the user has typed in it, or
// when the company page is absent or not loaded and its fields cannot supply the details. It reads
// the fields and not the store, because they may not be saved yet. setText keeps isModified false,
// so this can repeat at each showing and LSAbsender still leaves the sample stored.
void TEinstDruckAtrBst::ShowAbsender()
{
    // The company's details entered on their page a moment ago count already.
    const auto *firma = qobject_cast<TEinstFelderSeite *>(Dialog.Page(tsFirma));
    if (!FAbsenderVorlage || edtFensterAbsender->isModified() || !firma || !Dialog.PageLoaded(tsFirma))
        return;
    const auto text = [firma](const char *key) {
        const QLineEdit *edit = firma->Edit(QLatin1String(key));
        return edit ? edit->text() : QString();
    };
    edtFensterAbsender->setText(FirmenAbsenderAus(text("FirmaName"), text("FirmaStrasse"), text("FirmaPLZ"),
                                                  text("FirmaOrt")));
}

// Bytes that give no image clear the label. Otherwise FPicture keeps the full size and only the
// label gets a copy fitted into its minimum size of 160 x 80: a picture of 400 x 100 is scaled by
// 0.4 to 160 x 40.
void TEinstDruckAtrBst::ShowPicture(const QByteArray &bytes)
{
    PictureFromString(bytes, FPicture);
    if (FPicture.isNull()) {
        imgFirmenlogo->clear();
        return;
    }
    imgFirmenlogo->setPixmap(QPixmap::fromImage(
        FPicture.scaled(imgFirmenlogo->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TEinstDruckAtrBst::btnPicAddClick()
{
    TzdOpenPictureDialog dialog;
    dialog.Filter = QStringLiteral("Alle (*.*)|*.gif;*.ani;*.pcx;*.*|JPEG-Grafikdatei (*.jpg)|*.jpg|"
                                   "JPEG-Grafikdatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Symbole (*.ico)|*.ico|"
                                   "Metadateien (*.wmf)|*.wmf|GIF-Grafikdatei (*.gif)|*.gif");
    if (!dialog.Execute())
        return;
    const QString fileName = dialog.GetFileName();
    // The dialog's filter admits files of any kind, so the check has to come before anything is
    // stored; a refused file leaves the former logo in place.
    if (!IsUsablePictureFile(fileName)) {
        MsgBox(this, QStringLiteral("Das Grafikformat von %1 wird nicht unterstützt.").arg(fileName),
               MB_OK | MB_ICONWARNING);
        return;
    }
    const QByteArray bytes = DateiInhalt(fileName);
    SysSetupBin().WriteString(kLogoGrafik, FromAnsi(bytes));
    ShowPicture(bytes);
}

void TEinstDruckAtrBst::btnPicDelClick()
{
    // Any answer but mrYes keeps the picture.
    if (MsgBoxKeepingData(this, QStringLiteral("Möchten Sie das Bild wirklich entfernen?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    SysSetupBin().WriteString(kLogoGrafik, QString());
    ShowPicture(QByteArray());
}

TEinstPage MakeEinstDruckAtrBst(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstDruckAtrBst(dialog);
    TEinstPage entry = MakeEinstPage(page, &TEinstDruckAtrBst::LSDruckAtrBst);
    // The company's details may have changed on their page since the last showing. The lambda
    // holds the plain page pointer, so the page has to live as long as this hook can be called.
    entry.BeforeShow = [page] { page->ShowAbsender(); };
    return entry;
}

} // namespace Options
