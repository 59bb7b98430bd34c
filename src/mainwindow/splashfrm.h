#pragma once
// TfrmSplash: the program's title window. At start (CreateSplash) it shows
// the product, version and maker while the company opens; the main timer
// closes it five ticks after the company is open. As the about window
// (ShowSplashInfo, "&Info...") it adds clickable web and mail addresses, the
// tick box "Bei &Programmstart anzeigen" (the opposite of the program
// INI's "NoSplash", stored with the INI's next write) and "&OK".
//
// The start window does not stay above the others: the login and any
// message of the start must never be hidden behind it.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    enum class TKind { Start, About };
    explicit TfrmSplash(TKind kind, QWidget *parent = nullptr);
    // The start form, shown without blocking; the caller owns it.
    static TfrmSplash *CreateSplash(QWidget *owner);

    QLabel *lblAppTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblSolution = nullptr;
    QLabel *lblProgPeriode = nullptr;
    QCheckBox *cbxShowOnStart = nullptr; // about form only
    QPushButton *btnOk = nullptr;        // about form only

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint FDragStart;
};

// The about form, modal.
void ShowSplashInfo(QWidget *owner);
// " 2003 - <year of the version date> ".
QString SplashPeriod();
