#pragma once
// TfrmTextbaus ("Auswahlliste"): the text blocks in their tree of groups,
// opened as a dialog of a list window for its focused input field (the
// target). The window's group (TextbausGruppe, else "Allgemein") and, for
// a field with a name, its subgroup of that name are made when missing and
// chosen; a first opening on an empty group table makes the default groups
// and puts every block without a group into "Allgemein".
//
// "Aus&wahl", a double click or Ctrl with a block's hot key (any character
// key, Ctrl+C and Ctrl+V in the memo too) puts the block's text into the
// target and closes. Groups: "Neu" and "Löschen" in the tree's pop-up menu,
// F2 renames a subgroup or an own top-level group (the default groups and
// the window's group stay as they are), a dragged group moves below
// another one, a block dragged onto a group moves into it.
//
//   TextbausteinAuswahl(fenster, QString());   // textbausauswahl.h opens it

#include "addresses/textbausauswahl.h"
#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"

#include <QPointer>
#include <memory>

class QMenu;
class TTBGrup;
class TTextbaus;
class TZNDBMemo;
class TZNDBTree;
class TZNObjectDataSet;
class TZNwwDBEdit;
class TzdDataSource;

class TfraGridQG5Textbaus : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmTextbaus : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmTextbaus(QWidget *parent = nullptr);
    ~TfrmTextbaus() override;

    static int GetRightIdent() { return 0; }

    TTextbaus &Texte() const { return *FTexte; }
    TTBGrup &Gruppen() const { return *FGruppen; }
    QString KontextGruppe() const { return FKontextGruppe; }
    QWidget *Ziel() const { return FZiel; }

    // The input field that receives the block; a group name given replaces
    // the window's group. Chooses the field's subgroup (made when missing)
    // unless the group is "Allgemein" or the field cannot take a text.
    // auswahl: the field's selection, which the text replaces.
    void SetZiel(QWidget *ziel, const QString &gruppe, const TFeldAuswahl &auswahl = {});
    // "Aus&wahl": the current block into the target, then closes.
    void Uebernehmen();
    // Ctrl + key: the first shown block with that hot key into the target,
    // then closes; the current block stays current otherwise.
    void Hotkey(QChar taste);

    // Subgroups and own top-level groups may be renamed and moved.
    bool GruppeAenderbar(qint64 gruppe) const;
    // The tree's "Neu" (asks the name) and "Löschen" (asks first).
    void NeueGruppe();
    void GruppeLoeschen();
    void GruppeUmbenennen(qint64 gruppe, const QString &name);
    // Whether the group may be dragged; says why not.
    bool GruppeZiehen(qint64 gruppe);
    // A group below another one (0: top level); nothing below itself.
    void GruppeVerschieben(qint64 gruppe, qint64 ziel);
    // A block into another group; the group becomes the current one.
    void BlockInGruppe(qint64 block, qint64 gruppe);

    TZNDBTree *dxdbtTBGrup = nullptr;
    TfraGridQG5Textbaus *fraTexte = nullptr;
    TZNwwDBEdit *dbedtHotkey = nullptr, *dbedtZweck = nullptr, *dbedtBezeichnung = nullptr;
    TZNDBMemo *dbmemText = nullptr;
    QMenu *popGruppen = nullptr;
    QAction *actUebernehmen = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void PrintMasterData() override;
    void OpenMDIDialog(qint64 lfdnr) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateToolbar();
    QWidget *CreateEditor();
    void GruppenLesen();
    qint64 AktuelleGruppe() const;
    bool BlockZiehen(QObject *watched, QEvent *event);
    bool IstHotkey(QObject *watched, QEvent *event) const;
    // The text into the target, in place of its selection, then closes.
    void Einfuegen(const QString &text);

    TTextbaus *FTexte = nullptr;
    TTBGrup *FGruppen = nullptr;
    TzdDataSource *dsTexte = nullptr;
    std::unique_ptr<TZNObjectDataSet> FTexteRows;
    QPointer<QWidget> FZiel;
    TFeldAuswahl FZielAuswahl;
    QString FKontextGruppe;
    bool FNichtLaden = false;
    QPoint FDruckPunkt;
    qint64 FDragTBLfdnr = 0;
};
