#pragma once
// The editor pages of the five definitions of the order import
// ("Importdefinitionen", one per shop) and of the order export
// ("Exportdefinitionen"): a tab row of the five, the XML editor below it, an
// information pane at the right behind a splitter, and the buttons "Aus
// Datei laden", "In Datei speichern" and the box "Info anzeigen".
//
// While the dialog is open the page holds the five definitions as five
// texts in their stored form; the editor shows the lines of the current
// tab. Leaving the editor or changing the tab takes a changed editor's
// lines into its tab's text; saving writes all five texts, changed or not.
// Cancel drops them with the dialog.
//
// The two pages differ in the stored form of a definition (TEinstDefForm),
// their keys, their completion list and their information text; the tab
// captions come from the names on their neighbour page ("Webshop",
// "Export"), as typed there.

#include "options/einstseite.h"

#include <QStringList>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabBar;
class TEinstXMLEditor;
class TzdCheckBox;

namespace Options {

// How a definition's lines are kept as one text.
struct TEinstDefForm {
    std::function<QStringList(const QString &text)> LinesOf;
    std::function<QString(const QStringList &lines)> TextOf;
};
// Plain text, each line ended by CR LF (the import definitions).
TEinstDefForm ZeilenForm();
// The comma text of the lines (the export scripts).
TEinstDefForm KommaForm();

struct TEinstDefArt {
    QString Banner;
    QString KeyPrefix; // + "1" ... "5", SysSetupBin
    QString InfoText;
    TEinstDefForm Form;
    // The completion list, built at the page's first load.
    std::function<QStringList()> Completions;
    // The name of definition n (1 ... 5) as typed on the neighbour page.
    std::function<QString(int nr)> Name;
};

class TEinstDefinitionen : public TEinstSeite {
    Q_OBJECT
public:
    static constexpr int Anzahl = 5;

    TEinstDefinitionen(TfrmEinstellungen &dialog, TEinstDefArt art);

    void LS(bool load);
    // Each time before the page shows: tab n reads "n", or "n (name)".
    void Beschriften();

    // The editor shows the current tab's text and is unchanged.
    void ShowDefData();
    void NameEditor();
    // A changed editor's lines become the current tab's text.
    void DefDataExit();
    void TabChange(int index);
    // Shows definition nr (1 ... 5), keeping the editor's edit; the hot
    // labels of the neighbour pages.
    void ZeigeDefinition(int nr);
    void btnLoadClick();
    void btnSaveClick();
    void cbxInfoClick();

    // The text of definition nr (1 ... 5) as the page holds it.
    QString Text(int nr) const { return FTexts[nr - 1]; }

    QTabBar *tcDefNr = nullptr;
    TEinstXMLEditor *memDefData = nullptr;
    QPlainTextEdit *memInfo = nullptr;
    QSplitter *splInfo = nullptr;
    QPushButton *btnLoad = nullptr;
    QPushButton *btnSave = nullptr;
    TzdCheckBox *cbxInfo = nullptr;

private:
    QString Key(int index) const { return FArt.KeyPrefix + QString::number(index + 1); }

    TEinstDefArt FArt;
    QStringList FTexts;
    int FShown = 0;
    bool FCompletionsBuilt = false;
};

// The page's entry for the page table, its tabs captioned before it shows.
TEinstPage MakeEinstDefinitionen(TfrmEinstellungen &dialog, TEinstDefArt art);

// The file's lines; raises when it cannot be read or holds no text.
QStringList LadeDefinitionsdatei(const QString &fileName);
// Writes the lines, each ended by CR LF, replacing the file only when all
// were written; raises when that fails.
void SpeichereDefinitionsdatei(const QString &fileName, const QStringList &lines);

} // namespace Options
