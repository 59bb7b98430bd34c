#pragma once
// TfrmZNBaseEditDialog: the base of the modal dialogs that edit one row of a
// table object. The dialog's data-aware controls are bound to dsMain, which
// serves the object given in ZNDBObject (the dialog owns neither). OK posts
// the row and closes; a row that clashes with an existing one on a unique
// key keeps the dialog open and editing, with the focus in the key control
// and "Es ist schon ein solcher Datensatz vorhanden!" shown. Cancel drops the
// edit. Enter means OK and Escape cancel.
//
//   if (TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmLandEdit>(), laender, nullptr)) ...

#include "forms/znbasedlg.h"

#include <QPointer>
#include <memory>

class TMark;
class TZNDBObject;
class TZNObjectDataSet;
class TzdDataSource;

class TfrmZNBaseEditDialog : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmZNBaseEditDialog(QWidget *parent = nullptr);
    ~TfrmZNBaseEditDialog() override;

    // Opens a dialog of the class (rights checked) on the object, modally,
    // and frees it; true when it closed with OK, false also when the right
    // was refused.
    static bool SimpleEdit(const TFormClass &dialogClass, TZNDBObject *object, TMark *mark);

    TZNDBObject *ZNDBObject() const { return FZNDBObject; }
    // Binds dsMain to the object; nullptr unbinds it.
    virtual void SetZNDBObject(TZNDBObject *object);
    TMark *Mark() const { return FMark; }
    void SetMark(TMark *mark) { FMark = mark; }
    // The control that gets the focus when the row clashes with another.
    QWidget *KeyControl() const { return FKeyControl; }
    void SetKeyControl(QWidget *control) { FKeyControl = control; }
    const QString &UniqueViolationText() const { return FUniqueViolationText; }
    void SetUniqueViolationText(const QString &text) { FUniqueViolationText = text; }

    TzdDataSource *dsMain = nullptr;

protected:
    void StartCreate() override;
    void keyPressEvent(QKeyEvent *event) override;
    // OK: posts the row and closes (a descendant checks its fields first).
    virtual void OkExecute();
    // Asked by OK after the controls wrote their values, before the post;
    // false keeps the dialog open and editing (the dialog has said why).
    virtual bool CanPost() { return true; }

private:
    void CancelExecute();

    std::unique_ptr<TZNObjectDataSet> FRows;
    TZNDBObject *FZNDBObject = nullptr;
    TMark *FMark = nullptr;
    QString FUniqueViolationText;
    QPointer<QWidget> FKeyControl;
};
