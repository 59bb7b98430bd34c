#pragma once
// "Allgemein" / "Einstellungen 1/2": the user's desktop (status-line help,
// record counts, the main window's state, the task bar), the way lists load
// their data (the program INI's packet-record value of this computer), and
// the side bar's look with a preview drawn by the main window's own
// side-bar class. "Einstellung zurücksetzen" deletes the four look keys,
// reads their defaults back at once (stored, so Cancel keeps the reset) and
// shows them.

#include "options/einstseite.h"

class QComboBox;
class TzdColorPickerSpeedButton;
class TzdSideBar;
struct TzdSideBarLook;

namespace Options {

class TEinstAllgemein1 : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstAllgemein1(TfrmEinstellungen &dialog);
    void LSAllgemein1(bool load);

    // The preview from the controls.
    void SidebarVorschau();
    // A change of the fill or a colour redraws the preview unless the page is loading.
    void SideBarLookChanged();
    void btnResetMenueleisteColorClick();

    TzdCheckBox *chkFelderMitMessage, *chkAnzahlDatenZeigen, *chkTaskbarHide, *chkShowSidebar;
    TEinstAuswahl rgDesktopRestore, rgTaskbarPosition;
    // "Daten dynamisch nachladen (=schneller)", "Sofort alle Daten laden (=langsamer)".
    TEinstAuswahl rgPacketRecords;
    QComboBox *comSideBarFillStyle;
    TzdColorPickerSpeedButton *btnSideBarBeginColor, *btnSideBarEndColor, *btnSideBarTextColor;
    TzdSideBar *sbVorschau;
    QPushButton *btnResetMenueleisteColor;

private:
    void LSPacketRecords(bool load);
    void LSSideBarLook(bool load);
    void ShowLook(const TzdSideBarLook &look);
    TzdSideBarLook ShownLook() const;
};

TEinstPage MakeEinstAllgemein1(TfrmEinstellungen &dialog);

} // namespace Options
