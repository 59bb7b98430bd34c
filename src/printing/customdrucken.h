#pragma once
// TCustomDrucken: the print-data object of one print request. It holds the
// report items (llbaseitem.h, llitems.h) with unique names, walks the
// records as master rows and, for lists, the detail rows of each master,
// and drives the report engine through its component (llcomponent.h): the
// designer call (Layout) and the print loop (DoPrint) to printer, preview,
// e-mail attachment or file. Engine errors become German messages
// (IsLLError), which end the run.
//
// It knows nothing of the database: the application base TCustomBTDrucken
// (btdrucken.h) and the print-data classes of the modules override the
// navigation. The print dialog sets the output, the temporary project file,
// the title, the copies and the e-mail data, hands over the component and
// calls Print; it owns the object and may print with it several times.
//
// Print types: "L" list (master rows with a table of detail rows), "E"
// label, "K" card. Outputs (AusgabeArt): 2 designer, 3 printer, 4 preview,
// 5 e-mail, 6 file; 1 (after creation) prints like 3. Main thread only.

#include "base/bcd.h"
#include "printing/llbaseitem.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TField;
class TLLComponent;
class TLLFieldItem;
struct TDruckMail;

class TCustomDrucken {
public:
    explicit TCustomDrucken(const QString &druckTyp);
    virtual ~TCustomDrucken();
    TCustomDrucken(const TCustomDrucken &) = delete;
    TCustomDrucken &operator=(const TCustomDrucken &) = delete;

    QString DruckTyp;
    QString Formularname;  // the temporary project files, without extension
    QString Titel;         // may hold "#" placeholders
    quint8 AusgabeArt = 1;
    TLLComponent *LLComponent = nullptr; // not owned
    bool MitOptionen = false;
    bool MehrereBelege = false;
    QString EMailToVoreinstellung;
    QString EMailToVorlage, EMailCCVorlage, EMailBCCVorlage, EMailBetreffVorlage, EMailTextVorlage;
    QString EMailAnlageVorlage; // folder, name and extension of the attachment
    QString EMailAnlageTyp;     // "PDF", "HTML", "TXT" ...
    QString EMailTo, EMailCC, EMailBCC, EMailBetreff, EMailText, EMailAnlage;
    bool MAPIDialog = false;
    QString EMailAdressTyp = QStringLiteral("SMTP");
    TBcd Eurokurs = TBcd::Parse(QStringLiteral("1.95583"));
    bool SingleMaster = false;
    bool SingleDetail = false;
    int Ausdrucke = 1;
    int Seite = 0;
    int Exemplar = 0;
    bool Abgebrochen = false;
    // The last run ended well: every job printed, written or handed to the
    // mail program (the designer and a cancelled or failed run leave it off).
    bool Gedruckt = false;
    int LetzterFehler = 0;
    QString Fehlertexte;

    // ---- navigation (the base has no records) ------------------------------------------------
    virtual void FirstMaster() {}
    virtual void NextMaster() {}
    virtual bool EOFMaster() { return true; }
    virtual int RecordCountMaster() { return 0; }
    virtual void OpenDetail() {}
    virtual void NextDetail() {}
    virtual bool EOFDetail() { return true; }
    virtual int RecordCountDetail() { return 0; }
    // Lists print each master once; labels and cards once per copy.
    virtual int PrintMasterCount();
    virtual int PrintDetailCount() { return 1; }

    // ---- items ------------------------------------------------------------------------------------
    // Takes the item; a name an item of the same kind already has gets "_1",
    // "_2" ... (the first free up to "_10000").
    TLLBaseItem *AddItem(std::unique_ptr<TLLBaseItem> item);
    template <class T, class... Args>
    T *Add(Args &&...args)
    {
        return static_cast<T *>(AddItem(std::make_unique<T>(this, std::forward<Args>(args)...)));
    }
    // The first item of the name (any case) that is a variable when asked
    // for variables or a field when asked for fields; none when none is.
    TLLBaseItem *FindItem(bool isVariable, bool isField, const QString &name) const;
    TLLFieldItem *FindFieldItem(bool isVariable, bool isField, const TField *field) const;
    void DeleteItem(TLLBaseItem *item);
    void DeleteFieldItem(bool isVariable, bool isField, const TField *field);
    // Forgets every item (a print-data class that rebuilds its data set).
    void ClearItems();
    const std::vector<std::unique_ptr<TLLBaseItem>> &Items() const { return FItems; }

    // ---- the run ----------------------------------------------------------------------------------
    // Marks all items used, then runs the print loop. A run to the printer,
    // a mail or a file that AusgabeErlaubt refuses ends before it begins,
    // as a cancel does. Print and Layout call RunStarting first.
    void Print();
    // The designer on the project files; true when it ran without engine error.
    // Both end with the items' RunEnded, whichever way they end.
    virtual bool Layout();
    virtual void DoPrint();
    // Defines "Seite" and "Exemplar", then every used item.
    virtual void Define();
    virtual void SetAllItemsUsed();
    virtual void TestAllItemsUsed();
    virtual void ReplaceTitel(QString &text);
    // What a file of this print is named after (without extension): the
    // title; a document names its kind and number ("Rechnung 4000").
    virtual QString Dateivorschlag();
    // The recipients the print dialog offers (none in the base).
    virtual void FillEMailToItems(QStringList &list) { list.clear(); }
    // 1 label, 3 card, else 2 list.
    int GetLLDruckTyp() const;

    // "#" + an item's name replaced by its value (longest names first);
    // valueFilter, when given, may change each value before it goes in.
    void ReplaceFields(bool asVariable, bool asField, const QString &text, QString &result,
                       const std::function<QString(const QString &)> &valueFilter = {});
    // The six e-mail templates resolved with the first master record; the
    // attachment's values lose "/", "\" and ":" so no value moves the file.
    void ReplaceEMailFields();
    // False for 0. Else the run ends: -99 silently, other codes with their
    // message; the engine job is ended.
    bool IsLLError(int code);
    // The message of an engine code.
    QString LLErrorText(int code) const;

protected:
    // Whether the run may go to the printer, a mail or a file; asked before
    // anything is output, and by the preview's own "Drucken" before it
    // prints (showing the preview and the designer never ask).
    virtual bool AusgabeErlaubt() { return true; }
    virtual void DoAddEMailAttachments(TDruckMail & /*mail*/) {}
    virtual void DoExportAfterPrint() {}
    // The run (a print or the designer) has ended, its items told already.
    virtual void RunEnded() {}
    // A print or the designer starts, before anything is asked or defined.
    virtual void RunStarting() {}
    // ClearItems has forgotten every item.
    virtual void ItemsCleared() {}

private:
    void DefineFirstRecord();
    // Tells every item, then the class, that the run has ended.
    void EndRun();
    bool PrintCopy(int copy);
    bool StartJob(const QString &title, int destination);
    bool PrepareEMailExport();
    // The preview's PDF and a print to a file are proposed under the
    // print's name in the folder saved into last.
    void ProposeExportFile();
    bool PrintMasters(const QString &title, int copy);
    bool PrintDetails(const QString &title, int copy, int masterCount);
    bool PrintRow();
    bool SetBoxText(const QString &title, int copy, int position, int count);
    bool SendEMail();
    void SortItemsByNameLength();

    std::vector<std::unique_ptr<TLLBaseItem>> FItems;
    bool FItemsSorted = false;
    bool FUsedTested = false;
};
