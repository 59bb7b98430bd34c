#pragma once
// The data-aware edit controls the windows are designed with, each adding a
// behaviour or two to its plain control:
//
//   TZNDBMemo        a note field: a refresh of the record keeps the user's
//                    selection; Ctrl+A (also with Shift) selects all.
//   TZNwwDBEdit      typing into it while it is read-only fires
//                    OnEditReadOnly once per typed character (the window may
//                    explain why or open an editor); Alt+Down fires
//                    OnCustomDlg, the window's choose dialog for the field.
//                    A number shows in its display format (the company's
//                    price or quantity decimals) unless it is being typed
//                    into: with the focus it shows its plain value. A text
//                    takes no more characters than its column holds, a
//                    number no more digits before and after the decimal
//                    separator. A number or date it cannot write to its
//                    field ("1x2,5", "31.02.80") is said, with the field's
//                    name, when the field is left and again when the row is
//                    posted; the edit then has the focus and the post ends
//                    (EAbort).
//   TZNwwDBComboBox  WantTabs: Tab stays in the box (an editor inside a
//                    grid) or, by default, moves the focus on. A pick from
//                    the list or typed text starts the row's edit and marks
//                    the field changed, as typing into an edit does; with
//                    SetValues each item stands for a stored value of its
//                    own (the row holds 1, the box shows "Hoch"). Typed
//                    text takes no more characters than its column holds.
//
// Each shows DataField of its data source's current row and writes its text
// back when the row is posted. Whatever way text comes in (a key of any
// script, Ctrl+V, Shift+Insert, the context menu, a drop) starts the row's
// edit and stays: starting may read the row again, and what it shows gives
// way to what the user entered.

#include "controls/zdfielddatalink.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

class TZNDBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TZNDBMemo(QWidget *parent = nullptr);

    void SetDataSource(TzdDataSource *source) { FLink.SetDataSource(source); }
    void SetDataField(const QString &name) { FLink.SetFieldName(name); }
    TzdFieldDataLink &DataLink() { return FLink; }
    // The field's text again, the caret and selection kept (also when the
    // reload fails).
    void LoadMemo();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void TakeUserText();
    TzdFieldDataLink FLink{this};
};

class TZNwwDBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZNwwDBEdit(QWidget *parent = nullptr);

    void SetDataSource(TzdDataSource *source) { FLink.SetDataSource(source); }
    void SetDataField(const QString &name) { FLink.SetFieldName(name); }
    TzdFieldDataLink &DataLink() { return FLink; }

    std::function<void(TZNwwDBEdit &sender)> OnEditReadOnly;
    std::function<void(TZNwwDBEdit &sender)> OnCustomDlg;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void BeginEditKeepingSelection();
    void TakeUserText();
    void LimitToField();
    void WriteBack();
    // A number or date field: its text is checked before it is written.
    bool ChecksValue() const;
    bool FieldTakesText() const;
    bool TypedValueRefused() const;
    void RefuseValue();
    void RefuseWhenLeft(Qt::FocusReason reason);
    void RefuseWhenSettled(int refusals);
    bool ShowsNumber() const;
    QString ShownText() const;
    TzdFieldDataLink FLink{this};
    // How often a value was refused: a second refusal of one leaving is not said.
    int FRefusals = 0;
};

class TZNwwDBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TZNwwDBComboBox(QWidget *parent = nullptr);

    void SetDataSource(TzdDataSource *source) { FLink.SetDataSource(source); }
    void SetDataField(const QString &name) { FLink.SetFieldName(name); }
    TzdFieldDataLink &DataLink() { return FLink; }
    bool WantTabs = false;
    // The stored value of each item, in item order; empty: the text is the value.
    void SetValues(const QStringList &values);
    // The items offered; the current row's value is shown again among them
    // (empty when none of them reads it).
    void SetItems(const QStringList &texts);
    // The value the row would get from the box now.
    QString StoredValue() const;

Q_SIGNALS:
    // The user picked or typed a value; the row is being edited by then.
    void ValueChanged();

protected:
    bool event(QEvent *event) override;

private:
    void ShowField();
    void TakeUserValue();
    TzdFieldDataLink FLink{this};
    QStringList FValues;
};

// An edit of the window named name, showing field of the source's current row.
TZNwwDBEdit *NewDBEdit(QWidget *parent, TzdDataSource *source, const QString &name, const QString &field);
