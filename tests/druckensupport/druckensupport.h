#pragma once
// The print data of documents and dunning letters on a company as the
// program opens it (the posting's test company, tax rates 19 % and 7 %,
// clock at 15.03.2026 10:30): documents stored with their totals, their
// lines written by SQL, the rights check scripted, and the items a print
// data object holds, read row by row as the print loop walks them.

#include "postingsupport/postingdb.h"

#include "../printing/printtestsupport.h"
#include "forms/moduleregistry.h"
#include "forms/znbasefrm.h"
#include "printing/customdrucken.h"
#include "printwindows/standardformulare/briefformular.h"

#include <QTemporaryDir>
#include <memory>

#include <QHash>
#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

class QMainWindow;
class TfrmDrucken;
class TLLBaseItem;

class TDruckenTest : public ::testing::Test {
protected:
    TDruckenTest() = default;
    // On a copy of that company database file instead.
    explicit TDruckenTest(const QString &copyOf) : Db(copyOf) {}

    void SetUp() override;
    void TearDown() override;

    // A line of the document: kind, description, quantity, unit and total
    // price, further assignments ("PREISANZEIGEN='N'").
    int Zeile(int beleg, const QString &art, const QString &bezeichnung, const char *menge, const char *epreis,
              const char *gpreis, const QString &extra = QString());
    // A serial number that went out with the sales line (or came in with the purchase line).
    void Seriennummer(int zeile, const QString &nummer, bool einkauf = false);
    void Setting(const QString &key, const QString &value);
    void SettingBin(const QString &key, const QString &value);
    void UserSetting(const QString &key, const QString &value);

    // The item of the name (variable or field), none when there is none.
    static TLLBaseItem *Item(TCustomDrucken &drucken, const QString &name);
    // Its text; a field item that is switched off and a number item without
    // a value read empty, a number item reads with two decimals ("30.00"),
    // "<fehlt>" for no item.
    static QString Text(TCustomDrucken &drucken, const QString &name);
    // The detail rows the print loop prints (PrintDetailCount > 0) of the
    // current master, each as the texts of the names.
    static std::vector<QHash<QString, QString>> Zeilen(TCustomDrucken &drucken, const QStringList &names);

    // What the open print window was handed by a list window: its module
    // and print type ("Kun/E") and the column (trimmed) of every row of its
    // print data (none for print data without a main list); the window is
    // closed. Empty when none is open.
    static std::pair<QString, QStringList> Gedruckt(const QString &spalte);
    // The first open window of the class; none when none is open.
    template <class T>
    static T *Fenster()
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *found = qobject_cast<T *>(form.data()))
                return found;
        return nullptr;
    }
    // A class of the test registered under the name of another part's window.
    static void AlsFenster(TFormClass cls, const char *name)
    {
        cls.Name = QLatin1String(name);
        ModuleRegistry().RegisterWindowClass(cls);
    }
    // Closes every open window, an edit pending in its table object
    // cancelled first, deletes them and frees the parked list states.
    static void FensterSchliessen();

    // Prints through the report engine with the form the test wrote for the
    // module, else the program's standard form of the module and print type
    // (or the form given) to a PDF file (AusgabeArt 6) or the given output;
    // the file's name, empty when the print failed.
    QString Drucke(TCustomDrucken &drucken, const QString &modul, int ausgabeArt = 6);
    QString Drucke(TCustomDrucken &drucken, const QString &modul, const TLLProject &formular, int ausgabeArt = 6);
    // Prints the form file already written for the module.
    QString DruckeGeschrieben(TCustomDrucken &drucken, const QString &modul, int ausgabeArt);
    // The catalogue's standard form of the module.
    static TBriefFormular Standardformular(const QString &modul);

    TPostingDatabase Db;
    QList<int> Rights, Refused;
    std::unique_ptr<TPrintTestHooks> Hooks;
    std::unique_ptr<QTemporaryDir> Dir;
};

// The print window as the program shows it: inside an MDI main window, for
// a logged-in user. DruckeFenster hands the print data to the window of the
// module (a fresh company takes the whole catalogue at its first print),
// chooses the output "Datei" and prints to a PDF file.
class TDruckenFensterTest : public TDruckenTest {
protected:
    using TDruckenTest::TDruckenTest;
    void SetUp() override;
    void TearDown() override;

    // The PDF's file, empty when the window printed nothing.
    QString DruckeFensterPdf(const QString &modul, std::unique_ptr<TCustomDrucken> drucken);
    // The open print window prints to a PDF file and is closed: the file,
    // empty when nothing was printed.
    QString DruckeInDatei(TfrmDrucken *window);
    // The PDF's text (pdftotext -layout).
    QString DruckeFenster(const QString &modul, std::unique_ptr<TCustomDrucken> drucken);

    std::unique_ptr<QMainWindow> Main;

private:
    int FBenutzerVorher = 0;
};
