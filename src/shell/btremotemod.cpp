/*
 * Turns a remote command, made of a number, a text and a record number, into a call of the handler
 * registered for it. ExecuteBrelvikCmd runs Execute inside the error reporter; Execute raises the
 * window, then picks a method by number range or switch. That method looks up the address, contact
 * or document where one is needed and fills a TRemoteCall. Each path to a handler ends in Call,
 * which checks handler and right, so a new command has to go through it too. The handler table is
 * the object's only state.
 */
#include "shell/btremotemod.h"

#include "base/diagnosissink.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "schema/miscdbmod.h"
#include "shell/usrrightchecker.h"

#include <QApplication>
#include <QWidget>
#include <QXmlStreamReader>
#include <limits>

namespace {

// The rights of the windows the commands open (userrighttable.cpp).
constexpr int kRemoteRightKunden = 17;
constexpr int kRemoteRightLieferanten = 18;
constexpr int kRemoteRightMitarbeiter = 19;
constexpr int kRemoteRightAuftraege = 22;
constexpr int kRemoteRightOPKunden = 23;
constexpr int kRemoteRightBestellungen = 24;
constexpr int kRemoteRightOPLieferanten = 25;
constexpr int kRemoteRightKontakte = 29;

// Address kinds as the lookups return them: sales documents take only the first, purchase
// documents only the second.
const QString kRemoteKunde = QStringLiteral("K");
const QString kRemoteLieferant = QStringLiteral("L");

void RemoteRaiseActiveWindow()
{
    // Null while another program has the focus, which is the usual case when a command arrives
    // from outside; the first visible top-level window then stands in.
    QWidget *window = QApplication::activeWindow();
    if (!window) {
        const QWidgetList topLevel = QApplication::topLevelWidgets();
        for (QWidget *widget : topLevel)
            if (widget->isVisible() && !window)
                window = widget;
    }
    if (window) {
        // Brings back a minimised window, which raise alone would not do.
        window->showNormal();
        window->raise();
        window->activateWindow();
    }
}

} // namespace

bool IsRecordNumber(qint64 number)
{
    // Tests only the 32-bit range: 2147483647 passes, 2147483648 does not, while 0 and negative
    // numbers pass.
    return number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max();
}

std::function<void()> &TBTRemote::RaiseApplication()
{
    // One callback shared by all TBTRemote objects, returned by reference so that it can be
    // assigned; an empty one switches raising off.
    static std::function<void()> raise = RemoteRaiseActiveWindow;
    return raise;
}

bool IsPlainXML(const QString &xml)
{
    QXmlStreamReader reader(xml);
    // atEnd also turns true after a parse error, so malformed text ends the loop and is caught by
    // hasError below. Predefined entities such as &amp; arrive as ordinary characters and do not
    // count as references.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return false;
    }
    return !reader.hasError();
}

void TBTRemote::RegisterHandler(int command, const TRemoteHandler &handler)
{
    // A second registration for the same command replaces the first, and UnregisterHandler removes
    // whichever is there at that moment.
    FHandlers.insert(command, handler);
}

void TBTRemote::UnregisterHandler(int command)
{
    FHandlers.remove(command);
}

int TBTRemote::RightOf(int command, const QString &art)
{
    // The range tests here and in Execute need the command numbers of each family to be
    // consecutive.
    if (command >= bcNewAtrAN && command <= bcNewAtrGS)
        return kRemoteRightAuftraege;
    if (command >= bcNewBstBA && command <= bcNewBstSO)
        return kRemoteRightBestellungen;
    if (command >= bcNewKonAtrAN && command <= bcNewKonAtrGS)
        return kRemoteRightAuftraege;
    if (command >= bcNewKonBstBA && command <= bcNewKonBstSO)
        return kRemoteRightBestellungen;
    switch (command) {
    case bcOpenCust:
    case bcNewCustByKlickTel: return kRemoteRightKunden;
    case bcOpenDist: return kRemoteRightLieferanten;
    case bcOpenEmp: return kRemoteRightMitarbeiter;
    case bcOpenAtr: return kRemoteRightAuftraege;
    case bcOpenBst: return kRemoteRightBestellungen;
    case bcOpenOPAtr: return kRemoteRightOPKunden;
    case bcOpenOPBst: return kRemoteRightOPLieferanten;
    case bcOpenOPByAdr: return art == kRemoteLieferant ? kRemoteRightOPLieferanten : kRemoteRightOPKunden;
    case bcEditCont: return kRemoteRightKontakte;
    default: return 0;
    }
}

qint64 TBTRemote::Call(const TRemoteCall &call, int right)
{
    const auto handler = FHandlers.constFind(call.Command);
    // An empty function counts as no handler, since calling it would throw. This test precedes the
    // right check, so no right is asked for when nothing could run.
    if (handler == FHandlers.constEnd() || !*handler) {
        // Its window or function is not part of the program yet: as an
        // unknown command, it did no more than bring the program to the front.
        WriteDiagnosis(QStringLiteral("BrelvikCommand"),
                       QStringLiteral("Der Befehl %1 steht in diesem Programm nicht zur Verfügung.")
                           .arg(BrelvikCommandName(call.Command)));
        return 0;
    }
    if (right != 0 && !PasswordOK(right))
        return 0;
    return (*handler)(call);
}

void TBTRemote::ExecuteBrelvikCmd(int command, const QString &value, qint64 number)
{
    // A command arrives from outside at any moment: whatever it raises is
    // reported as for any action, and the program stays up for the next one.
    RunReportingErrors([&] { Execute(command, value, number); });
}

void TBTRemote::Execute(int command, const QString &value, qint64 number)
{
    // The first call fetches the callback to test it; in the next line the second pair of
    // parentheses runs it.
    if (RaiseApplication())
        RaiseApplication()();
    // The offset within the family becomes the document kind, counted from 1: bcNewAtrAN gives 1,
    // bcNewAtrAN + 2 gives 3.
    if (command >= bcNewAtrAN && command <= bcNewAtrGS)
        return NewAtrByKundenLfdnr(command - bcNewAtrAN + 1, number);
    if (command >= bcNewBstBA && command <= bcNewBstSO)
        return NewBstByKundenLfdnr(command - bcNewBstBA + 1, number);
    if (command >= bcNewKonAtrAN && command <= bcNewKonAtrGS)
        return NewAtrByKontakteLfdnr(command - bcNewKonAtrAN + 1, number);
    if (command >= bcNewKonBstBA && command <= bcNewKonBstSO)
        return NewBstByKontakteLfdnr(command - bcNewKonBstBA + 1, number);
    switch (command) {
    case bcOpenCust:
    case bcOpenDist:
    case bcOpenEmp:
    case bcOpenAtr:
    case bcOpenBst:
    case bcOpenOPAtr:
    case bcOpenOPBst:
    case bcEditCont:
        if (IsRecordNumber(number)) // else there is no record to open it on
            Call({command, value, number}, RightOf(command));
        return;
    case bcRepairLagerNULL:
        // The number goes to the handler untested, unlike for the record commands above.
        Call({command, value, number}, RightOf(command));
        return;
    case bcOpenOPByAdr: return OpenOPByAdr(number);
    case bcOpenOPByAtrBst: return OpenOPByAtrBst(number);
    case bcNewCustByKlickTel: return NewCustByKlickTel(value);
    default: return; // the mail product's commands: the window came to the front
    }
}

void TBTRemote::NewDocumentByAddress(int command, int kind, qint64 adressenLfdnr, const QString &art)
{
    // Another kind of address (or none by that number): the user chooses one in the document.
    const qint64 adresse = adressenLfdnr != 0 && IsRecordNumber(adressenLfdnr)
                                   && ArtFromAdressenByLfdnr(adressenLfdnr) == art
                               ? adressenLfdnr
                               : 0;
    // Number keeps what was sent even when the address is dropped: 500 belonging to an "L"
    // address, sent for a sales document, gives Number 500 and AdressenLfdnr 0.
    TRemoteCall call{command, QString(), adressenLfdnr, kind, adresse};
    Call(call, RightOf(command));
}

void TBTRemote::NewAtrByKundenLfdnr(int kind, qint64 adressenLfdnr)
{
    // Reverses the offset made in Execute, so kind 3 is bcNewAtrAN + 2 again; a kind outside the
    // family would name another command.
    NewDocumentByAddress(bcNewAtrAN + kind - 1, kind, adressenLfdnr, kRemoteKunde);
}

void TBTRemote::NewBstByKundenLfdnr(int kind, qint64 adressenLfdnr)
{
    NewDocumentByAddress(bcNewBstBA + kind - 1, kind, adressenLfdnr, kRemoteLieferant);
}

void TBTRemote::NewDocumentByContact(int command, int kind, qint64 kontaktLfdnr, const QString &art)
{
    qint64 adresse = 0;
    QString adressArt;
    if (!IsRecordNumber(kontaktLfdnr) || !AdresseFromKontakteByLfdnr(kontaktLfdnr, adresse, adressArt))
        return; // no such contact: nothing happens
    // A contact whose address is of the other kind still gets its document, only without an
    // address.
    TRemoteCall call{command, QString(), kontaktLfdnr, kind, adressArt == art ? adresse : 0};
    const qint64 dokument = Call(call, RightOf(command));
    // 0 comes back without a handler, on a refused right or when the handler made nothing; the
    // contact is then left as it was. Handlers of these commands must therefore answer the LFDNR
    // of the new document.
    if (dokument != 0)
        UpdateKontakteSetAuftragLfdnr(kontaktLfdnr, dokument);
}

void TBTRemote::NewAtrByKontakteLfdnr(int kind, qint64 kontaktLfdnr)
{
    NewDocumentByContact(bcNewKonAtrAN + kind - 1, kind, kontaktLfdnr, kRemoteKunde);
}

void TBTRemote::NewBstByKontakteLfdnr(int kind, qint64 kontaktLfdnr)
{
    NewDocumentByContact(bcNewKonBstBA + kind - 1, kind, kontaktLfdnr, kRemoteLieferant);
}

void TBTRemote::NewCustByKlickTel(const QString &xml)
{
    // Asked before the XML is checked, so the user sees no message about an entry that no window
    // could take.
    if (!HasHandler(bcNewCustByKlickTel))
        return;
    if (!IsPlainXML(xml)) {
        MsgBox(QStringLiteral("Der Eintrag aus dem Telefonverzeichnis ist kein gültiges XML und wird nicht "
                              "übernommen."),
               MB_ICONSTOP);
        return;
    }
    Call({bcNewCustByKlickTel, xml}, RightOf(bcNewCustByKlickTel));
}

void TBTRemote::OpenOPByAdr(qint64 adressenLfdnr)
{
    const QString art = IsRecordNumber(adressenLfdnr) ? ArtFromAdressenByLfdnr(adressenLfdnr) : QString();
    if (art.isEmpty())
        return;
    // The address kind travels as the value text and also chooses the right: "L" needs the
    // supplier one, any other kind the customer one.
    Call({bcOpenOPByAdr, art, adressenLfdnr}, RightOf(bcOpenOPByAdr, art));
}

void TBTRemote::OpenOPByAtrBst(qint64 auftragLfdnr)
{
    const QString art = IsRecordNumber(auftragLfdnr) ? ArtFromAuftragByLfdnr(auftragLfdnr) : QString();
    // Passed on under the command of the matching open-items window, so bcOpenOPByAtrBst needs no
    // handler of its own. Any other kind, or an unknown document, does nothing.
    if (art == u"A")
        Call({bcOpenOPAtr, QString(), auftragLfdnr}, RightOf(bcOpenOPAtr));
    else if (art == u"B")
        Call({bcOpenOPBst, QString(), auftragLfdnr}, RightOf(bcOpenOPBst));
}
