#pragma once
// The remote commands between the maker's programs: one table of 61 command
// names shared with the mail product (the index is what the code passes
// around, the name is what travels), and the text that carries them, a comma
// text of quoted items "/Name=value" (a doubled quote inside an item stands
// for one). The command line of the program is the same list, one argument
// per item.
//
//   SendOrRunBrelvikPrgMessage(7, MakeParamCmd(bcOpenCust, lfdnr));  // "\"/OpenCust=4711\""
//   if (const auto items = SplitCommandText(text)) ParseBrelvikCommands(*items, handler);
//
// The main program executes 34 of the names (btremotemod.h) and ignores the rest.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

enum TBrelvikCommand {
    bcQuit = 0, bcConnect, bcDisconnect, bcHandle, bcOpenCust, bcOpenDist, bcOpenEmp, bcOpenAtr, bcOpenBst,
    bcOpenOPByAdr, bcOpenOPByAtrBst, bcOpenOPAtr, bcOpenOPBst, bcQuickSearch, bcOneToNMail, bcNewTaskByAdr,
    bcNewTaskByAdrList, bcNewTaskByCont, bcEditTask, bcOpenAdrTasks, bcNewAtrAN, bcNewAtrAB, bcNewAtrLS, bcNewAtrRG,
    bcNewAtrRB, bcNewAtrGS, bcNewBstBA, bcNewBstBE, bcNewBstWE, bcNewBstST, bcNewBstSO, bcRefreshMailTree,
    bcNewKonAtrAN, bcNewKonAtrAB, bcNewKonAtrLS, bcNewKonAtrRG, bcNewKonAtrRB, bcNewKonAtrGS, bcNewKonBstBA,
    bcNewKonBstBE, bcNewKonBstWE, bcNewKonBstST, bcNewKonBstSO, bcNewTaskByCP, bcNewAppmntByCP, bcNewAppmntByAdr,
    bcNewAppmntByCont, bcEditAppmnt, bcEditCont, bcRepairLagerNULL, bcSeriesLetterWizard, bcSeriesEMailWizard,
    bcOpenSeriesManager, bcNewSeriesAction, bcOpenDupeCheck, bcNewCustByKlickTel, bcImportArtikel, bcImportKunden,
    bcImportLieferanten, bcImportMitarbeiter, bcXMLCommand
};
constexpr int BrelvikCommandCount = 61;

// The name of a command index; raises ERangeError outside 0 to 60.
QString BrelvikCommandName(int command);
// The index of a name (case ignored), -1 for an unknown name.
int FindBrelvikCommand(const QString &name);

// One item ready for sending: "\"/<name>=<number>\"".
QString MakeParamCmd(int command, qint64 number);

// The items of a comma text: separated by commas or blanks; a quoted item
// keeps its commas and blanks (quotes removed, a doubled quote made single).
// No value when a quote is left open or a closing quote is followed by
// anything but a separator: such a text is not a command list.
std::optional<QStringList> SplitCommandText(const QString &text);

// The handler a command is executed by: (index, value text, number).
using TBrelvikCommandHandler = std::function<void(int command, const QString &value, qint64 number)>;

// Executes the items in order: name before the first "=" (a leading "/"
// removed; an item without "=" is the name alone), value after it, number =
// the value read as a 64-bit integer or 0. Unknown names are skipped.
void ParseBrelvikCommands(const QStringList &items, const TBrelvikCommandHandler &handler);
