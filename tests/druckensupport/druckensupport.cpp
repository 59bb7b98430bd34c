/*
 * Lets tests print without a user and read back what came out, as a PDF path, as text or as item
 * values. A form is written to the temporary directory under its module's name, the print object
 * is pointed at it, and the hooks' ExportFile names the PDF that results. The second fixture takes
 * the same route through the print window, with a main window and a user of its own. Rights check,
 * hooks, main window references and user number are shared state, so each TearDown undoes its
 * SetUp, windows first.
 */
#include "druckensupport/druckensupport.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "forms/btpoolmod.h"
#include "forms/znmainrefs.h"
#include "forms/znbasemdifrm.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "printing/btdrucken.h"
#include "printwindows/druckenfrm.h"
#include "printing/llcomponent.h"
#include "printwindows/standardformulare/standardformulare.h"
#include "printing/llitems.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

void TDruckenTest::SetUp()
{
    Hooks = std::make_unique<TPrintTestHooks>();
    Dir = std::make_unique<QTemporaryDir>();
    // Every right asked for is noted in Rights and granted unless the test has put it into
    // Refused. The lambda holds this, so TearDown has to remove it before the fixture goes.
    SetFormRightCheck([this](int right) {
        Rights << right;
        return !Refused.contains(right);
    });
    // The firm's sender line, as the firm entered it: its letters go out
    // without asking.
    Setting(QStringLiteral("FensterAbsender"), QStringLiteral("Holzbau Berg GmbH   Lindenweg 3   79098 Freiburg"));
}

void TDruckenTest::TearDown()
{
    SetFormRightCheck(nullptr);
    Hooks.reset();
}

TBriefFormular TDruckenTest::Standardformular(const QString &modul)
{
    for (const TBriefFormular &formular : StandardFormulare())
        if (formular.Modul == modul)
            return formular;
    ADD_FAILURE() << "kein Standardformular " << modul.toStdString();
    return {};
}

// With the form the test has written for the module, else with the
// module's standard form of the print type.
QString TDruckenTest::Drucke(TCustomDrucken &drucken, const QString &modul, int ausgabeArt)
{
    if (QFileInfo::exists(Dir->filePath(modul + QStringLiteral(".lld"))))
        return DruckeGeschrieben(drucken, modul, ausgabeArt);
    // A module can have a label form and an ordinary one under the same name, so name and kind
    // must both match.
    const bool etikett = drucken.DruckTyp == QLatin1String("E");
    for (const TBriefFormular &formular : StandardFormulare())
        if (formular.Modul == modul && formular.Etikett == etikett)
            return Drucke(drucken, modul, BriefProjekt(formular), ausgabeArt);
    ADD_FAILURE() << "kein Formular " << modul.toStdString();
    return QString();
}

QString TDruckenTest::Drucke(TCustomDrucken &drucken, const QString &modul, const TLLProject &formular,
                             int ausgabeArt)
{
    WriteForm(Dir->filePath(modul), formular);
    return DruckeGeschrieben(drucken, modul, ausgabeArt);
}

QString TDruckenTest::DruckeGeschrieben(TCustomDrucken &drucken, const QString &modul, int ausgabeArt)
{
    // The counter runs on across tests, so printing one module twice gives two files, such as
    // "X-1.pdf" and "X-2.pdf" for a module X, and an earlier result stays readable.
    static int nummer = 0;
    const QString pdf = Dir->filePath(QStringLiteral("%1-%2.pdf").arg(modul).arg(++nummer));
    Hooks->ExportFile = pdf;
    TLLComponent ll;
    drucken.LLComponent = &ll;
    drucken.Formularname = Dir->filePath(modul);
    drucken.AusgabeArt = quint8(ausgabeArt);
    drucken.Print();
    // The component lives on this stack frame. The caller keeps the print object and may go on
    // reading its items, so the pointer must not outlast the call.
    drucken.LLComponent = nullptr;
    EXPECT_EQ(drucken.LetzterFehler, 0) << drucken.Fehlertexte.toStdString();
    return drucken.LetzterFehler == 0 ? pdf : QString();
}

int TDruckenTest::Zeile(int beleg, const QString &art, const QString &bezeichnung, const char *menge,
                        const char *epreis, const char *gpreis, const QString &extra)
{
    const int lfdnr = Db.NewLfdnr();
    // The position is the number of lines the document already has plus one: the third line
    // inserted gets 3.
    const int pos = Db.Count(QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR = %1").arg(beleg)) + 1;
    // The last arg call fills its five places in one pass, so a percent sign in the description is
    // not taken for a place marker. The amounts go in unquoted and must be written as SQL numbers,
    // with a point.
    Db.Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, BEZEICHNUNG, MENGE, "
                           "EPREIS, GPREIS, PREISEINHEIT, RABATT, STEUERSATZ, POSITIONBUCHEN, POSITIONANZEIGEN, "
                           "PREISANZEIGEN, SERIENNRAKTIV) values (%1, %2, %3, '%4', '%5', %6, %7, %8, 1, 0, ' 1', "
                           "'J', 'J', 'J', 'N')")
                .arg(lfdnr)
                .arg(beleg)
                .arg(pos)
                .arg(art, bezeichnung, QLatin1String(menge), QLatin1String(epreis), QLatin1String(gpreis)));
    // Runs after the insert, so extra can override the defaults set there, for example "RABATT =
    // 10".
    if (!extra.isEmpty())
        Db.Exec(QStringLiteral("update ATRPOS set %1 where LFDNR = %2").arg(extra).arg(lfdnr));
    return lfdnr;
}

void TDruckenTest::Seriennummer(int zeile, const QString &nummer, bool einkauf)
{
    Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, SERIENNR, %1) values (%2, '%3', %4)")
                .arg(einkauf ? QStringLiteral("BSTPOSLFDNR") : QStringLiteral("ATRPOSLFDNR"))
                .arg(Db.NewLfdnr())
                .arg(nummer)
                .arg(zeile));
    // Zeile creates its lines with SERIENNRAKTIV 'N', so a line that gets a serial number has to
    // be switched over.
    Db.Exec(QStringLiteral("update ATRPOS set SERIENNRAKTIV = 'J' where LFDNR = %1").arg(zeile));
}

void TDruckenTest::Setting(const QString &key, const QString &value)
{
    SysSetup().WriteSchluessel(SysSetup().FindSchluessel(key, false), key, value);
}

void TDruckenTest::SettingBin(const QString &key, const QString &value)
{
    SysSetupBin().WriteString(key, value);
}

void TDruckenTest::UserSetting(const QString &key, const QString &value)
{
    UserSetup().WriteSchluessel(UserSetup().FindSchluessel(key, false), key, value);
}

TLLBaseItem *TDruckenTest::Item(TCustomDrucken &drucken, const QString &name)
{
    // A name on both sides: the variable (the page's value) first.
    TLLBaseItem *variable = drucken.FindItem(true, false, name);
    return variable ? variable : drucken.FindItem(false, true, name);
}

// A missing item gives "<fehlt>", which tells a wrong name apart from an item that is there but
// empty. A switched-off field and a number without a value both give an empty string.
QString TDruckenTest::Text(TCustomDrucken &drucken, const QString &name)
{
    const TLLBaseItem *item = Item(drucken, name);
    if (!item)
        return QStringLiteral("<fehlt>");
    if (const auto *field = dynamic_cast<const TLLFieldItem *>(item); field && !field->Enabled)
        return QString();
    // Numbers as the tests write them: two decimals, a point.
    if (const auto *number = dynamic_cast<const TLLNumericItem *>(item))
        return number->HasValue ? number->Value.ToString(2) : QString();
    return item->Get_TEXT();
}

// Walks the detail rows from the start and reads the items while each row is current, since they
// hold the values of one row at a time. Rows with a print count of 0 are left out, as they would
// not appear on paper.
std::vector<QHash<QString, QString>> TDruckenTest::Zeilen(TCustomDrucken &drucken, const QStringList &names)
{
    std::vector<QHash<QString, QString>> rows;
    for (drucken.OpenDetail(); !drucken.EOFDetail(); drucken.NextDetail()) {
        if (drucken.PrintDetailCount() == 0)
            continue;
        QHash<QString, QString> row;
        for (const QString &name : names)
            row[name] = Text(drucken, name);
        rows.push_back(row);
    }
    return rows;
}

// Reads the open print window instead of printing: module and print type joined by '/', then the
// chosen column of every main record. With several such windows open the last in the list is used;
// with none the result is empty. The window is closed afterwards, so a second call does not find
// it again.
std::pair<QString, QStringList> TDruckenTest::Gedruckt(const QString &spalte)
{
    TfrmDrucken *drucken = nullptr;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *offen = qobject_cast<TfrmDrucken *>(form.data()))
            drucken = offen;
    if (!drucken)
        return {};
    QStringList werte;
    // Print data without a main list (master and detail objects of their own) has no rows to read here.
    if (auto *daten = dynamic_cast<TCustomBTHauptDrucken *>(drucken->DruckenObj())) {
        TZNDBObject *haupt = daten->Haupt();
        for (haupt->First(); !haupt->Eof(); haupt->Next())
            werte << haupt->FieldByName(spalte).AsString().trimmed();
    }
    // Must be read before the close, because the deferred delete below takes the window and its
    // print object away.
    const QString art = drucken->Formulare().Get_FltModul() + u'/' + drucken->DruckenObj()->DruckTyp;
    drucken->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {art, werte};
}

void TDruckenTest::FensterSchliessen()
{
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms()) {
        auto *fenster = qobject_cast<TfrmZNBaseMDI *>(form.data());
        TZNDBObject *objekt = fenster ? fenster->ActiveZNDBObj : nullptr;
        // A record still being edited is cancelled first, so the form has no pending change when
        // it is closed.
        if (objekt && objekt->Get_Active() && objekt->State() != TDataSetState::dsBrowse)
            objekt->Cancel();
        // Closing one form can take others with it; the QPointer is then null and the form is
        // skipped.
        if (form)
            form->close();
    }
    // Tests run no event loop that would carry out the deletes, so they are forced here, before
    // the pool the forms may still use is freed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FreeBTPool();
}

void TDruckenFensterTest::SetUp()
{
    TDruckenTest::SetUp();
    Db.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME, PROGRAMM) values (7, 'TST', 'Test', 1)"));
    FBenutzerVorher = PrgData().BenutzerID;
    PrgData().BenutzerID = 7;
    Main = std::make_unique<QMainWindow>();
    auto *area = new QMdiArea(Main.get());
    Main->setCentralWidget(area);
    Main->show();
    TMainWindowRefs &refs = MainWindowRefs();
    refs.MainWindow = Main.get();
    refs.MdiArea = area;
    // Taskbar and menu are children of the main window, like the area, so Main.reset() deletes
    // them. TearDown therefore clears the references first.
    refs.Taskbar = new QWidget(Main.get());
    refs.TaskbarMenu = new QMenu(Main.get());
}

void TDruckenFensterTest::TearDown()
{
    FensterSchliessen();
    MainWindowRefs() = TMainWindowRefs();
    Main.reset();
    PrgData().BenutzerID = FBenutzerVorher;
    TDruckenTest::TearDown();
}

QString TDruckenFensterTest::DruckeFensterPdf(const QString &modul, std::unique_ptr<TCustomDrucken> drucken)
{
    TScriptedAnswerer answers;
    // The question about a missing form is expected just while DRUCKFORMULAR is empty. Remaining()
    // == 0 below then proves that it was really asked, and a later print in the same test scripts
    // no answer.
    if (Db.Count(QStringLiteral("select count(*) from DRUCKFORMULAR")) == 0)
        answers.Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
    TfrmDrucken *window = ShowDrucken(nullptr, modul, std::move(drucken), false);
    EXPECT_EQ(answers.Remaining(), 0);
    return window ? DruckeInDatei(window) : QString();
}

QString TDruckenFensterTest::DruckeInDatei(TfrmDrucken *window)
{
    EXPECT_TRUE(window->HasForm());
    TCustomDrucken *daten = window->DruckenObj();
    static int nummer = 0;
    const QString pdf = Dir->filePath(QStringLiteral("%1-%2.pdf").arg(window->Formulare().Get_FltModul()).arg(++nummer));
    Hooks->ExportFile = pdf;
    // The file output has to be chosen before the print button is clicked, and ExportFile set
    // before both.
    window->rbtDatei->click();
    window->btnDrucken->click();
    EXPECT_EQ(daten->LetzterFehler, 0) << daten->Fehlertexte.toStdString();
    // Copied before the close, since daten is not to be used once the window has been deleted.
    const bool gedruckt = daten->Gedruckt;
    EXPECT_TRUE(gedruckt);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return gedruckt ? pdf : QString();
}

QString TDruckenFensterTest::DruckeFenster(const QString &modul, std::unique_ptr<TCustomDrucken> drucken)
{
    const QString pdf = DruckeFensterPdf(modul, std::move(drucken));
    return pdf.isEmpty() ? QString() : PdfText(pdf);
}
