#pragma once
// TfrmMahnlauf ("Offene Posten: Fällige Mahnungen"): the dunning run. On
// opening it computes the list of due items (posting/mahnlauf.h) into a
// QStandardItemModel, one row per item with the fields OFFPOSLFDNR ...
// MAHNZINSEN (the exact values under Qt::UserRole, the shown text in the
// program's formats); the three keys are hidden in the view. The user marks
// rows and prints the letters of all or of the marked rows through the
// dunning print ("Mahnung"), which writes level and date into the items.
//
// Once a print really went out (not a preview), the printed items leave
// the list: they now wait for their next level, so a second print never
// repeats the levels just printed. The list is not computed again.

#include "forms/znbasemdifrm.h"
#include "posting/mahnlauf.h"

#include <QSet>
#include <vector>

class QLabel;
class QStandardItemModel;
class QTableView;

class TfrmMahnlauf : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmMahnlauf(QWidget *parent = nullptr);
    ~TfrmMahnlauf() override;

    // The opening's right is that of the sales open-item window.
    static int GetRightIdent() { return 23; }

    // The model's columns, the fields of the list.
    enum TSpalte {
        colOFFPOSLFDNR, colAUFTRAGLFDNR, colKUNDENLFDNR, colMARK, colKUNDENNR, colVORNAME, colNAME, colNAME2,
        colAUFTRAGNR, colDATUM, colFAELLIGAM, colOFFENERBETRAG, colMAHNSTUFE, colMAHNGEBUEHR, colMAHNZINSBETRAG,
        colMAHNZINSTAGE, colMAHNZINSEN, colAnzahl
    };
    static QStringList Felder();

    // Empties the list and computes it again.
    void Berechnen();
    // "alle Mahnungen &drucken" / "markierte Mahnungen d&rucken".
    void Drucken(bool nurMarkierte);
    void MarkierungenEntfernen();
    // The rows of the open items (OFFPOSLFDNR) leave the list.
    void Entfernen(const QSet<qint64> &posten);
    void Mahnvorgaben();
    void EintragBearbeiten();
    // Alt+M: toggles the current row's mark and moves on; space marks it.
    void MarkeUmschalten();
    void MarkeSetzen();

    QString Mark(int row) const;
    qint64 OffposLfdnr(int row) const;

    QStandardItemModel *cdsOffposMa = nullptr;
    QTableView *grdOffposMa = nullptr;
    QLabel *lblSummen = nullptr;
    QAction *actAlleDrucken = nullptr, *actMarkierteDrucken = nullptr, *actMarkierungenEntfernen = nullptr,
            *actMahnvorgaben = nullptr;

protected:
    void StartCreate() override;
    void OpenMDIForm(qint64 lfdnr) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Zeile(const TMahnlaufZeile &zeile);
    void ZeigeSummen();
    void SetMark(int row, const QString &mark);
};
