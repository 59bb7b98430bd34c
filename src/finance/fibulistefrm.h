#pragma once
// TfrmFibuListe: what the bookings window (TfrmFibu, the lines waiting in
// FIBU) and the archive window (TfrmFibuarchiv, FIBUARCHIV) share: the
// caption, the grid frame with the user's marks, the remark and error text
// of the current line below it, deleting a line after "Diese Buchung
// wirklich löschen?", and going to the line's sales or purchase document,
// whose windows are opened by class name through the module registry.

#include "forms/znbasemdifrm.h"

#include <functional>
#include <memory>

class QPlainTextEdit;
class TMark;
class TfraGridQG5Fibu;

class TfrmFibuListe : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmFibuListe(QWidget *parent = nullptr);
    ~TfrmFibuListe() override;

    TMark *Mark() const { return FMark.get(); }
    bool HatZeile() const;
    // The line's document in the sales or purchase window; a line of neither
    // kind gets "Es ist kein Auftrag bzw. keine Bestellung zu diesem Eintrag vorhanden.".
    void ZumBeleg();

    TfraGridQG5Fibu *fraGrid = nullptr;
    QPlainTextEdit *memBemerkung = nullptr, *memFehlertext = nullptr;

protected:
    // In the descendant's StartCreate: the pooled object (the window gives it
    // back) and the mark column of MARK; go to document and refresh are wired.
    void Setup(TZNDBObject *object, const QString &markSpalte);
    // The action runs the handler instead of what it ran, errors reported.
    void Verbinde(QAction *action, const std::function<void()> &handler);
    void StartDestroy() override;
    void PrintData() override;
    // Reads the marks again and reopens the list under the current filter.
    void NeuLaden();

private:
    std::unique_ptr<TMark> FMark;
};
