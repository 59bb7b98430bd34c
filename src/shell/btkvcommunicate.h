#pragma once
// The maker's sibling programs - other versions of this program, the mail
// product Kuvara, the telephone-reporting product Sondrix - and the link to
// them: where each is installed (registry key below the local machine, value
// "Pfad"), the title its application window has (which names its command
// channel, base/copydatachannel.h), how it is started, and the commands sent
// to it and received from it (btkvcommands.h).
//
// The sibling table has eight rows: 0 to 5 fixed, 6 the main program in use
// (a copy of row 0, 3 or 5) and 7 the mail program in use (a copy of row 1 or
// 4). Callers address row 6 or 7:
//
//   SendOrRunBrelvikPrgMessage(BrelvikRowMail, MakeParamCmd(bcOpenCust, lfdnr));
//
// This program titles its window as row 3 ("Brelvik Tessaro 8.5") and
// receives under that title: SetWMCDWndProc starts listening (another running
// copy keeps its channel), answers a command list at once and executes it
// afterwards from the event loop, so the sender never waits on a dialog the
// command opens. Main thread only.

#include "shell/btkvcommands.h"

#include <QString>
#include <array>
#include <functional>

// The rows callers use.
constexpr int BrelvikRowMain = 6;
constexpr int BrelvikRowMail = 7;
constexpr int BrelvikRowCount = 8;
// The row whose title this program's window has.
constexpr int BrelvikRowSelf = 3;

struct TBrelvikPrg {
    bool Installed = false;
    QString Pfad;         // installation folder (registry value "Pfad")
    QString Titel;        // title of the application window
    QString RegistryKey;  // below HKEY_LOCAL_MACHINE
    QString Kuerzel;      // short code ("BT85")
    QString Programm;     // program file in the installation folder
    QString NotInstalled; // the message when it is not installed
};

// The table (filled by BrelvikPrgInstallCheck).
const TBrelvikPrg &BrelvikPrg(int row);

// Fills rows 0 to 7 from the built-in table and tests each installation;
// then SetMaxBrelvikPrg.
void BrelvikPrgInstallCheck();
// Row 6 := 5, 3 or 0 by what is installed; row 7 := 4 or 1.
void SetMaxBrelvikPrg();
// SetMaxBrelvikPrg, then the program INI's "SchnittstelleBT" ("8.0", "8.5",
// "9.0") chooses row 6, or else "SchnittstelleKV" ("3.0", "3.5") row 7.
void SetBrelvikPrgSchnittstelle(const QString &schnittstelleBT, const QString &schnittstelleKV);
void CopyArray(int target, int source);

// A program with the row's title listens.
bool BrelvikPrgRunning(int row);
// Sends the text to the row's running program; true when it answered 1.
bool SendBrelvikPrgMessage(int row, const QString &text);
// Starts the row's program with the text as its command line. Not
// installed: its message, false. A failed start is logged and shown
// ("Beim Starten von ..."); the answer is true whenever it is installed.
bool StartBrelvikPrg(int row, const QString &text);
// Sends when the program runs, else starts it.
bool SendOrRunBrelvikPrgMessage(int row, const QString &text);
// The installed rows into the diagnosis log.
void LogBrelvikPrgInstalled();

// ---- receiving -------------------------------------------------------------------------------

// Starts receiving under the title of row 3; false when another running
// program holds that channel (it stays with it) or there is no private
// folder for channels. The handler executes each command.
bool SetWMCDWndProc(const TBrelvikCommandHandler &handler);
// The same with a handler of the whole list, which looks at it before any
// command runs (a copy of this program handing over its command line).
using TBrelvikListHandler = std::function<void(const QStringList &items)>;
bool SetWMCDListProc(const TBrelvikListHandler &handler);
void UnsetWMCDWndProc();
bool WMCDReceiving();
// One message as the channel delivers it: a command list (dwData 1036, a
// zero-terminated text of balanced quotes) is answered 1 and its commands are
// queued for the handler; anything else is swallowed unexecuted, answered 0.
qint64 WMCDReceive(quint32 dwData, const QByteArray &data);
