/*
 * Keeps five definition texts between the settings store and a single editor. LS fills FTexts from
 * the store and ShowDefData turns the current tab's text into the editor's lines; DefDataExit
 * brings changed lines back when the editor is left, before a tab change and before saving. FShown
 * remembers which text the editor belongs to, because the tab bar has already moved on when
 * TabChange is called. Loading a file replaces the shown text in memory, and the store is written
 * only by LS.
 */
#include "options/einstdefinitionen.h"

#include "base/codepage.h"
#include "base/exceptionname.h"
#include "base/format.h"
#include "base/stringlist.h"
#include "base/zdfilectrl.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "controls/mnemonics.h"
#include "controls/zdcheckbox.h"
#include "db/storabletext.h"
#include "options/einstellungenfrm.h"
#include "options/einstxmleditor.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

namespace Options {

namespace {

const QString kDefinitionFilter = QStringLiteral("XML-Definitionsdatei (*.XML)|*.XML|Alle (*.*)|*.*");
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

void DefinitionDialog(TzdOpenDialog &dialog)
{
    dialog.DefaultExt = QStringLiteral("XML");
    dialog.Filter = kDefinitionFilter;
}

// "Fehler beim Laden: EFOpenError.Datei ..." - the error's class and text.
void ZeigeDateiFehler(const char *format, const std::exception &e)
{
    MsgError(Format(QString::fromUtf8(format), {ExceptionClassName(e), ExceptionText(e)}));
}

} // namespace

// The two functions have to undo each other: a text goes through LinesOf when it is shown and
// through TextOf when an edit is taken back.
TEinstDefForm ZeilenForm()
{
    return {[](const QString &text) {
                TStringList lines;
                lines.SetText(text);
                return lines.ToQStringList();
            },
            [](const QStringList &lines) { return TStringList(lines).Text(); }};
}

// The lines a and b become the text a,b here, where ZeilenForm gives each its own line end.
TEinstDefForm KommaForm()
{
    return {[](const QString &text) {
                TStringList lines;
                lines.SetCommaText(text);
                return lines.ToQStringList();
            },
            [](const QStringList &lines) { return TStringList(lines).CommaText(); }};
}

// The byte order mark alone decides the encoding: with it the bytes are read as UTF-8, without it
// as ANSI. UTF-16 text with Latin letters contains zero bytes and is therefore refused as not
// being a text file.
QStringList LadeDefinitionsdatei(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(fileName, file.errorString()));
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got and reports no failure itself, so a read cut short shows
    // only in the file's error state.
    if (file.error() != QFileDevice::NoError)
        throw EReadError(QStringLiteral("Fehler beim Lesen der Datei %1. %2").arg(fileName, file.errorString()));
    // A zero byte never occurs in a text: such a file would only fill the
    // editor with rubbish.
    if (bytes.contains('\0'))
        throw EReadError(QStringLiteral("Die Datei %1 ist keine Textdatei").arg(fileName));
    TStringList lines;
    if (bytes.startsWith(kUtf8Bom))
        lines.SetText(QString::fromUtf8(bytes.mid(kUtf8Bom.size())));
    else
        lines.SetText(FromAnsi(bytes));
    return lines.ToQStringList();
}

// Written in ANSI and without a byte order mark, so LadeDefinitionsdatei reads the file back as
// ANSI.
void SpeichereDefinitionsdatei(const QString &fileName, const QStringList &lines)
{
    if (!WriteFileBytes(fileName, ToAnsi(TStringList(lines).Text())))
        throw EFCreateError(QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(fileName));
}

TEinstPage MakeEinstDefinitionen(TfrmEinstellungen &dialog, TEinstDefArt art)
{
    auto *page = new TEinstDefinitionen(dialog, std::move(art));
    TEinstPage entry = MakeEinstPage(page, &TEinstDefinitionen::LS);
    entry.BeforeShow = [page] { page->Beschriften(); };
    return entry;
}

// The base is built first and only reads art.Banner; art is moved into FArt after that, so the
// body has to use FArt.
TEinstDefinitionen::TEinstDefinitionen(TfrmEinstellungen &dialog, TEinstDefArt art)
    : TEinstSeite(dialog, art.Banner), FArt(std::move(art))
{
    // Five empty texts from the start let Text() index FTexts even before the first load.
    for (int i = 0; i < Anzahl; ++i)
        FTexts << QString();
    auto *area = new QWidget(this);
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    tcDefNr = new QTabBar(area);
    for (int i = 1; i <= Anzahl; ++i)
        tcDefNr->addTab(QString::number(i));
    column->addWidget(tcDefNr);

    splInfo = new QSplitter(Qt::Horizontal, area);
    memDefData = new TEinstXMLEditor(splInfo);
    memInfo = new QPlainTextEdit(splInfo);
    memInfo->setReadOnly(true);
    memInfo->setPlainText(FArt.InfoText);
    splInfo->setStretchFactor(0, 3);
    splInfo->setStretchFactor(1, 1);
    column->addWidget(splInfo, 1);

    auto *buttons = new QHBoxLayout;
    btnLoad = Knopf(buttons, QStringLiteral("Aus Datei laden"), "btnLoad", [this] { btnLoadClick(); });
    btnSave = Knopf(buttons, QStringLiteral("In Datei speichern"), "btnSave", [this] { btnSaveClick(); });
    buttons->addStretch();
    cbxInfo = new TzdCheckBox(area);
    cbxInfo->SetCaption(QStringLiteral("Info anzeigen"));
    cbxInfo->SetChecked(true);
    cbxInfo->OnClick = [this](QObject *) { cbxInfoClick(); };
    buttons->addWidget(cbxInfo);
    column->addLayout(buttons);
    Fuellend(area);

    memDefData->OnExit = [this] { DefDataExit(); };
    // Connected last: adding the first tab already makes it current and signals that, and
    // TabChange would then run on a half-built page.
    connect(tcDefNr, &QTabBar::currentChanged, this, [this](int index) { TabChange(index); });
}

void TEinstDefinitionen::LS(bool load)
{
    TBTSetupBin &setup = SysSetupBin();
    if (load) {
        // An empty Completions function is skipped, as calling it would throw.
        if (!FCompletionsBuilt && FArt.Completions) {
            memDefData->SetCompletions(FArt.Completions());
            FCompletionsBuilt = true;
        }
        for (int i = 0; i < Anzahl; ++i)
            FTexts[i] = setup.ReadString(Key(i));
        ShowDefData();
        return;
    }
    // OK may come without the editor losing the focus first.
    DefDataExit();
    for (int i = 0; i < Anzahl; ++i)
        setup.WriteString(Key(i), FTexts[i]);
}

void TEinstDefinitionen::Beschriften()
{
    for (int i = 0; i < Anzahl; ++i) {
        const QString name = FArt.Name ? FArt.Name(i + 1) : QString();
        // The name goes in last, so a "%1" typed in it stays as it is. A tab bar reads "&" as a
        // shortcut mark, hence LiteralCaption.
        tcDefNr->setTabText(i, name.isEmpty() ? QString::number(i + 1)
                                              : QStringLiteral("%1 (%2)").arg(i + 1).arg(LiteralCaption(name)));
    }
    // The tooltip copies the tab's caption and has to follow it.
    NameEditor();
}

void TEinstDefinitionen::ShowDefData()
{
    FShown = tcDefNr->currentIndex();
    memDefData->SetLines(FArt.Form.LinesOf(FTexts[FShown]));
    NameEditor();
}

// What names the editor in a refusal: the page and the tab as it reads now
// ("1 (Standard)" once the definitions' names are on the tabs).
void TEinstDefinitionen::NameEditor()
{
    memDefData->setToolTip(lblBanner->text() + QStringLiteral(" (") + tcDefNr->tabText(FShown) + u')');
}

// Letters the settings store cannot hold (an "Ω") stay in the editor,
// still changed, for OK to refuse them by name: taken into the tab's text
// they would be stored as "?" without a word.
void TEinstDefinitionen::DefDataExit()
{
    if (!memDefData->Modified() || !IsAnsiText(memDefData->toPlainText()))
        return;
    FTexts[FShown] = FArt.Form.TextOf(memDefData->Lines());
    // TabChange reads this flag after calling here: still set means that the text was refused.
    memDefData->SetModified(false);
}

// Another tab shows only once the editor's letters can be stored.
void TEinstDefinitionen::TabChange(int)
{
    DefDataExit();
    if (memDefData->Modified()) {
        {
            // Going back to the old tab would signal another change and call TabChange again. The
            // block ends before the message opens.
            const QSignalBlocker still(tcDefNr);
            tcDefNr->setCurrentIndex(FShown);
        }
        MsgBox(this, UnstorableTextMessage({{memDefData->toolTip(), memDefData->toPlainText()}}),
               MB_OK | MB_ICONWARNING);
        memDefData->setFocus();
        return;
    }
    ShowDefData();
}

// nr counts from 1 and the tabs from 0, so definition 3 is tab 2.
void TEinstDefinitionen::ZeigeDefinition(int nr)
{
    // The tab change takes the editor's edit along (TabChange); an unloaded
    // page shows the tab's text when it loads.
    if (tcDefNr->currentIndex() != nr - 1)
        tcDefNr->setCurrentIndex(nr - 1);
}

void TEinstDefinitionen::btnLoadClick()
{
    TzdOpenDialog dialog;
    DefinitionDialog(dialog);
    if (!dialog.Execute())
        return;
    try {
        // Read completely before anything is touched, so a failed read leaves the editor and its
        // text as they were.
        const QStringList lines = LadeDefinitionsdatei(dialog.GetFileName());
        memDefData->SetLines(lines);
        // SetLines leaves the editor marked as unchanged, so DefDataExit would not pick these
        // lines up; the tab's text is set here instead.
        FTexts[FShown] = FArt.Form.TextOf(lines);
    } catch (const Exception &e) {
        ZeigeDateiFehler("Fehler beim Laden: %s.%s", e);
    }
}

// Saves what the editor shows now, including an edit not yet taken into FTexts; neither that text
// nor the editor's changed mark is altered.
void TEinstDefinitionen::btnSaveClick()
{
    TzdSaveDialog dialog;
    DefinitionDialog(dialog);
    dialog.Options |= ofOverwritePrompt;
    if (!dialog.Execute())
        return;
    try {
        SpeichereDefinitionsdatei(dialog.GetFileName(), memDefData->Lines());
    } catch (const Exception &e) {
        ZeigeDateiFehler("Fehler beim Speichern: %s.%s", e);
    }
}

void TEinstDefinitionen::cbxInfoClick()
{
    // The pane sits at the splitter's right end, so the handle stays directly
    // left of it.
    memInfo->setVisible(cbxInfo->Checked());
}

} // namespace Options
