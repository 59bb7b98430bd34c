#pragma once
// TfrmTextbausPopup: the small borderless list of text blocks under an
// input field (Ctrl+Down). Each entry shows a block's text on one line
// (line breaks as "\"); Enter puts the chosen block's full text into the
// field, Escape or a click elsewhere closes the list without. At most 20
// entries are visible at once; the first one is chosen.
//
//   TfrmTextbausPopup::Zeige(feld, {{"Mit freundlichen Grüßen\\Ihr Team", text}});
//
// The list deletes itself when it closes.

#include <QList>
#include <QListWidget>
#include <QPointer>
#include <QString>

struct TTextbausEintrag {
    QString Anzeige;
    QString Text;
};

class TfrmTextbausPopup : public QListWidget {
    Q_OBJECT
public:
    static constexpr int MaxZeilen = 20;

    static TfrmTextbausPopup *Zeige(QWidget *feld, const QList<TTextbausEintrag> &eintraege);
    // The chosen block into the field, then closes.
    void Uebernehmen();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TfrmTextbausPopup(QWidget *feld, const QList<TTextbausEintrag> &eintraege);
    void Platzieren();

    QPointer<QWidget> FFeld;
    int FAnker = -1, FPosition = -1; // the field's selection when the list opened
    QList<TTextbausEintrag> FEintraege;
};
