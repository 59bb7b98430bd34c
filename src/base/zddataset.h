#pragma once
// What the data-aware controls, the navigator and the data-set actions see
// of a data set: a small interface the database layer's datasets serve
// (db/znobjectdataset.h serves it over a table object), so that the base
// library needs nothing of the database layer.
//
//   TzdDataSet      the current row, its fields, moving and editing; it
//                   tells its data sources of every change (DataEvent).
//   TzdDataSource   the component a window places between a data set and
//                   its controls; it can be switched off (Enabled).
//   TzdDataLink     a control's (or action's) connection to a data source:
//                   active and editing states and the change callbacks.
//
// Lifetimes: a data set that goes detaches from its data sources, a data
// source that goes detaches from its links, a link that goes leaves its
// source; nothing keeps a dangling pointer. A detached source is inactive.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

enum TzdDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey };
enum TzdDataEvent {
    deFieldChange,     // a field's value changed (field given)
    deRecordChange,    // the current row changed in place
    deDataSetChange,   // rows changed (open, post, delete, refresh)
    deDataSetScroll,   // another row became current
    deLayoutChange,    // the fields changed
    deUpdateRecord,    // controls write their pending values (before a post)
    deUpdateState      // the state changed (open, close, edit, post, cancel)
};
// The kinds of fields the controls treat apart.
enum TzdFieldKind { fkText, fkNumber, fkBoolean, fkDate, fkTime, fkDateTime, fkTimeStamp, fkMemo };

// One field of the current row.
class TzdField {
public:
    virtual ~TzdField() = default;
    virtual QString FieldName() const = 0;
    virtual QString DisplayLabel() const = 0;
    virtual TzdFieldKind Kind() const = 0;
    virtual bool IsNull() const = 0;
    virtual bool CanModify() const = 0;
    // The characters a text field holds; 0: no limit known.
    virtual int MaxLength() const { return 0; }
    // The digits a number field's column holds before and after the decimal
    // separator; IntegerDigits 0: no limit known.
    virtual int IntegerDigits() const { return 0; }
    virtual int DecimalDigits() const { return 0; }
    // The text shown (display format) and the text edited (edit format).
    virtual QString DisplayText() const = 0;
    virtual QString Text() const = 0;
    virtual QString AsString() const = 0;
    virtual bool AsBoolean() const = 0;
    virtual QDateTime AsDateTime() const = 0;
    // Raise the database layer's errors (conversion, size, read-only).
    virtual void SetText(const QString &text) = 0;
    // Raises EConvertError when SetText would refuse the text as no value of
    // the field's kind; writes nothing.
    virtual void CheckText(const QString &) const {}
    virtual void SetAsBoolean(bool value) = 0;
    virtual void Clear() = 0;
};

class TzdDataSource;

class TzdDataSet {
public:
    TzdDataSet() = default;
    virtual ~TzdDataSet();
    TzdDataSet(const TzdDataSet &) = delete;
    TzdDataSet &operator=(const TzdDataSet &) = delete;

    virtual TzdDataSetState State() const = 0;
    bool Active() const { return State() != dsInactive; }
    bool Editing() const { return State() == dsEdit || State() == dsInsert || State() == dsSetKey; }
    virtual bool Bof() const = 0;
    virtual bool Eof() const = 0;
    virtual bool CanModify() const = 0;
    virtual TzdField *FindField(const QString &name) const = 0;

    virtual void First() = 0;
    virtual void Prior() = 0;
    virtual void Next() = 0;
    virtual void Last() = 0;
    virtual void Insert() = 0;
    virtual void Edit() = 0;
    // Lets the controls write their pending values first (UpdateRecord).
    virtual void Post() = 0;
    virtual void Cancel() = 0;
    virtual void Delete() = 0;
    virtual void Refresh() = 0;

    // Controls write their pending values into the fields.
    void UpdateRecord() { DataEvent(deUpdateRecord); }
    // Tells every data source (and through them their links).
    void DataEvent(TzdDataEvent event, TzdField *field = nullptr);

private:
    friend class TzdDataSource;
    QList<TzdDataSource *> FSources;
};

// The library's emptiness test: at both the beginning and the end.
inline bool IsEmpty(const TzdDataSet &dataSet) { return dataSet.Bof() && dataSet.Eof(); }

class TzdDataLink;

class TzdDataSource : public QObject {
public:
    explicit TzdDataSource(QObject *owner = nullptr);
    ~TzdDataSource() override;

    TzdDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TzdDataSet *dataSet);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // dsInactive without a data set or while disabled.
    TzdDataSetState State() const;

    void DataEvent(TzdDataEvent event, TzdField *field = nullptr);

private:
    friend class TzdDataLink;
    friend class TzdDataSet;
    void AddLink(TzdDataLink *link);
    void RemoveLink(TzdDataLink *link);

    TzdDataSet *FDataSet = nullptr;
    bool FEnabled = true;
    QList<TzdDataLink *> FLinks;
};

class TzdDataLink {
public:
    TzdDataLink() = default;
    virtual ~TzdDataLink();
    TzdDataLink(const TzdDataLink &) = delete;
    TzdDataLink &operator=(const TzdDataLink &) = delete;

    TzdDataSource *DataSource() const { return FDataSource; }
    void SetDataSource(TzdDataSource *source);
    // The data source's data set, or none.
    TzdDataSet *DataSet() const;
    bool Active() const { return FActive; }
    bool Editing() const { return FEditing; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // Puts the data set into edit state when it can be modified; answers
    // whether the link is editing then.
    virtual bool Edit();
    // The controls of this link write their pending value.
    void UpdateRecord();

    // Called by the data source.
    void DataEvent(TzdDataEvent event, TzdField *field);

protected:
    virtual void ActiveChanged() {}
    virtual void EditingChanged() {}
    // Default: RecordChanged(none).
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void RecordChanged(TzdField *) {}
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void UpdateData() {}
    void UpdateState();

private:
    friend class TzdDataSource;
    TzdDataSource *FDataSource = nullptr;
    bool FActive = false;
    bool FEditing = false;
    bool FReadOnly = false;
    bool FUpdating = false;
};

// A link that hands its changes to its owner (navigator, actions): the
// active and editing states and the data (rows or the current row).
class TzdCallbackDataLink : public TzdDataLink {
public:
    std::function<void()> OnActiveChange;
    std::function<void()> OnEditingChange;
    std::function<void()> OnDataChange;
    // The owner is going: nothing reaches it any more.
    void Forget() { OnActiveChange = OnEditingChange = OnDataChange = nullptr; }

protected:
    void ActiveChanged() override { Notify(OnActiveChange); }
    void EditingChanged() override { Notify(OnEditingChange); }
    void DataSetChanged() override { Notify(OnDataChange); }
    void RecordChanged(TzdField *) override { Notify(OnDataChange); }

private:
    static void Notify(const std::function<void()> &handler)
    {
        if (handler)
            handler();
    }
};
