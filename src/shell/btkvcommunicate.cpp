/*
 * Finds the sibling programs, sends them command texts and receives such texts itself. The install
 * check fills a table of program rows from the registry and then copies the preferred versions
 * into the main and mail rows. A command goes to the running program found by its title, or else
 * becomes the parameters of a newly started one. Incoming texts are checked and split at once but
 * executed later from the event loop. The row table and the one receiver are shared by all
 * functions here; until BrelvikPrgInstallCheck has run, every row counts as not installed.
 */
#include "shell/btkvcommunicate.h"

#include "shell/copydatachannel.h"
#include "base/exceptionname.h"
#include "base/secrettext.h"
#include "base/verove.h"
#include "base/zdappexception.h"
#include "base/zdexception.h"
#include "base/zdmsgbox.h"
#include "base/zdregistry.h"
#include "base/zdshellapi.h"
#include "db/vavoraror.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <memory>

namespace {

struct TBrelvikBuiltIn {
    const char *Titel, *RegistryKey, *Kuerzel, *Programm;
    const char *NotInstalled; // UTF-8
};

// The row numbers are fixed in SetMaxBrelvikPrg and SetBrelvikPrgSchnittstelle: 0, 3 and 5 are
// Tessaro 8.0, 8.5 and 9.0, and 1 and 4 are Kuvara 3.0 and 3.5. Reordering the list means changing
// both.
const TBrelvikBuiltIn kBrelvikBuiltIn[6] = {
    {"Brelvik Tessaro 8.0", "Software\\Brelvik\\Tessaro\\8.0", "BT80", "Tessaro.exe",
     "Diese Funktion steht nicht zur Verfügung, da Brelvik Tessaro 8 nicht installiert ist."},
    {"Brelvik Kuvara 3.0", "Software\\Brelvik\\Kuvara\\3.0", "KV30", "Kuvara.exe",
     "Diese Funktion steht nicht zur Verfügung, da Brelvik Kuvara 3 nicht installiert ist."},
    {"Brelvik Sondrix 2.0", "Software\\Brelvik\\Sondrix\\2.0", "SX20", "Sondrix.exe",
     "Diese Funktion steht nicht zur Verfügung, da der Sondrix nicht installiert ist."},
    {"Brelvik Tessaro 8.5", "Software\\Brelvik\\Tessaro\\8.5", "BT85", "Tessaro.exe",
     "Diese Funktion steht nicht zur Verfügung, da Brelvik Tessaro 8.5 nicht installiert ist."},
    {"Brelvik Kuvara 3.5", "Software\\Brelvik\\Kuvara\\3.5", "KV35", "Kuvara.exe",
     "Diese Funktion steht nicht zur Verfügung, da Brelvik Kuvara 3.5 nicht installiert ist."},
    {"Brelvik Tessaro 9.0", "Software\\Brelvik\\Tessaro\\9.0", "BT90", "Tessaro.exe",
     "Diese Funktion steht nicht zur Verfügung, da Brelvik Tessaro 9.0 nicht installiert ist."},
};

// BrelvikRow i (0 to 5) as built in, not yet checked.
TBrelvikPrg BrelvikBuiltInRow(int i)
{
    const TBrelvikBuiltIn &b = kBrelvikBuiltIn[i];
    return {false,
            QString(),
            QString::fromLatin1(b.Titel),
            QString::fromLatin1(b.RegistryKey),
            QString::fromLatin1(b.Kuerzel),
            QString::fromLatin1(b.Programm),
            QString::fromUtf8(b.NotInstalled)};
}

std::array<TBrelvikPrg, BrelvikRowCount> &BrelvikRows()
{
    static std::array<TBrelvikPrg, BrelvikRowCount> rows = [] {
        std::array<TBrelvikPrg, BrelvikRowCount> built;
        for (int i = 0; i < 6; ++i)
            built[size_t(i)] = BrelvikBuiltInRow(i);
        built[BrelvikRowMain] = built[0];
        built[BrelvikRowMail] = built[1];
        return built;
    }();
    return rows;
}

TBrelvikPrg &BrelvikRow(int row)
{
    // at() raises std::out_of_range for a bad row; a negative row becomes a huge size_t and is
    // caught the same way.
    return BrelvikRows().at(size_t(row));
}

QString BrelvikProgramPath(const TBrelvikPrg &prg)
{
    // The folder may come with or without its final separator: "C:\BT" and "C:\BT\" both lead to
    // the program file.
    QString folder = prg.Pfad;
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder + prg.Programm;
}

// Installed when the key opens and the program file is in the folder it names.
void BrelvikCheckInstallation(TBrelvikPrg &prg)
{
    // Cleared first, so that each early return below leaves the row as not installed.
    prg.Installed = false;
    if (prg.RegistryKey.isEmpty())
        return;
    try {
        TzdRegistry registry(KEY_READ);
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!registry.OpenKeyReadOnly(prg.RegistryKey))
            return;
        prg.Pfad = registry.ReadString(QStringLiteral("Pfad"));
        registry.CloseKey();
        prg.Installed = QFileInfo::exists(BrelvikProgramPath(prg));
    } catch (const std::exception &) {
        prg.Installed = false;
    }
}

QString BrelvikPrgAttribute(const TBrelvikPrg &prg)
{
    return QStringLiteral("BrelvikPrg=\"%1\"").arg(XMLEncode(prg.Kuerzel));
}

QString BrelvikCmdsAttribute(const TBrelvikPrg &prg, const QString &text)
{
    // MaskSecrets runs before XMLEncode, so it sees the text as it is sent and not its escaped
    // form.
    return BrelvikPrgAttribute(prg) + QStringLiteral(" Cmds=\"%1\"").arg(XMLEncode(MaskSecrets(text)));
}

struct TBrelvikReceiver {
    std::unique_ptr<TZNCopyDataServer> Server;
    TBrelvikCommandHandler Handler;
};

TBrelvikReceiver &BrelvikReceiver()
{
    static TBrelvikReceiver receiver;
    return receiver;
}

// A command list ends with its zero byte and holds no other.
bool BrelvikIsCommandText(const QByteArray &data)
{
    // "Quit" plus its zero byte passes: size 5, first zero at 4. "a", zero, "b", zero is refused:
    // the first zero is at 1, not at 3.
    return !data.isEmpty() && data.endsWith('\0') && data.indexOf('\0') == data.size() - 1;
}

} // namespace

const TBrelvikPrg &BrelvikPrg(int row)
{
    return BrelvikRow(row);
}

void BrelvikPrgInstallCheck()
{
    for (int i = 0; i < 6; ++i) {
        // Starting again from the built-in row drops the folder of an earlier check. The closing
        // SetMaxBrelvikPrg also replaces a version chosen by SetBrelvikPrgSchnittstelle, which has
        // to be called again after a new check.
        BrelvikRow(i) = BrelvikBuiltInRow(i);
        BrelvikCheckInstallation(BrelvikRow(i));
    }
    SetMaxBrelvikPrg();
}

void CopyArray(int target, int source)
{
    // A copy by value: a later change of the source row does not reach the target until it is
    // copied again.
    BrelvikRow(target) = BrelvikRow(source);
}

void SetMaxBrelvikPrg()
{
    // The newest installed version wins. With 8.0 and 8.5 installed but not 9.0, row 3 is taken;
    // with none installed, row 0 supplies the message that the program is missing.
    CopyArray(BrelvikRowMain, BrelvikRow(5).Installed ? 5 : (BrelvikRow(3).Installed ? 3 : 0));
    CopyArray(BrelvikRowMail, BrelvikRow(4).Installed ? 4 : 1);
}

void SetBrelvikPrgSchnittstelle(const QString &schnittstelleBT, const QString &schnittstelleKV)
{
    // Resets both rows to the newest versions, so an unknown or empty setting falls back to them.
    // The chain below then sets one row at most, and it does so without asking whether that
    // version is installed.
    SetMaxBrelvikPrg();
    if (schnittstelleBT == u"8.0")
        CopyArray(BrelvikRowMain, 0);
    else if (schnittstelleBT == u"8.5")
        CopyArray(BrelvikRowMain, 3);
    else if (schnittstelleBT == u"9.0")
        CopyArray(BrelvikRowMain, 5);
    else if (schnittstelleKV == u"3.0")
        CopyArray(BrelvikRowMail, 1);
    else if (schnittstelleKV == u"3.5")
        CopyArray(BrelvikRowMail, 4);
}

bool BrelvikPrgRunning(int row)
{
    const TBrelvikPrg &prg = BrelvikRow(row);
    const bool running = IsCopyDataServerRunning(prg.Titel);
    if (DGS().dbgActive)
        DGS().LogXML(QStringLiteral("BrelvikPrgRunning"), BrelvikPrgAttribute(prg),
                     running ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    return running;
}

bool SendBrelvikPrgMessage(int row, const QString &text)
{
    const TBrelvikPrg &prg = BrelvikRow(row);
    const bool delivered = SendStringWithWMCopyData(prg.Titel, text);
    if (DGS().dbgActive)
        DGS().LogXML(QStringLiteral("SendBrelvikPrgMessage"), BrelvikCmdsAttribute(prg, text),
                     delivered ? QStringLiteral("Ok") : QStringLiteral("Fehler"));
    return delivered;
}

void LogBrelvikPrgInstalled()
{
    DGS().LogXMLTag(QStringLiteral("BrelvikPrgInstallCheck"), QString());
    // Runs over the main and mail rows too, so an installed program that was copied there appears
    // twice in the log.
    for (int i = 0; i < BrelvikRowCount; ++i)
        if (BrelvikRow(i).Installed)
            DGS().LogXML(BrelvikRow(i).Kuerzel, QString(), XMLEncode(BrelvikRow(i).Pfad));
    DGS().LogXMLEndTag(QStringLiteral("BrelvikPrgInstallCheck"));
}

bool StartBrelvikPrg(int row, const QString &text)
{
    // False is returned just for a row that is not installed. A start that raises EzdException is
    // logged, whatever dbgActive says, and shown to the user, and then also ends in true.
    const TBrelvikPrg &prg = BrelvikRow(row);
    if (!prg.Installed) {
        MsgBox(prg.NotInstalled, MB_OK);
        return false;
    }
    try {
        HandleShellExec(nullptr, QStringLiteral("open"), BrelvikProgramPath(prg), text, SW_SHOWNORMAL);
        if (DGS().dbgActive)
            DGS().LogXML(QStringLiteral("StartBrelvikPrg"), BrelvikCmdsAttribute(prg, text), QStringLiteral("Ok"));
    } catch (const EzdException &e) {
        LogBrelvikPrgInstalled();
        DGS().LogXML(QStringLiteral("StartBrelvikPrg"), BrelvikCmdsAttribute(prg, text),
                     XMLEncode(QStringLiteral("Fehler: ") + ExceptionClassName(e) + u'.' + e.Message()));
        // The three-argument arg() fills all places in one pass, so a "%1" inside the error
        // message stays as it is.
        MsgBox(QStringLiteral("Beim Starten von %1 ist ein Fehler aufgetreten:\r\n%2.%3")
                   .arg(prg.Titel, ExceptionClassName(e), e.Message()),
               MB_OK);
    }
    return true;
}

bool SendOrRunBrelvikPrgMessage(int row, const QString &text)
{
    if (BrelvikPrgRunning(row))
        return SendBrelvikPrgMessage(row, text);
    return StartBrelvikPrg(row, text);
}

// ---- receiving ---------------------------------------------------------------------------

qint64 WMCDReceive(quint32 dwData, const QByteArray &data)
{
    TBrelvikReceiver &receiver = BrelvikReceiver();
    if (dwData != kCopyDataCommand || !BrelvikIsCommandText(data))
        return 0;
    const QString text = TZNCopyDataServer::TextOf(data);
    const std::optional<QStringList> items = SplitCommandText(text);
    if (!items)
        return 0;
    if (DGS().dbgActive)
        DGS().LogXML(QStringLiteral("WMCopyData"), QString(), XMLEncode(MaskSecrets(text)));
    // Executed from the event loop: the sender has its answer before a
    // command opens a window or asks a question.
    if (receiver.Server)
        QTimer::singleShot(0, receiver.Server.get(), [list = *items] {
            // Nothing a command raises may leave the event loop.
            RunReportingErrors([&list] { ParseBrelvikCommands(list, BrelvikReceiver().Handler); });
        });
    // 1 tells the sender that the text was accepted, not that its commands have succeeded.
    return 1;
}

bool SetWMCDWndProc(const TBrelvikCommandHandler &handler)
{
    TBrelvikReceiver &receiver = BrelvikReceiver();
    // The old server must go first, because the new one listens under the same title. If Listen
    // then fails, nothing is received any more, not even by the earlier handler.
    UnsetWMCDWndProc();
    auto server = std::make_unique<TZNCopyDataServer>();
    server->OnCopyData = [](quint64, quint32 dwData, const QByteArray &data) { return WMCDReceive(dwData, data); };
    if (!server->Listen(BrelvikRow(BrelvikRowSelf).Titel))
        return false;
    receiver.Server = std::move(server);
    receiver.Handler = handler;
    return true;
}

void UnsetWMCDWndProc()
{
    TBrelvikReceiver &receiver = BrelvikReceiver();
    receiver.Server.reset();
    receiver.Handler = nullptr;
}

bool WMCDReceiving()
{
    return BrelvikReceiver().Server && BrelvikReceiver().Server->IsListening();
}
