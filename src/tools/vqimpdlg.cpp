/*
 * Leads the user through importing a data file: source and format, preview, mapping of columns to
 * fields, mode, definition files, and the run itself. The controls are read into a format by
 * QuellFormat(), ReadQuelle() turns that into FQuelle, and RunImport() hands FQuelle, Zuordnung()
 * and FModus to TImpLauf. FQuelleFormat records which settings FQuelle was read with, so
 * validateCurrentPage() can tell when it must be read again. A definition file fills the same
 * controls and members through ApplyDefinition(). RunDefinition() uses that path to import without
 * going through the pages, so checks placed in validateCurrentPage() alone do not cover it.
 */
#include "tools/vqimpdlg.h"

#include "base/codepage.h"
#include "base/zdfilectrl.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "controls/zdhelpcontext.h"
#include "db/znprovider.h"
#include "tools/errlogfrm.h"
#include "tools/impdefhistory.h"
#include "tools/implog.h"
#include "tools/imppflicht.h"
#include "tools/impwerte.h"
#include "tools/impzielfelder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The wizard's own version date, shown in its title.
const char *const kWizardStand = "15.12.2026";
constexpr int kImpDlgHelpContext = 1705;
constexpr int kVorschauZeilen = 20;
// How often the run shows its progress and hears "Abbrechen", in milliseconds.
constexpr qint64 kAnzeigeMs = 100;

// Shared by all instances of the wizard. Loading and saving a definition set it, and RunImport()
// enters it in the user's history.
QString LastDefinition; // for the whole program run

QWizardPage *Page(const QString &title, const QString &subTitle)
{
    auto *page = new QWizardPage;
    page->setTitle(title);
    page->setSubTitle(subTitle);
    return page;
}

// One line of counters, used for the live display as well as for the final result.
QString CountsText(const TImpZaehler &z)
{
    QString text = QStringLiteral("Gelesen: %1   Neu: %2   Geändert: %3   Gelöscht: %4   Fehler: %5   Leer: %6")
                       .arg(z.Gelesen)
                       .arg(z.Neu)
                       .arg(z.Geaendert)
                       .arg(z.Geloescht)
                       .arg(z.Fehler)
                       .arg(z.Leer);
    // Shortened texts are named only when there are some: with 0 the line ends after "Leer".
    if (z.Gekuerzt > 0)
        text += QStringLiteral("   Gekürzt: %1").arg(z.Gekuerzt);
    return text;
}

} // namespace

TfrmVQImpDlg::TfrmVQImpDlg(TZNDBProviderFactory &connection, TImpArt art, const QString &userKuerzel,
                           const QString &specDir, TImpLog &log, QWidget *parent)
    : QWizard(parent), FConnection(connection), FProvider(std::make_unique<TZNDBProvider>()), FImpArt(art),
      FUserKuerzel(userKuerzel), FSpecDir(specDir), FLog(log), FMapList(CreateMapList(art))
{
    setObjectName(QStringLiteral("frmVQImpDlg"));
    // The provider must have its factory before the pages are built, because DefinitionPage()
    // reads the history through it.
    FProvider->AddFactory(connection);
    FProvider->Set_ActiveFactory(&connection);
    setWindowTitle(QStringLiteral("Datenimport- Assistent [") + QLatin1String(kWizardStand) + u']');
    setWizardStyle(QWizard::ClassicStyle);
    // The last page is the run; its rows are already written, so there is no way back from it.
    setOption(QWizard::NoBackButtonOnLastPage);
    setButtonText(QWizard::BackButton, QStringLiteral("< &Zurück"));
    setButtonText(QWizard::NextButton, QStringLiteral("&Weiter >"));
    setButtonText(QWizard::CommitButton, QStringLiteral("&Importieren"));
    setButtonText(QWizard::FinishButton, QStringLiteral("&Fertigstellen"));
    setButtonText(QWizard::CancelButton, QStringLiteral("Abbrechen"));
    // Its help topic, by F1 and by its button.
    SetHelpContext(this, kImpDlgHelpContext);
    setOption(QWizard::HaveHelpButton);
    setButtonText(QWizard::HelpButton, QStringLiteral("&Hilfe"));
    connect(this, &QWizard::helpRequested, this, [] { ShowHelpContext(kImpDlgHelpContext); });
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [] { ShowHelpContext(kImpDlgHelpContext); });
    setPage(pgQuelle, QuellePage());
    setPage(pgVorschau, VorschauPage());
    setPage(pgZuordnung, ZuordnungPage());
    setPage(pgModus, ModusPage());
    setPage(pgDefinition, DefinitionPage());
    setPage(pgImport, ImportPage());
    resize(720, 520);
}

TfrmVQImpDlg::~TfrmVQImpDlg() = default;

QString TfrmVQImpDlg::LastDefinitionFile()
{
    return LastDefinition;
}

void TfrmVQImpDlg::SetLastDefinitionFile(const QString &file)
{
    LastDefinition = file;
}

// ---- pages ---------------------------------------------------------------------------------

QWizardPage *TfrmVQImpDlg::QuellePage()
{
    QWizardPage *page = Page(QStringLiteral("Datei und Format"), QStringLiteral("Aus welcher Datei wird importiert?"));
    cbFormat = new QComboBox;
    // QuellFormat() finds the format again by the text shown here, so the names have to be
    // distinct.
    for (TImpFormat format : kImpFormate)
        cbFormat->addItem(ImpFormatName(format));
    edDatei = new QLineEdit;
    btnDatei = new QToolButton;
    btnDatei->setText(QStringLiteral("..."));
    connect(btnDatei, &QToolButton::clicked, this, &TfrmVQImpDlg::ChooseFile);
    auto *datei = new QHBoxLayout;
    datei->addWidget(edDatei, 1);
    datei->addWidget(btnDatei);
    cbTrenner = new QComboBox;
    cbTrenner->setEditable(true);
    // "Tab" stands for the tab character; QuellFormat() and SetQuellFormat() translate it both
    // ways.
    cbTrenner->addItems({QStringLiteral(";"), QStringLiteral(","), QStringLiteral("Tab"), QStringLiteral("|")});
    edBegrenzer = new QLineEdit(QStringLiteral("'"));
    // One character is all that QuellFormat() takes over; an empty field means no delimiter.
    edBegrenzer->setMaxLength(1);
    cbZeichensatz = new QComboBox;
    // The order counts: index 1 means UTF-8 in QuellFormat(), SetQuellFormat(),
    // ProposeZeichensatz() and ZeichensatzGeprueft().
    cbZeichensatz->addItems({QStringLiteral("Windows-1252"), QStringLiteral("UTF-8")});
    seErsteZeile = new QSpinBox;
    seErsteZeile->setRange(1, 1000000);
    seErsteZeile->setValue(2);
    edZeilenelement = new QLineEdit;
    cbTabelle = new QComboBox;
    cbTabelle->setEditable(true);
    // Connected after the formats were added, so filling the box does not call FormatChanged()
    // while edDatei and the other controls are still being set up.
    connect(cbFormat, &QComboBox::currentIndexChanged, this, &TfrmVQImpDlg::FormatChanged);
    // A name that reaches an existing file, typed or chosen, offers its
    // sheets or tables, and a text file written in UTF-8 proposes that.
    connect(edDatei, &QLineEdit::textChanged, this, &TfrmVQImpDlg::FillTabellen);
    connect(edDatei, &QLineEdit::textChanged, this, &TfrmVQImpDlg::ProposeZeichensatz);
    auto *form = new QFormLayout(page);
    form->addRow(Beschriftung(QStringLiteral("&Format:"), cbFormat), cbFormat);
    form->addRow(Beschriftung(QStringLiteral("&Datei:"), edDatei), datei);
    form->addRow(Beschriftung(QStringLiteral("&Trennzeichen:"), cbTrenner), cbTrenner);
    form->addRow(Beschriftung(QStringLiteral("Text&begrenzer:"), edBegrenzer), edBegrenzer);
    form->addRow(Beschriftung(QStringLiteral("&Zeichensatz:"), cbZeichensatz), cbZeichensatz);
    form->addRow(Beschriftung(QStringLiteral("&Erste Zeile:"), seErsteZeile), seErsteZeile);
    form->addRow(Beschriftung(QStringLiteral("Zeilen&element (XML):"), edZeilenelement), edZeilenelement);
    form->addRow(Beschriftung(QStringLiteral("Tabe&lle / Blatt:"), cbTabelle), cbTabelle);
    // No signal has fired for the format preselected by the box, so the controls are enabled or
    // greyed for it here. QuellFormat() reads every control of the page, so this has to come after
    // all of them exist.
    FormatChanged();
    return page;
}

QWizardPage *TfrmVQImpDlg::VorschauPage()
{
    QWizardPage *page = Page(QStringLiteral("Vorschau"), QStringLiteral("Die ersten Zeilen der Datei"));
    grdVorschau = new QTableWidget;
    grdVorschau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(page))->addWidget(grdVorschau);
    return page;
}

QWizardPage *TfrmVQImpDlg::ZuordnungPage()
{
    QWizardPage *page =
        Page(QStringLiteral("Zuordnung"), QStringLiteral("Welche Spalte der Datei füllt welches Feld?"));
    grdZuordnung = new QTableWidget(0, 2);
    grdZuordnung->setHorizontalHeaderLabels({QStringLiteral("Feld"), QStringLiteral("Spalte der Datei")});
    grdZuordnung->horizontalHeader()->setStretchLastSection(true);
    grdZuordnung->verticalHeader()->hide();
    (new QVBoxLayout(page))->addWidget(grdZuordnung);
    return page;
}

QWizardPage *TfrmVQImpDlg::ModusPage()
{
    QWizardPage *page = Page(QStringLiteral("Importart"), QStringLiteral("Was geschieht mit den Zeilen der Datei?"));
    rbAppend = new QRadioButton(QStringLiteral("&Hinzufügen: jede Zeile wird ein neuer Datensatz"));
    rbUpdate = new QRadioButton(QStringLiteral("&Aktualisieren: vorhandene Nummern werden geändert"));
    rbAppendUpdate = new QRadioButton(QStringLiteral("Hinzufügen und a&ktualisieren"));
    rbDelete = new QRadioButton(QStringLiteral("&Löschen: vorhandene Nummern werden gelöscht"));
    auto *layout = new QVBoxLayout(page);
    const std::pair<QRadioButton *, TImportMode> buttons[] = {
        {rbAppend, imAppend}, {rbUpdate, imUpdate}, {rbAppendUpdate, imAppendUpdate}, {rbDelete, imDelete}};
    for (const auto &[button, mode] : buttons) {
        layout->addWidget(button);
        // Switching buttons emits toggled twice, once for the button going off. Only the one going
        // on may set the mode, or the result would depend on the order of the two signals.
        connect(button, &QRadioButton::toggled, this, [this, mode](bool on) {
            if (on)
                FModus = mode;
        });
    }
    layout->addStretch();
    // Done after the connections, so that the toggled signal also sets FModus to imAppend.
    rbAppend->setChecked(true);
    return page;
}

QWizardPage *TfrmVQImpDlg::DefinitionPage()
{
    QWizardPage *page = Page(QStringLiteral("Definitionsdateien"),
                             QStringLiteral("Die Einstellungen laden oder für den nächsten Import speichern"));
    // A commit page shows "Importieren" instead of "Weiter" and cannot be returned to once it is
    // left.
    page->setCommitPage(true);
    lbHistory = new QListWidget;
    btnLaden = new QPushButton(QStringLiteral("Definition &laden..."));
    btnSpeichern = new QPushButton(QStringLiteral("Definition &speichern..."));
    connect(btnLaden, &QPushButton::clicked, this, &TfrmVQImpDlg::LoadChosen);
    connect(btnSpeichern, &QPushButton::clicked, this, &TfrmVQImpDlg::SaveChosen);
    // The text of a history entry is itself the file name that is loaded.
    connect(lbHistory, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { LoadDefinition(item->text()); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnLaden);
    buttons->addWidget(btnSpeichern);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Beschriftung(QStringLiteral("&Zuletzt verwendet:"), lbHistory));
    layout->addWidget(lbHistory, 1);
    layout->addLayout(buttons);
    FillHistory();
    return page;
}

QWizardPage *TfrmVQImpDlg::ImportPage()
{
    QWizardPage *page = Page(QStringLiteral("Import"), QStringLiteral("Importiere..."));
    pbFortschritt = new QProgressBar;
    lblStatus = new QLabel;
    lblStatus->setWordWrap(true);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pbFortschritt);
    layout->addWidget(lblStatus);
    layout->addStretch();
    return page;
}

// ---- moving between pages -------------------------------------------------------------------

bool TfrmVQImpDlg::validateCurrentPage()
{
    // The file is read whole when its page is left, and again before the run
    // when a loaded definition named another one since.
    if (currentId() == pgQuelle && (!ZeichensatzGeprueft() || !ReadQuelle()))
        return false;
    // A definition loaded on this page may have brought another file or character set, so the
    // question is put again. It must come before the comparison below: answering "Ja" switches to
    // UTF-8, which makes QuellFormat() differ from FQuelleFormat, and the file is read again with
    // the new setting.
    if (currentId() == pgDefinition && !ZeichensatzGeprueft())
        return false;
    // The test for an empty name catches the state ApplyDefinition() leaves after a failed read.
    // Even if the controls also name no file and both formats are equal, ReadQuelle() runs and
    // reports the error.
    if (currentId() == pgDefinition && (!(QuellFormat() == FQuelleFormat) || FQuelleFormat.Datei.isEmpty())
        && !ReadQuelle())
        return false;
    // Both checks look at FQuelle and therefore follow the read. A mapping that is refused
    // outright ends here before the question about missing columns is asked.
    if (currentId() == pgDefinition && (!ZuordnungPasst() || !FehlendeSpaltenBestaetigt()))
        return false;
    return QWizard::validateCurrentPage();
}

// Reads the file with the present settings into FQuelle and notes those settings in FQuelleFormat.
// On failure it shows the reader's message and returns false.
bool TfrmVQImpDlg::ReadQuelle()
{
    try {
        FQuelleFormat = QuellFormat();
        FQuelle = LeseImpQuelle(FQuelleFormat);
        return true;
    } catch (const EImpQuelle &e) {
        // The rows of the file read before must not remain, or they could be shown or imported
        // under the new file's name.
        FQuelle = TImpQuelle();
        MsgError(this, e.Message());
        // The focus moves only if no file was named and its page is showing; this method is also
        // called from the definition page and from RunDefinition().
        if (FQuelleFormat.Datei.isEmpty() && currentId() == pgQuelle)
            edDatei->setFocus();
        return false;
    }
}

// Only ever switches from Windows-1252 to UTF-8, never back. It runs at each change of the file
// name, so a choice made before naming the file can be replaced.
void TfrmVQImpDlg::ProposeZeichensatz()
{
    const TImpQuellFormat format = QuellFormat();
    if (format.Format == ifText && !format.Utf8 && ImpTextIstUtf8(format.Datei))
        cbZeichensatz->setCurrentIndex(1);
}

// Asks when a text file is recognised as UTF-8 but would be read as Windows-1252. "Ja" switches
// the setting and "Nein" keeps it; both let the caller go on, while "Abbrechen" returns false and
// stops it.
bool TfrmVQImpDlg::ZeichensatzGeprueft()
{
    const TImpQuellFormat format = QuellFormat();
    QString wort;
    // A file for which "Nein" was answered is not asked about again. Only the latest such name is
    // kept, so answering "Nein" for a second file makes the first one be asked about anew.
    if (format.Format != ifText || format.Utf8 || format.Datei == FAnsiBestaetigt
        || !ImpTextIstUtf8(format.Datei, &wort))
        return true;
    // Shows the damage on a word from the file by reading its UTF-8 bytes as ANSI: "Müller" would
    // become "MÃ¼ller". Without a word the example is left out of the question.
    const QString beispiel =
        wort.isEmpty() ? QString()
                       : QStringLiteral(": aus \"%1\" würde \"%2\"").arg(wort, FromAnsi(wort.toUtf8()));
    const int answer = MsgBox(this,
                              QStringLiteral("Die Datei \"%1\" ist in UTF-8 geschrieben, als Zeichensatz ist aber "
                                             "Windows-1252 gewählt%2.\r\n\r\nSoll die Datei als UTF-8 gelesen werden?")
                                  .arg(format.Datei, beispiel),
                              MB_YESNOCANCEL | MB_ICONWARNING);
    if (answer == mrYes)
        cbZeichensatz->setCurrentIndex(1);
    else if (answer == mrNo)
        FAnsiBestaetigt = format.Datei;
    return answer == mrYes || answer == mrNo;
}

// ImpPruefeDatei() refuses by throwing EImpLauf; its message is shown and the wizard stays on the
// page.
bool TfrmVQImpDlg::ZuordnungPasst()
{
    try {
        ImpPruefeDatei(FImpArt, FQuelle, Zuordnung(), FDefinitionDatei);
        return true;
    } catch (const EImpLauf &e) {
        MsgError(this, e.Message());
        return false;
    }
}

// An empty question means there is nothing to confirm. "Nein" is the default button, so pressing
// Enter without reading does not start the import.
bool TfrmVQImpDlg::FehlendeSpaltenBestaetigt()
{
    const QString frage = ImpFehlendeSpaltenFrage(FQuelle, Zuordnung(), FDefinitionDatei);
    return frage.isEmpty()
           || MsgBoxKeepingData(this, frage, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo) == mrYes;
}

void TfrmVQImpDlg::initializePage(int id)
{
    if (id == pgVorschau) {
        grdVorschau->clear();
        grdVorschau->setColumnCount(int(FQuelle.Spalten.size()));
        grdVorschau->setHorizontalHeaderLabels(FQuelle.Spalten);
        // At most 20 rows are shown: a file of 500 rows gives 20, one of 7 rows gives 7.
        const int rows = qMin(kVorschauZeilen, int(FQuelle.Zeilen.size()));
        grdVorschau->setRowCount(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < FQuelle.Zeilen.at(r).size(); ++c)
                grdVorschau->setItem(r, c, new QTableWidgetItem(ImpText(FQuelle.Zeilen.at(r).at(c))));
    } else if (id == pgZuordnung) {
        // Filled on entering the page because the choices are the columns of the file just read.
        FillZuordnung();
    } else if (id == pgImport) {
        // The page with its bar, counts and "Abbrechen" is shown first; the
        // run starts once it is on the screen.
        // The wizard's "Abbrechen" stops the run (reject).
        pbFortschritt->setValue(0);
        lblStatus->setText(QStringLiteral("Importiere..."));
        button(QWizard::FinishButton)->setEnabled(false);
        button(QWizard::CancelButton)->setEnabled(true);
        // A wizard closed before its run began runs nothing.
        FLaufAusstehend = true;
        // Fires when control is back in the event loop, after the page has been shown. With this
        // as context the call is dropped if the wizard is destroyed first.
        QTimer::singleShot(0, this, [this] {
            FLaufAusstehend = false;
            if (isVisible())
                RunImport();
        });
    }
    QWizard::initializePage(id);
}

// Rebuilds the whole table from FMapList, FQuelle.Spalten and FGewaehlt. It can be called
// repeatedly: the table owns its items and cell widgets and replaces the old ones.
void TfrmVQImpDlg::FillZuordnung()
{
    grdZuordnung->setRowCount(int(FMapList.size()));
    for (int row = 0; row < FMapList.size(); ++row) {
        // The last character of a map entry is not part of the field name. FGewaehlt is keyed in
        // upper case by SetZuordnung() and ApplyDefinition(), so a field is found only if FMapList
        // has it in upper case too.
        const QString field = FMapList.at(row).chopped(1);
        grdZuordnung->setItem(row, 0, new QTableWidgetItem(field));
        grdZuordnung->item(row, 0)->setFlags(Qt::ItemIsEnabled);
        auto *source = new QComboBox;
        source->addItem(QString());
        source->addItems(FQuelle.Spalten);
        // The match ignores case. A source the file does not have gives -1, which becomes index 0,
        // the blank entry.
        const int index = source->findText(FGewaehlt.value(field), Qt::MatchFixedString);
        source->setCurrentIndex(qMax(0, index));
        // Connected after the index is set, so building the row does not write to FGewaehlt. A
        // column missing from this file is shown blank but stays in FGewaehlt, where
        // FehlendeSpaltenBestaetigt() still gets it and a later file may have it.
        connect(source, &QComboBox::currentTextChanged, this,
                [this, field](const QString &text) { FGewaehlt[field] = text; });
        WheelOnlyWhenFocused(source);
        grdZuordnung->setCellWidget(row, 1, source);
    }
}

// ---- the mapping and the definition -----------------------------------------------------------

QStringList TfrmVQImpDlg::Zuordnung() const
{
    QStringList lines;
    for (const QString &line : FMapList) {
        const QString field = line.chopped(1);
        const QString source = FGewaehlt.value(field);
        if (!source.trimmed().isEmpty())
            lines << field + u'=' + source;
    }
    return lines;
}

void TfrmVQImpDlg::SetZuordnung(const QString &field, const QString &source)
{
    FGewaehlt[field.toUpper()] = source;
    // Without rows the mapping page has not been filled yet; initializePage() will do it with the
    // value stored here.
    if (grdZuordnung->rowCount() > 0)
        FillZuordnung();
}

TImpQuellFormat TfrmVQImpDlg::QuellFormat() const
{
    TImpQuellFormat format;
    ImpFormatOfName(cbFormat->currentText(), format.Format);
    format.Datei = edDatei->text().trimmed();
    const QString trenner = cbTrenner->currentText();
    // Only the first character counts: "||" gives "|". An empty field gives ";".
    format.Trennzeichen = trenner == QLatin1String("Tab") ? QChar(u'\t') : trenner.isEmpty() ? QChar(u';') : trenner.at(0);
    format.Textbegrenzer = edBegrenzer->text().isEmpty() ? QChar() : edBegrenzer->text().at(0);
    format.Utf8 = cbZeichensatz->currentIndex() == 1;
    format.ErsteZeile = seErsteZeile->value();
    format.Zeilenelement = edZeilenelement->text().trimmed();
    format.Tabelle = cbTabelle->currentText().trimmed();
    return format;
}

// Puts a format into the controls, each of which may set off FormatChanged(), FillTabellen() or
// ProposeZeichensatz(). The order keeps those from overriding the values given.
void TfrmVQImpDlg::SetQuellFormat(const TImpQuellFormat &format)
{
    cbFormat->setCurrentText(ImpFormatName(format.Format));
    edDatei->setText(format.Datei);
    cbTrenner->setCurrentText(format.Trennzeichen == u'\t' ? QStringLiteral("Tab") : QString(format.Trennzeichen));
    edBegrenzer->setText(format.Textbegrenzer.isNull() ? QString() : QString(format.Textbegrenzer));
    // Must follow the file name: setting that may have proposed UTF-8, and the value stored in the
    // format has to win.
    cbZeichensatz->setCurrentIndex(format.Utf8 ? 1 : 0);
    seErsteZeile->setValue(format.ErsteZeile);
    edZeilenelement->setText(format.Zeilenelement);
    // Setting an unchanged file name emits no signal, so the list is filled here explicitly. The
    // table name comes last because filling the list may select another entry.
    FillTabellen();
    cbTabelle->setCurrentText(format.Tabelle);
}

void TfrmVQImpDlg::FormatChanged()
{
    // Only what the chosen format reads can be set.
    const TImpFormat format = QuellFormat().Format;
    const bool text = format == ifText;
    // The first line applies to text, Excel and HTML. Excel, for example, gets the first line and
    // the sheet but no separator, while Access gets only the table.
    const bool zeilen = text || format == ifExcel || format == ifHTML;
    for (QWidget *control : {static_cast<QWidget *>(cbTrenner), static_cast<QWidget *>(edBegrenzer),
                             static_cast<QWidget *>(cbZeichensatz)})
        control->setEnabled(text);
    seErsteZeile->setEnabled(zeilen);
    edZeilenelement->setEnabled(format == ifXML);
    cbTabelle->setEnabled(format == ifExcel || format == ifAccess || format == ifHTML);
    FillTabellen();
}

void TfrmVQImpDlg::FillTabellen()
{
    // The file's sheets or tables to choose from; the one chosen stays while
    // the file has it (or cannot be read yet), else the first is taken.
    const QString chosen = cbTabelle->currentText();
    const QStringList tabellen = ImpQuellTabellen(QuellFormat());
    // Clearing an editable box empties its text as well, which is why the chosen name was taken
    // before.
    cbTabelle->clear();
    cbTabelle->addItems(tabellen);
    if (tabellen.isEmpty() || tabellen.contains(chosen, Qt::CaseInsensitive))
        cbTabelle->setCurrentText(chosen);
}

TImportMode TfrmVQImpDlg::Modus() const
{
    return FModus;
}

void TfrmVQImpDlg::SetModus(TImportMode mode)
{
    // Set directly because a button that is already checked emits no toggled signal.
    FModus = mode;
    const std::pair<QRadioButton *, TImportMode> buttons[] = {
        {rbAppend, imAppend}, {rbUpdate, imUpdate}, {rbAppendUpdate, imAppendUpdate}, {rbDelete, imDelete}};
    for (const auto &[button, each] : buttons)
        if (each == mode)
            button->setChecked(true);
    FModus = mode; // a hidden mode keeps its value
}

TImpDefinition TfrmVQImpDlg::Definition() const
{
    TImpDefinition definition;
    definition.Quelle = QuellFormat();
    definition.Modus = Modus();
    // Writes all mapped entries of FGewaehlt, unlike Zuordnung(), which goes by FMapList.
    for (auto it = FGewaehlt.constBegin(); it != FGewaehlt.constEnd(); ++it)
        if (!it.value().trimmed().isEmpty())
            definition.Zuordnung << it.key() + u'=' + it.value();
    return definition;
}

// Replaces the settings, the mapping and the mode, then tries to read the file so that the mapping
// page can offer its columns.
void TfrmVQImpDlg::ApplyDefinition(const TImpDefinition &definition)
{
    SetQuellFormat(definition.Quelle);
    FGewaehlt.clear();
    for (const QString &line : definition.Zuordnung) {
        const int eq = line.indexOf(u'=');
        // Only the first "=" separates: "NAME=A=B" maps NAME to the column "A=B". A line without a
        // field name or without "=" is skipped.
        if (eq > 0)
            FGewaehlt[line.left(eq).trimmed().toUpper()] = line.mid(eq + 1);
    }
    SetModus(definition.Modus);
    try {
        FQuelleFormat = definition.Quelle;
        FQuelle = LeseImpQuelle(definition.Quelle);
    } catch (const EImpQuelle &) {
        // Reported when the file page is left or the run is asked for.
        FQuelle = TImpQuelle();
        // The emptied format marks FQuelle as not read, so validateCurrentPage() reads again and
        // the error is reported then.
        FQuelleFormat = TImpQuellFormat();
    }
    if (grdZuordnung->rowCount() > 0)
        FillZuordnung();
}

// Returns false if ImpArtBeforeLoad() declines or the file cannot be loaded.
bool TfrmVQImpDlg::LoadDefinition(const QString &file)
{
    SetLastDefinitionFile(file);
    if (!ImpArtBeforeLoad(file, FImpArt))
        return false;
    try {
        ApplyDefinition(LoadImpDefinition(file));
    } catch (const EImpDefinition &e) {
        MsgError(this, e.Message());
        return false;
    }
    // Set only after the definition was applied; this name goes into the checks and to the run.
    FDefinitionDatei = file;
    return true;
}

// Lets exceptions through to the caller. If saving fails, both remembered names stay as they were.
void TfrmVQImpDlg::SaveDefinition(const QString &file)
{
    SaveImpDefinition(file, Definition(), FImpArt);
    SetLastDefinitionFile(file);
    FDefinitionDatei = file;
}

QString TfrmVQImpDlg::SpecDir() const
{
    return FSpecDir.trimmed().isEmpty() ? ApplicationPath() : FSpecDir;
}

void TfrmVQImpDlg::ChooseFile()
{
    TzdOpenDialog dialog;
    dialog.Filter = ImpFormatFilter(QuellFormat().Format);
    dialog.SetInitialDir(QFileInfo(edDatei->text()).absolutePath());
    // Setting the text sets off FillTabellen() and ProposeZeichensatz(), just as typing the name
    // does.
    if (dialog.Execute())
        edDatei->setText(dialog.GetFileName());
}

void TfrmVQImpDlg::LoadChosen()
{
    TzdOpenDialog dialog;
    dialog.Filter = QStringLiteral("Importdefinitionen (*.ini)|*.ini|Alle Dateien (*.*)|*.*");
    dialog.SetInitialDir(SpecDir());
    if (dialog.Execute())
        LoadDefinition(dialog.GetFileName());
}

void TfrmVQImpDlg::SaveChosen()
{
    TzdSaveDialog dialog;
    dialog.Filter = QStringLiteral("Importdefinitionen (*.ini)|*.ini");
    dialog.DefaultExt = QStringLiteral("ini");
    dialog.Options |= ofOverwritePrompt;
    dialog.SetInitialDir(SpecDir());
    if (!dialog.Execute())
        return;
    try {
        SaveDefinition(dialog.GetFileName());
    } catch (const Exception &e) {
        MsgError(this, e.Message());
    }
}

// Called while the wizard is being constructed. A database error is shown and leaves the list
// empty, but the wizard still opens.
void TfrmVQImpDlg::FillHistory()
{
    lbHistory->clear();
    try {
        lbHistory->addItems(TImpDefHistory(*FProvider, FUserKuerzel, FImpArt).Get());
    } catch (const Exception &e) {
        MsgError(this, QStringLiteral("TfrmVQImpDlg.GetImpDefs\n\rException - ") + e.Message());
    }
}

// ---- the run ---------------------------------------------------------------------------------

void TfrmVQImpDlg::RunImport()
{
    // The history is a convenience: if it cannot be written, the message is shown and the import
    // goes on.
    if (!LastDefinition.isEmpty()) {
        try {
            TImpDefHistory(*FProvider, FUserKuerzel, FImpArt).Add(LastDefinition);
        } catch (const Exception &e) {
            MsgError(this, QStringLiteral("TfrmVQImpDlg.SaveImpDefs\n\rException - ") + e.Message());
        }
    }
    // Repeated here because RunDefinition() gets to the run without initializePage().
    button(QWizard::FinishButton)->setEnabled(false);
    button(QWizard::CancelButton)->setEnabled(true);
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty file gets a maximum
    // of 1.
    pbFortschritt->setRange(0, qMax(1, int(FQuelle.Zeilen.size())));
    FAbbrechen = false;
    // From here on reject() asks the run to stop instead of closing the wizard.
    FLaeuft = true;
    TImpLauf lauf(FConnection, FImpArt, FUserKuerzel, FLog);
    lauf.Definition = FDefinitionDatei;
    // The bar and the counts move, and "Abbrechen" is heard, several times a
    // second however long a row takes.
    QElapsedTimer seitAnzeige;
    seitAnzeige.start();
    lauf.OnFortschritt = [this, &seitAnzeige](const TImpZaehler &z) {
        // With rows of 2 ms the display changes about every 50 rows; with rows of 300 ms it
        // changes at each one.
        if (seitAnzeige.elapsed() >= kAnzeigeMs) {
            pbFortschritt->setValue(z.Gelesen);
            lblStatus->setText(CountsText(z));
            // Lets a click on "Abbrechen" through to reject(), which sets the flag returned below.
            QCoreApplication::processEvents();
            seitAnzeige.restart();
        }
        return !FAbbrechen;
    };
    bool started = true;
    try {
        QCoreApplication::processEvents();
        FZaehler = lauf.Run(FQuelle, Zuordnung(), FModus);
        // Means that the run ended without an exception; it may have been stopped or have counted
        // errors.
        FImported = true;
    } catch (const Exception &e) {
        MsgError(this, e.Message());
        started = false;
    }
    FLaeuft = false;
    // The last rows may have come within the 100 ms after the latest display, so the bar is
    // brought up to the final count.
    pbFortschritt->setValue(FZaehler.Gelesen);
    button(QWizard::CancelButton)->setEnabled(false);
    button(QWizard::FinishButton)->setEnabled(true);
    // Enter finishes: the focus would otherwise pass from the disabled
    // "Abbrechen" to "Hilfe".
    button(QWizard::FinishButton)->setFocus();
    if (!started) {
        lblStatus->setText(QStringLiteral("Der Import wurde nicht ausgeführt."));
        return;
    }
    // A stopped run keeps this headline even if it had errors; the error report below still
    // follows.
    if (FZaehler.Abgebrochen)
        ShowCounts(QStringLiteral("Der Import wurde abgebrochen"));
    if (FZaehler.Fehler == 0) {
        if (!FZaehler.Abgebrochen)
            ShowCounts(QStringLiteral("Import ist beendet"));
        // Without errors the log is offered only for shortened texts, and not in the older style
        // of log.
        if (FZaehler.Gekuerzt > 0 && !FLog.Alt())
            OfferLog(QStringLiteral("Beim Import wurden %1 Texte auf die Breite ihres Feldes gekürzt.\r\nMöchten Sie die "
                                    "Logdatei öffnen?")
                         .arg(FZaehler.Gekuerzt));
        return;
    }
    if (!FZaehler.Abgebrochen)
        ShowCounts(QStringLiteral("Der Import wurde mit Fehlern beendet"));
    if (FLog.Alt())
        ReportFehlerAlt();
    else
        ReportFehler();
}

void TfrmVQImpDlg::ReportFehler()
{
    OfferLog(QStringLiteral("Der Import wurde mit Fehlern beendet!\r\nMöchten Sie die Logdatei öffnen?"));
}

void TfrmVQImpDlg::OfferLog(const QString &question)
{
    if (MsgBox(this, question, MB_YESNO | MB_ICONQUESTION) != mrYes)
        return;
    QFile file(FLog.FileName());
    QStringList lines;
    // If the log cannot be opened, the window is shown with no lines.
    if (file.open(QIODevice::ReadOnly))
        lines = FromAnsi(file.readAll()).split(QStringLiteral("\r\n"));
    ShowErrorLog(lines, FLog.FileName(), this);
}

void TfrmVQImpDlg::ReportFehlerAlt()
{
    // The older wizard names the folder of its log and offers no log window;
    // then it counts the rows the database refused as duplicates.
    MsgBox(this, QStringLiteral("Bei dem Import sind einige Fehler aufgetreten!\r\nEs wurde eine Log- Datei  "
                                "(IMP_... .txt) im Verzeichnis \"")
                     + QDir::toNativeSeparators(QFileInfo(FLog.FileName()).absolutePath()) + QStringLiteral("\" erstellt."),
           MB_OK);
    // With no duplicates neither message appears.
    if (FZaehler.Doppelt == 1)
        MsgBox(this, QStringLiteral("Es ist 1 Datensatz doppelt gewesen"), MB_OK | MB_ICONINFORMATION);
    else if (FZaehler.Doppelt > 1)
        MsgBox(this, QStringLiteral("Hinweis :\n\rEs sind %1 Datensätze doppelt gewesen !").arg(FZaehler.Doppelt),
               MB_OK | MB_ICONINFORMATION);
}

void TfrmVQImpDlg::reject()
{
    // Escape or the window's X while the rows are written stop the run at
    // the next row, as "Abbrechen" does; the wizard stays to show the counts.
    if (FLaeuft) {
        // The handler in RunImport() returns this flag, negated, to the run, which then ends by
        // itself.
        FAbbrechen = true;
        return;
    }
    QWizard::reject();
}

// Loads a definition and runs it at once. Each step depends on the one before: the character set
// is settled before the file is read, and missing columns can be asked about only once its columns
// are known.
bool TfrmVQImpDlg::RunDefinition(const QString &file)
{
    if (!LoadDefinition(file) || !ZeichensatzGeprueft() || !ReadQuelle() || !FehlendeSpaltenBestaetigt())
        return false;
    RunImport();
    return FImported;
}

// Puts the outcome above the final counters of FZaehler, so it is to be called only after the run
// has delivered them.
void TfrmVQImpDlg::ShowCounts(const QString &headline)
{
    lblStatus->setText(headline + u'\n' + CountsText(FZaehler));
}
