#pragma once
// TzdComboBox: the library's combo box. Each item carries an image index
// and a check mark besides its text, packed into one integer per item
// ((ImageIndex + 1) * 2 + 1 when ticked), so the control also serves as a
// multiple-choice list that the owner reads with GetChecked. The list
// (TPopupWindow) can show the most recently chosen items above the full
// list (MRUListCount), can be resized by the user and remembers its size.
//
//   auto *charts = new TzdComboBox(page);
//   charts->SetItems({"Umsatz", "Ertrag", "Menge"});
//   charts->SetShowCheckBoxes(true);
//   charts->SetChecked(0, true);
//   charts->OnCloseUp = [this](QObject *, QString &) { ReadMarks(); };
//
// Styles: dcsDropDown (an edit for free text) and dcsDropDownList (choice
// only). With AutoSearch, typing in dcsDropDown completes to the first item
// that starts with the typed text and selects the completed tail (set
// directly on the edit). Only choices made in the open list go into the MRU
// list. Keys: Alt+Up/Down and F4 open and close, Esc closes, Up/Down select
// while closed; while open Enter, Page Up/Down and Up/Down go to the list.

#include "base/controltypes.h"
#include "base/imagelist.h"
#include "base/zdgraphics.h"
#include "controls/zdcombopopup.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

enum TzdComboBoxStyle { dcsDropDown, dcsDropDownList };

class TzdCustomComboBox;

// The borderless inner edit.
class TValueEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TValueEdit(TzdCustomComboBox *combo);
    QString RememberedText;
    int RememberedSelLength = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TzdCustomComboBox *FCombo;
};

class TzdCustomComboBox : public QWidget {
    Q_OBJECT
public:
    using TCloseUpEvent = std::function<void(QObject *sender, QString &value)>;
    using TMeasureItemEvent = std::function<void(QObject *sender, int index, bool inMRU, bool lastInMRU, int &height)>;

    explicit TzdCustomComboBox(QWidget *parent = nullptr);
    ~TzdCustomComboBox() override;

    // ---- items --------------------------------------------------------------
    const QStringList &Items() const { return FItems; }
    void SetItems(const QStringList &items);
    // Out-of-range indexes are ignored (-1 / false for the getters).
    int GetImageIndex(int index) const;
    void SetImageIndex(int index, int imageIndex);
    bool GetChecked(int index) const;
    void SetChecked(int index, bool checked);
    // The packed value of an item (0 for none).
    qint32 ItemValue(int index) const { return FValues.value(index); }
    static int GetImageIndexByInt(qint32 value) { return value / 2 - 1; }
    static bool GetCheckedByInt(qint32 value) { return value % 2 == 1; }
    static qint32 GetInt(bool checked, int imageIndex) { return (imageIndex + 1) * 2 + (checked ? 1 : 0); }
    // The stored form of the items' halves, one value per item in order (a
    // window sets them as designed). Setting applies the values to items 0,
    // 1, 2 ... until the values or the items run out; the rest stays.
    QList<int> ImageIndexes() const;
    void SetImageIndexes(const QList<int> &values);
    QList<bool> CheckedList() const;
    void SetCheckedList(const QList<bool> &values);

    // ---- selection and text -----------------------------------------------------
    int ItemIndex() const { return FItemIndex; }
    // Ignored at or beyond the count; -1 clears the text. Only while the
    // list is open the item goes to the front of the MRU list.
    void SetItemIndex(int value);
    QString Text() const;
    // An item's text (case ignored) selects it; any other text clears the
    // selection and is shown as it is.
    void SetText(const QString &value);
    TValueEdit *Edit() const { return FEdit; }
    // The first item at least as long as text starting with it (case
    // ignored); -1 when none or text is empty.
    int FindNearestItemByText(const QString &text) const;
    // The first item equal to text (case matters); -1 when none.
    int FindItemByText(const QString &text) const;

    // ---- settings ----------------------------------------------------------------
    TzdComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TzdComboBoxStyle value);
    bool AutoSearch() const { return FAutoSearch; }
    void SetAutoSearch(bool value) { FAutoSearch = value; }
    // Word-wrapped text in the list's rows (as high as OnMeasureItem makes
    // them) and in the dcsDropDownList text field, ending in "..." where it
    // does not fit.
    bool MultiLineText() const { return FMultiLineText; }
    void SetMultiLineText(bool value);
    bool ShowCheckBoxes() const { return FShowCheckBoxes; }
    void SetShowCheckBoxes(bool value) { FShowCheckBoxes = value; }
    TImageList *Images() const { return FImages; }
    void SetImages(TImageList *value);
    int MRUListCount() const { return FMRUListCount; }
    void SetMRUListCount(int value) { FMRUListCount = qMax(0, value); }
    TColor MRUListColor() const { return FMRUListColor; }
    void SetMRUListColor(TColor value) { FMRUListColor = value; }
    // Most recent first; cut to MRUListCount when the list next opens.
    const QList<int> &MRUList() const { return FMRUList; }
    int PopupWidth() const { return FPopupWidth; }
    void SetPopupWidth(int value);
    int PopupHeight() const { return FPopupHeight; }
    void SetPopupHeight(int value);
    int MinPopupWidth() const { return FMinPopupWidth; }
    void SetMinPopupWidth(int value);
    int MinPopupHeight() const { return FMinPopupHeight; }
    void SetMinPopupHeight(int value);
    bool ResizePopup() const { return FResizePopup; }
    void SetResizePopup(bool value) { FResizePopup = value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value);

    // ---- the list ----------------------------------------------------------------
    bool DroppedDown() const { return FPopup != nullptr; }
    TPopupWindow *Popup() const { return FPopup; }
    void DropDown();
    void CloseUp();
    // The screen rectangle of the open list.
    QRect PopupRect() const { return FPopupRect; }
    // The list's check-box rectangles, one per row.
    TzdRectsList &CheckBoxRects() { return FCheckBoxRects; }
    // The screen size the list is placed within (the primary screen; tests
    // set their own).
    static QSize ScreenSize();
    static void SetScreenSizeForTests(const QSize &size);

    TNotifyEvent OnDropDown;
    TNotifyEvent OnChange;
    TCloseUpEvent OnCloseUp;
    TMeasureItemEvent OnMeasureItem;

protected:
    friend class TValueEdit;
    friend class TPopupWindow;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Keys the combo handles before the edit; true when consumed.
    bool HandleKey(QKeyEvent *event);
    void EditKeyReleased(QKeyEvent *event);
    void ToggleItemOfRow(int row);

private:
    QRect ButtonRect() const;
    QRect ImageRect() const;
    QRect TextRect() const;
    void UpdateEditBounds();
    void AdjustHeight();
    void CompleteTo(int item, const QString &typed);

    TValueEdit *FEdit;
    TPopupWindow *FPopup = nullptr;
    QStringList FItems;
    QList<qint32> FValues;
    int FItemIndex = -1;
    TzdComboBoxStyle FStyle = dcsDropDown;
    bool FAutoSearch = false;
    bool FShowCheckBoxes = false;
    bool FMultiLineText = false;
    QPointer<TImageList> FImages;
    int FMRUListCount = 0;
    TColor FMRUListColor = clWindow;
    QList<int> FMRUList;
    int FPopupWidth = 145;
    int FPopupHeight = 150;
    int FMinPopupWidth = 100;
    int FMinPopupHeight = 100;
    bool FResizePopup = true;
    TColor FColor = clWindow;
    QRect FPopupRect;
    TzdRectsList FCheckBoxRects;
    bool FButtonPressed = false;
};

class TzdComboBox : public TzdCustomComboBox {
    Q_OBJECT
public:
    using TzdCustomComboBox::TzdCustomComboBox;
};
