#pragma once
// TfrmAdrGruppenzuordnung ("Gruppenzuordnung"): adds, removes or sets the
// ticked groups for every address the address window lists, opened as a
// dialog over that window's address object. Each address is changed in one
// transaction with its group text (model/adrgruppenzuordnung.h); an error
// for one address asks whether to go on, and what was written for earlier
// addresses stays.

#include "forms/znbasemdifrm.h"

class QRadioButton;
class QTreeWidget;

class TfrmAdrGruppenzuordnung : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmAdrGruppenzuordnung(QWidget *parent = nullptr);

    // Ticks the group of that short name; false when it is not offered.
    bool Ankreuzen(const QString &kurzbez, bool an = true);
    QStringList Angeboten() const;
    // "&Ausführen".
    void Ausfuehren();

    QTreeWidget *lvGruppen = nullptr;
    QRadioButton *rbtAdd = nullptr, *rbtDelete = nullptr, *rbtSet = nullptr;

protected:
    void StartCreate() override;
    void OpenMDIDialog(qint64 lfdnr) override;

private:
    void GruppenFuellen();
    QList<qint64> Angekreuzt() const;
};
