#pragma once
// The system pages of the options dialog: number display, currency and
// separators, the automatic country classification, the bank-code check and
// the internet connection of the web update ("System" / "Einstellungen 1/2"
// and "2/2", all keys company-wide), and the fonts of labels and edit fields
// ("Schrift", stored per user at once by its buttons).

#include "options/einstseite.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TzdCheckBox;

namespace Options {

class TEinstSysEinst1 : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstSysEinst1(TfrmEinstellungen &dialog);
    void LSSysEinst1(bool load);
    // "Schweizer Rundung auf 5 Rappen" only for a currency that is not the euro.
    void WaehrungChanged();

    QLineEdit *edtDezStMenge, *edtDezStPreis, *edtDezStGPreis;
    QLineEdit *edtDezStMengeDruck, *edtDezStPreisDruck, *edtDezStGPreisDruck;
    QLineEdit *edtBezSteuer, *edtWaehrung, *edtEurokurs;
    TzdCheckBox *chkRoundRappen;
};

class TEinstSysEinst2 : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstSysEinst2(TfrmEinstellungen &dialog);
    void LSSysEinst2(bool load);

    TzdCheckBox *chkCheckBLZ, *chkFTPPassive;
    QLineEdit *edtBLZStellen, *edtTausenderpunkt, *edtDezimalpunkt, *edtLandInland, *edtLandEUAusland;
    QComboBox *cbxInternetConnect;
    QLineEdit *edtFTPProxyHost, *edtFTPProxyPort, *edtFTPProxyUser, *edtFTPProxyPassword;
    QLineEdit *edtHTTPProxyHost, *edtHTTPProxyPort, *edtHTTPProxyUser, *edtHTTPProxyPassword;
};

class TEinstFont : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstFont(TfrmEinstellungen &dialog);
    void LSFont(bool load);
    void btnLabelfontClick();
    void btnEditfontClick();
    void btnLabelvorgabeClick();
    void btnEditVorgabeClick();

    QWidget *lblSample;
    QLineEdit *edtSample;
    QPushButton *btnLabelfont, *btnLabelvorgabe, *btnEditfont, *btnEditVorgabe;
};

// Sets the edit to "2" unless it holds one of "0" to "6".
void TestMaxValue(QLineEdit *edit);

} // namespace Options
