#pragma once
// TfrmVQImpDlg ("Datenimport- Assistent"): the master-data import wizard
// for one kind. Pages: the file and its format (text: separator, the
// qualifier, Windows-1252 or UTF-8, first row; dBase; Paradox; XML: the row
// element; Excel, Access, HTML: the sheet or table, offered from the file,
// and for sheets and HTML tables the first row), a preview of the first
// rows, the mapping of source columns to
// the offered target fields, the mode (add, update, add and update,
// delete), the definition files (load, save, the five used last) and the
// run with its progress and counts: the run page is shown first and the run
// starts on it, so its bar moves, and the wizard's "Abbrechen" (as Escape
// and the window's X) stops the run at the next row.
//
// Leaving the file page reads the whole file, so a file that cannot be read
// is reported there ("Die Datei ... kann nicht gelesen werden"), a missing
// name asks for the file, and nothing is written. A text file written in
// UTF-8 proposes that character set when it is named, and is asked about
// when Windows-1252 is still chosen as the page is left or the run starts. Leaving the definitions page refuses a file none of whose
// rows gives a number or a name through the mapping ("Die Datei ... passt
// nicht zur Definition ..."), so the user can mend the mapping before
// anything is written; a mapping of which some columns are missing names
// them and their fields, which would stay empty, and runs only when the
// user says so. In the mapping's table a column box changes only with the
// focus in it: a wheel turned over the table scrolls it. The run page starts the loop (implauf.h) on the controller's
// connection; at its end, with failed rows, it asks whether to open the
// log ("Der Import wurde mit Fehlern beendet! ...") and opens the log
// window on Yes, in front of the wizard; otherwise it shows "Import ist
// beendet" ("Der Import wurde abgebrochen" after "Abbrechen"), and offers the log as well when texts were cut to their fields. Finishing the
// settings puts the definition file last loaded or saved (in this program
// run) at the top of the user's history; cancelling changes nothing.

#include "tools/impart.h"
#include "tools/impdefinition.h"
#include "tools/implauf.h"

#include <QMap>
#include <memory>
#include <QWizard>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class TImpLog;
class TZNDBProvider;
class TZNDBProviderFactory;

class TfrmVQImpDlg : public QWizard {
    Q_OBJECT
public:
    enum TPage { pgQuelle, pgVorschau, pgZuordnung, pgModus, pgDefinition, pgImport };

    TfrmVQImpDlg(TZNDBProviderFactory &connection, TImpArt art, const QString &userKuerzel, const QString &specDir,
                 TImpLog &log, QWidget *parent = nullptr);
    ~TfrmVQImpDlg() override;

    TImpArt ImpArt() const { return FImpArt; }
    // The offered target fields, "FIELD=" lines (filled for the kind).
    const QStringList &MapList() const { return FMapList; }
    // The mapping as chosen: "FIELD=source" for every offered field with a
    // source, also one the file lacks (the run maps nothing from it, and
    // the message that refuses the file names it).
    QStringList Zuordnung() const;
    void SetZuordnung(const QString &field, const QString &source);
    TImpDefinition Definition() const;
    void ApplyDefinition(const TImpDefinition &definition);
    // Loads the file after the kind check (ImpArtBeforeLoad); false when it
    // was not loaded (the user said No, or the file is not ours, which is shown).
    bool LoadDefinition(const QString &file);
    void SaveDefinition(const QString &file);
    const TImpQuelle &Quelle() const { return FQuelle; }
    const TImpZaehler &Zaehler() const { return FZaehler; }
    bool Imported() const { return FImported; }
    // The run page is shown and its run has not ended yet.
    bool RunInProgress() const { return FLaufAusstehend || FLaeuft; }

    // Runs the definition file without showing the wizard: loaded, its
    // source read, the import run. False when it could not be loaded or read
    // (which is shown) or the run did not start.
    bool RunDefinition(const QString &file);

    // The definition file last loaded or saved in this program run; empty before.
    static QString LastDefinitionFile();
    static void SetLastDefinitionFile(const QString &file);

    // ---- controls ----
    QComboBox *cbFormat = nullptr;
    QLineEdit *edDatei = nullptr;
    QToolButton *btnDatei = nullptr;
    QComboBox *cbTrenner = nullptr;
    QLineEdit *edBegrenzer = nullptr;
    QComboBox *cbZeichensatz = nullptr;
    QSpinBox *seErsteZeile = nullptr;
    QLineEdit *edZeilenelement = nullptr;
    QComboBox *cbTabelle = nullptr;
    QTableWidget *grdVorschau = nullptr;
    QTableWidget *grdZuordnung = nullptr;
    QRadioButton *rbAppend = nullptr, *rbUpdate = nullptr, *rbAppendUpdate = nullptr, *rbDelete = nullptr;
    QListWidget *lbHistory = nullptr;
    QPushButton *btnLaden = nullptr, *btnSpeichern = nullptr;
    QProgressBar *pbFortschritt = nullptr;
    QLabel *lblStatus = nullptr;

public:
    // See the run page above.
    void reject() override;

protected:
    void initializePage(int id) override;
    bool validateCurrentPage() override;

private:
    QWizardPage *QuellePage();
    QWizardPage *VorschauPage();
    QWizardPage *ZuordnungPage();
    QWizardPage *ModusPage();
    QWizardPage *DefinitionPage();
    QWizardPage *ImportPage();
    TImpQuellFormat QuellFormat() const;
    void SetQuellFormat(const TImpQuellFormat &format);
    void FormatChanged();
    void FillTabellen();
    bool ZuordnungPasst();
    // The mapped columns the file lacks named, and the run confirmed; true
    // when none is missing.
    bool FehlendeSpaltenBestaetigt();
    void ChooseFile();
    void LoadChosen();
    void SaveChosen();
    void FillHistory();
    void FillZuordnung();
    TImportMode Modus() const;
    void SetModus(TImportMode mode);
    void RunImport();
    void ShowCounts(const QString &headline);
    void ReportFehler();
    // Asks whether to show the run's log and shows it in front on Yes.
    void OfferLog(const QString &question);
    void ReportFehlerAlt();
    QString SpecDir() const;
    bool ReadQuelle();
    // A text file written in UTF-8 sets the character set to it when its
    // name is typed or chosen.
    void ProposeZeichensatz();
    // Before the file is read and before the run: a text file written in
    // UTF-8 while Windows-1252 is chosen asks whether it is read as UTF-8
    // (Ja), as chosen (Nein, not asked again for that file) or not yet
    // (Abbrechen: false).
    bool ZeichensatzGeprueft();

    TZNDBProviderFactory &FConnection;
    std::unique_ptr<TZNDBProvider> FProvider; // the history's statements
    TImpArt FImpArt;
    QString FUserKuerzel;
    QString FSpecDir;
    TImpLog &FLog;
    QStringList FMapList;
    QMap<QString, QString> FGewaehlt; // field -> source, also before the columns are known
    TImportMode FModus = imAppend;
    TImpQuelle FQuelle;
    TImpQuellFormat FQuelleFormat; // what FQuelle was read with
    QString FDefinitionDatei;      // loaded or saved in this wizard
    QString FAnsiBestaetigt;       // the UTF-8 file the user keeps reading as Windows-1252
    TImpZaehler FZaehler;
    bool FAbbrechen = false;
    bool FLaufAusstehend = false; // the run page is shown, its run not begun
    bool FLaeuft = false;         // the rows are being written
    bool FImported = false;
};
