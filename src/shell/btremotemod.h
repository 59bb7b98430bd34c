#pragma once
// TBTRemote: executes the remote commands this program understands (34 of
// the 61 names of btkvcommands.h) - open a window on a record, a new sales or
// purchase document for an address or for the address of a contact, the
// open items of an address or a document, edit a contact, repair stock rows,
// a new customer from a directory entry. The shell knows no window: each
// window registers the handler of its commands when it is made (the customer
// window its "OpenCust" and "NewCustByKlickTel", the document window its
// "NewAtr.." ...), and a command without a handler only brings the program
// to the front.
//
//   remote.RegisterHandler(bcNewKonAtrRG, [](const TRemoteCall &call) {
//       return NewInvoice(call.AdressenLfdnr); // LFDNR of the new document
//   });
//   SetWMCDWndProc([&](int c, const QString &v, qint64 n) { remote.ExecuteBrelvikCmd(c, v, n); });
//
// Every command first brings the program to the front (a replaceable
// callback) and runs under the application's exception handler: what it
// raises is logged and shown, and the program goes on. A number that the
// record-number columns cannot hold names no record: a new document starts
// without an address, every other command on a record does nothing. Before a handler runs, the logged-in user's right for the window
// it opens is checked (PasswordOK); a refusal leaves nothing open. A new
// document for a contact is linked back to the contact (KONTAKTE.AUFTRAGLFDNR).

#include "shell/btkvcommands.h"

#include <QHash>
#include <QString>
#include <functional>

struct TRemoteCall {
    int Command = 0;
    QString Value;           // the value text (a directory entry's XML for "NewCustByKlickTel")
    qint64 Number = 0;       // the record number sent
    int Kind = 0;            // document kind of the new-document commands (sales 1-6, purchase 1-5)
    qint64 AdressenLfdnr = 0; // the address a new document is for; 0: the window lets the user choose
};

// Does what a command asks; answers the record it made (a new document's LFDNR), else 0.
using TRemoteHandler = std::function<qint64(const TRemoteCall &call)>;

class TBTRemote {
public:
    // Brings the program's window to the front; tests set their own.
    static std::function<void()> &RaiseApplication();

    void RegisterHandler(int command, const TRemoteHandler &handler);
    void UnregisterHandler(int command);
    bool HasHandler(int command) const { return FHandlers.contains(command); }

    void ExecuteBrelvikCmd(int command, const QString &value, qint64 number);
    // The address's kind must be "K" (purchase "L"), else the document starts without it.
    void NewAtrByKundenLfdnr(int kind, qint64 adressenLfdnr);
    void NewBstByKundenLfdnr(int kind, qint64 adressenLfdnr);
    void NewAtrByKontakteLfdnr(int kind, qint64 kontaktLfdnr);
    void NewBstByKontakteLfdnr(int kind, qint64 kontaktLfdnr);
    // The XML of a directory entry; one with a document type declaration or
    // entity references, or not well formed, is refused with a message.
    void NewCustByKlickTel(const QString &xml);
    void OpenOPByAdr(qint64 adressenLfdnr);
    void OpenOPByAtrBst(qint64 auftragLfdnr);

    // The right of the window a command opens (0: none).
    static int RightOf(int command, const QString &art = QString());

private:
    void Execute(int command, const QString &value, qint64 number);
    // Runs the handler of the command after the right check; 0 without one or when refused.
    qint64 Call(const TRemoteCall &call, int right);
    void NewDocumentByAddress(int command, int kind, qint64 adressenLfdnr, const QString &art);
    void NewDocumentByContact(int command, int kind, qint64 kontaktLfdnr, const QString &art);

    QHash<int, TRemoteHandler> FHandlers;
};

// The number fits the record-number columns (INTEGER).
bool IsRecordNumber(qint64 number);

// A directory entry's XML is plain: well formed, without document type
// declaration and entity references (so nothing outside it is read).
bool IsPlainXML(const QString &xml);
