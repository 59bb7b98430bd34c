#pragma once
// A round through every window class the program registers, for the checks
// that look at one kind of control in every window (the date boxes, the
// names a refusal gives a field). The windows are opened as the window sweep
// opens them: first through every entry of the main menu (fensterwege.h),
// then through the windows some open from (the inventory and the copy of an
// article from the articles, the accounting hand-over from its list), then
// each class none of these opened the way its callers open it: a list
// window with a record of the rows it shows others' of (a customer, an
// article, a document), a dialog shown modally. Each opening's time is
// printed. Each is shown to the visitor with every page a user can bring up
// (each tab, each entry of a page list such as the options'), then closed,
// with whatever it opened on the way. Whatever the windows ask is declined:
// the answer that keeps the data, else the box's Escape; inputs and file
// dialogs are cancelled. Only while a window is closed is "Nein" the
// answer, so that what the visitor typed goes with it. The visitor reads
// what was asked (Gefragt) to see what its typing brought up.
//
//   TFensterRundgang rundgang(user);
//   rundgang.Rund([&](QWidget *fenster, const QString &seite) { ... });

#include "base/zdmsgboxpresenter.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TfrmZNBase;
class TUserDriver;

// The controls a round has typed into. A control freed with its window
// is no longer among them, though a new one may come to lie at its address.
class TGetippt {
public:
    // True the first time the control is asked about.
    bool Neu(QWidget *control);
    bool Schon(QWidget *control) const;
    qsizetype Anzahl() const { return FAnzahl; }

private:
    QHash<QWidget *, QPointer<QWidget>> FControls;
    qsizetype FAnzahl = 0;
};

class TFensterRundgang : private IMsgBoxPresenter {
public:
    // The page: the window's class name, with the tab or page-list entry shown.
    using TBesuch = std::function<void(QWidget *fenster, const QString &seite)>;

    explicit TFensterRundgang(TUserDriver &user);
    ~TFensterRundgang() override;

    // Every registered window class, each of its pages handed to besuch.
    void Rund(const TBesuch &besuch);
    // What was asked since the round began (headline and text), in order.
    const QStringList &Gefragt() const { return FGefragt; }
    // The classes that showed no window.
    const QStringList &Ungeoeffnet() const { return FUngeoeffnet; }

private:
    TMsgBoxAnswer Show(const TMsgBoxRequest &request) override;
    QWidget *ShowStatusBox(const TMsgBoxRequest &) override { return nullptr; }
    void CloseStatusBox() override {}
    TInputAnswer ShowInput(const TInputRequest &request) override;

    void Weg(const QString &titel, const TBesuch &besuch, const std::function<void()> &oeffnen);
    void Besuchen(QWidget *fenster, const TBesuch &besuch);
    void Seiten(QWidget *fenster, const QString &klasse, const TBesuch &besuch);
    void Schliessen(QPointer<TfrmZNBase> fenster);

    TUserDriver &FUser;
    std::unique_ptr<TMsgBoxPresenterGuard> FGuard;
    QStringList FGefragt;
    QStringList FUngeoeffnet;
    // The classes of the windows visited.
    QSet<QString> FGesehen;
    // A window is being closed: what was typed into it is dropped.
    bool FSchliessend = false;
};
