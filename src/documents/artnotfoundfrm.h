#pragma once
// TfrmArtnotfound ("Achtung"): a typed article number matched no article.
// Its four buttons close it with their answer: "OK" 0 (a free position),
// "&Anlegen" 1 (create the article), "Artikel&liste" 2 (choose one from the
// article list), "Abbruch" 3. The answer starts as 3, so closing the window
// otherwise cancels. The two buttons of the article window are hidden
// where the program has no article window.

#include "forms/znbasedlg.h"

class QLabel;
class QPushButton;

class TfrmArtnotfound : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmArtnotfound(QWidget *parent = nullptr);

    enum TAntwort { antOK = 0, antAnlegen = 1, antArtikelliste = 2, antAbbruch = 3 };
    // The modal dialog with the text; its answer (3 when it could not open).
    static int ShowDialog(const QString &text, bool mitArtikelfenster);
    void Prepare(const QString &text, bool mitArtikelfenster);
    int Antwort() const { return FAntwort; }

    QLabel *lblText;
    QPushButton *btnOK, *btnAnlegen, *btnArtikelliste, *btnAbbruch;

private:
    int FAntwort = antAbbruch;
};
