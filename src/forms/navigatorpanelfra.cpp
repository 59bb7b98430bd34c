/*
 * Shows the key data of a bound table object's current row and lets the user step through its
 * rows. Binding reads the object's kind once, and that kind selects the caption set and the
 * function that turns the row's fields into texts. Every display goes through PrintData, which
 * clears the labels, fills them if there is a row and then refits the layout; the four buttons
 * move the object first and then take the same path. The layout depends on order: SetCaptions
 * fixes the left edge of the values, FitValues measures from that edge, and PlaceRight needs the
 * widths FitValues has set.
 */
#include "forms/navigatorpanelfra.h"

#include "base/formatfloat.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "forms/znbasemdifrm.h"
#include "forms/moduleregistry.h"
#include "forms/znrowbutton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QResizeEvent>

namespace {

constexpr int NavLineHeight = 17;
constexpr int NavMargin = 8;
// Left edge of the captions, and also the limit for the left-hand lines: they start at 8 and are
// 260 - 2 * 8 = 244 wide, so they end at 252, one margin before the captions.
constexpr int NavCaptionLeft = 260;
constexpr int NavCaptionGap = 10;
// Least widths of the values and the number; FitValues starts from them and only goes wider.
constexpr int NavValueWidth = 110;
constexpr int NavIDWidth = 120;

// The texts of one row: the number, the four left-hand lines and the four captioned values.
// Strings a reader does not set stay empty, so each kind fills only what it has.
struct TNavigatorTexts {
    QString ID;
    std::array<QString, 4> A;
    std::array<QString, 4> B;
};

QLabel *NavLabel(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(left, top, width, NavLineHeight);
    return label;
}

// A column the object does not have reads as empty: the panel shows what there is.
QString NavField(const TZNDBObject &object, const QString &name)
{
    const TField *field = object.FindField(name);
    return field ? field->AsString() : QString();
}

// Same lookup as NavField, but with the field's display text instead of its plain string; the
// article prices use it.
QString NavDisplay(const TZNDBObject &object, const QString &name)
{
    const TField *field = object.FindField(name);
    return field ? field->DisplayText() : QString();
}

// "D-12345 Ort"; without a country no leading "-".
QString NavPlaceLine(const TZNDBObject &object, const QString &prefix)
{
    const QString land = NavField(object, prefix + QStringLiteral("LAND"));
    // Trimming drops the joining blank when PLZ or ORT is empty: an empty PLZ with ORT "Ort" gives
    // "Ort", not " Ort".
    const QString place =
        (NavField(object, prefix + QStringLiteral("PLZ")) + u' ' + NavField(object, prefix + QStringLiteral("ORT")))
            .trimmed();
    return land.isEmpty() ? place : land + u'-' + place;
}

// Only the first two values are filled, in step with the two captions NavigatorCaptions has for an
// address.
TNavigatorTexts AdresseTexts(const TZNDBObject &adresse)
{
    TNavigatorTexts texts;
    texts.ID = NavField(adresse, QStringLiteral("NR")).trimmed();
    texts.A = {(NavField(adresse, QStringLiteral("VORNAME")) + u' ' + NavField(adresse, QStringLiteral("NAME"))).trimmed(),
               NavField(adresse, QStringLiteral("NAME2")), NavField(adresse, QStringLiteral("NAME3")),
               NavPlaceLine(adresse, QString()).trimmed()};
    // A missing or null discount leaves the value blank, which keeps it distinct from a stored 0.
    if (const TField *rabatt = adresse.FindField(QStringLiteral("RABATT")); rabatt && !rabatt->IsNull())
        texts.B[0] = FormatFloat(QStringLiteral(",0.00"), rabatt->AsBcd());
    texts.B[1] = NavField(adresse, QStringLiteral("PREISGRUPPE"));
    return texts;
}

// fourthValue is the name of the column shown as the last value. An article has one text line on
// the left; the other three stay empty.
TNavigatorTexts ArtikelTexts(const TZNDBObject &artikel, const QString &fourthValue)
{
    TNavigatorTexts texts;
    texts.ID = NavField(artikel, QStringLiteral("ARTIKELNR"));
    texts.A[0] = NavField(artikel, QStringLiteral("BEZEICHNUNG"));
    texts.B = {NavDisplay(artikel, QStringLiteral("VK1")), NavDisplay(artikel, QStringLiteral("VK1BRUTTO")),
               NavDisplay(artikel, QStringLiteral("EKPREIS")), NavDisplay(artikel, fourthValue)};
    return texts;
}

// A document, or an open item through its document's copied columns (prefix "ATR").
TNavigatorTexts BelegTexts(const TZNDBObject &beleg, const QString &prefix)
{
    // Puts the prefix before each column name, so "NAME2" is read as "ATRNAME2" for an open item
    // and as "NAME2" for a document.
    const auto field = [&](const char *name) { return NavField(beleg, prefix + QLatin1String(name)); };
    TNavigatorTexts texts;
    texts.ID = field("AUFTRAGNR").trimmed();
    const QString name2 = field("NAME2");
    // NAME2 comes before the personal name: "Muster" with VORNAME "Eva" and NAME "Berg" gives
    // "Muster, Eva Berg". Without NAME2 the comma goes too, leaving "Eva Berg".
    texts.A = {field("KUNDENNR").trimmed(),
               (name2.isEmpty() ? QString() : name2 + QStringLiteral(", "))
                   + (field("VORNAME") + u' ' + field("NAME")).trimmed(),
               field("NAME3"), NavPlaceLine(beleg, prefix)};
    return texts;
}

TNavigatorTexts NavigatorTexts(const TZNDBObject &object, TNavigatorArt art, bool showLastSale)
{
    switch (art) {
    case nkAdresse:
        return AdresseTexts(object);
    case nkArtikel:
        return ArtikelTexts(object, showLastSale ? QStringLiteral("LETZTERVERKAUF") : QStringLiteral("EKMITTEL"));
    case nkQArtikel:
        return ArtikelTexts(object, QStringLiteral("EKMITTEL"));
    case nkBeleg:
        return BelegTexts(object, QString());
    case nkOffpos:
        return BelegTexts(object, QStringLiteral("ATR"));
    case nkNone:
        break;
    }
    return {};
}

// Entry i captions the value B[i] of the texts. Kinds without captioned values get four empty
// strings.
std::array<QString, 4> NavigatorCaptions(TNavigatorArt art, bool showLastSale)
{
    switch (art) {
    case nkAdresse:
        return {QStringLiteral("Rabatt %:"), QStringLiteral("VK-Preisgruppe:"), QString(), QString()};
    case nkArtikel:
    case nkQArtikel:
        return {QStringLiteral("Listenpreis Netto:"), QStringLiteral("Brutto:"), QStringLiteral("Einkaufspreis:"),
                showLastSale ? QStringLiteral("letzer Verkauf:") : QStringLiteral("Ø:")};
    default:
        return {};
    }
}

} // namespace

TfraNavigatorPanel::TfraNavigatorPanel(QWidget *parent) : TfraZNBase(parent)
{
    setObjectName(QStringLiteral("fraNavigatorPanel"));
    // 8 + 4 * 17 + 8 = 84 pixels high, room for the four lines; this height also becomes the
    // minimum.
    resize(465, NavMargin + 4 * NavLineHeight + NavMargin);
    setMinimumHeight(height());
    lblID = NavLabel(this, QStringLiteral("lblID"), 0, 4, NavIDWidth);
    lblID->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lblID->font();
    bold.setBold(true);
    lblID->setFont(bold);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        const int top = 4 + i * NavLineHeight;
        lblA[i] = NavLabel(this, QStringLiteral("lblA") + n, NavMargin, top, NavCaptionLeft - 2 * NavMargin);
        // Width 0 keeps the captions out of sight until SetCaptions sizes them to their texts. The
        // values start at the same left edge and are moved behind the captions there.
        lblBT[i] = NavLabel(this, QStringLiteral("lblBT") + n, NavCaptionLeft, top, 0);
        lblB[i] = NavLabel(this, QStringLiteral("lblB") + n, NavCaptionLeft, top, NavValueWidth);
    }
    lblA[0]->setFont(bold);
    // Runs after all labels are made and before the buttons are, so the filter sits on every label
    // and a click on any of them reaches lblLabelClick.
    for (QLabel *label : findChildren<QLabel *>())
        label->installEventFilter(this);

    panButtons = new QWidget(this);
    panButtons->setObjectName(QStringLiteral("panButtons"));
    panButtons->setLayout(new QHBoxLayout);
    panButtons->layout()->setContentsMargins(0, 0, 0, 0);
    panButtons->layout()->setSpacing(0);
    btnFirst = AddRowButton(panButtons, QStringLiteral("btnFirst"), QStringLiteral("|<"), QStringLiteral("Erster Datensatz"));
    btnPrior = AddRowButton(panButtons, QStringLiteral("btnPrior"), QStringLiteral("<"),
                         QStringLiteral("Vorheriger Datensatz"));
    btnNext = AddRowButton(panButtons, QStringLiteral("btnNext"), QStringLiteral(">"), QStringLiteral("Nächster Datensatz"));
    btnLast = AddRowButton(panButtons, QStringLiteral("btnLast"), QStringLiteral(">|"), QStringLiteral("Letzter Datensatz"));
    panButtons->adjustSize();
    connect(btnFirst, &QToolButton::clicked, this, &TfraNavigatorPanel::btnFirstClick);
    connect(btnPrior, &QToolButton::clicked, this, &TfraNavigatorPanel::btnPriorClick);
    connect(btnNext, &QToolButton::clicked, this, &TfraNavigatorPanel::btnNextClick);
    connect(btnLast, &QToolButton::clicked, this, &TfraNavigatorPanel::btnLastClick);
    // Has to come last: FitValues, called from it, measures the labels and panButtons. With no
    // object bound yet it only clears and lays out.
    PrintData();
}

// The kind is kept from here on for captions and texts, so it is not read again until the next
// binding. SetCaptions goes first because it needs the new kind and sets where the values start.
void TfraNavigatorPanel::Set_ZNDBObject(TZNDBObject *object)
{
    FZNDBObject = object;
    FArt = ReadNavigatorKind(object).Art;
    SetCaptions();
    PrintData();
}

void TfraNavigatorPanel::Set_ShowLastSale(bool on)
{
    FShowLastSale = on;
    SetCaptions();
    PrintData();
}

// Moves all four values to one common left edge behind the widest caption. With a widest caption
// of 90 pixels that is 260 + 90 + 10 = 360; without captions it is 270.
void TfraNavigatorPanel::SetCaptions()
{
    const std::array<QString, 4> captions = NavigatorCaptions(FArt, FShowLastSale);
    int widest = 0;
    for (int i = 0; i < 4; ++i) {
        lblBT[i]->setText(captions[i]);
        lblBT[i]->adjustSize();
        // An empty caption counts as 0, whatever width adjustSize gives its label.
        widest = std::max(widest, captions[i].isEmpty() ? 0 : lblBT[i]->width());
    }
    const int left = lblBT[0]->x() + widest + NavCaptionGap;
    for (QLabel *value : lblB)
        value->move(left, value->y());
    FitValues();
}

// The values as wide as their texts, the number on the right beside them:
// the panel is never narrower than that, so nothing overlaps or is cut off.
void TfraNavigatorPanel::FitValues()
{
    // Starting from the constant each time, not from the present width, lets the column shrink
    // again after a row with long texts.
    int valueWidth = NavValueWidth;
    for (QLabel *value : lblB)
        valueWidth = std::max(valueWidth, value->sizeHint().width());
    for (QLabel *value : lblB)
        value->resize(valueWidth, value->height());
    lblID->resize(std::max(NavIDWidth, lblID->sizeHint().width()), lblID->height());
    // The number and the buttons share the right-hand column, one above the other, so the wider of
    // the two decides.
    const int right = std::max(lblID->width(), panButtons->width());
    // With values at 270, 110 wide, and a right column of 120 this gives 270 + 110 + 10 + 120 + 8
    // = 518. Qt enlarges a narrower panel at once, so PlaceRight has to follow and work with the
    // new width.
    setMinimumWidth(lblB[0]->x() + valueWidth + NavCaptionGap + right + NavMargin);
    PlaceRight();
}

// Holds the buttons in the bottom right corner and the number one margin from the right edge: in a
// panel 600 wide, a number label of 120 stands at 472. Both positions depend on the panel's size,
// so this runs after each fit and each resize.
void TfraNavigatorPanel::PlaceRight()
{
    panButtons->move(width() - panButtons->width(), height() - panButtons->height());
    lblID->move(width() - lblID->width() - NavMargin, lblID->y());
}

// True only with an object that is bound, active and not empty. The null test has to come first,
// since the other two go through the pointer.
bool TfraNavigatorPanel::HoldsRow() const
{
    return FZNDBObject && FZNDBObject->Get_Active() && !FZNDBObject->IsEmpty();
}

// Leaves the captions in lblBT alone: they belong to the kind, not to the row.
void TfraNavigatorPanel::ClearValues()
{
    lblID->clear();
    for (QLabel *label : lblA)
        label->clear();
    for (QLabel *label : lblB)
        label->clear();
}

void TfraNavigatorPanel::PrintData()
{
    // Clearing first means that an object which was closed or has become empty leaves nothing of
    // the former row on screen.
    ClearValues();
    if (HoldsRow()) {
        const TNavigatorTexts texts = NavigatorTexts(*FZNDBObject, FArt, FShowLastSale);
        lblID->setText(texts.ID);
        for (int i = 0; i < 4; ++i) {
            lblA[i]->setText(texts.A[i]);
            lblB[i]->setText(texts.B[i]);
        }
    }
    // Runs without a row as well, so the minimum width falls back once long texts are gone. The
    // callback after it is likewise called for an empty display.
    FitValues();
    if (OnAfterPrintData)
        OnAfterPrintData();
}

// Common path of the four buttons; step is the object's member function to call. The display is
// renewed even when no step was made.
void TfraNavigatorPanel::Move(void (TZNDBObject::*step)())
{
    if (FZNDBObject && FZNDBObject->Get_Active())
        (FZNDBObject->*step)();
    PrintData();
}

void TfraNavigatorPanel::btnFirstClick() { Move(&TZNDBObject::First); }
void TfraNavigatorPanel::btnPriorClick() { Move(&TZNDBObject::Prior); }
void TfraNavigatorPanel::btnNextClick() { Move(&TZNDBObject::Next); }
void TfraNavigatorPanel::btnLastClick() { Move(&TZNDBObject::Last); }

void TfraNavigatorPanel::lblLabelClick()
{
    if (!HoldsRow())
        return;
    // Asked afresh instead of using FArt, because the window class can differ from row to row
    // within one kind.
    const TNavigatorKind kind = ReadNavigatorKind(FZNDBObject);
    // A window the program does not bring (yet) opens nothing.
    const TFormClass *cls = kind.WindowClass.isEmpty() ? nullptr : ModuleRegistry().FindWindowClass(kind.WindowClass);
    if (!cls)
        return;
    // The owner is the nearest TfrmZNBase among the ancestors; it stays null when the panel sits
    // in no such form.
    TfrmZNBase *owner = nullptr;
    for (QWidget *w = parentWidget(); w && !owner; w = w->parentWidget())
        owner = qobject_cast<TfrmZNBase *>(w);
    GetMDIForm(*cls, owner, 0, FZNDBObject->Get_LFDNR(), false);
}

void TfraNavigatorPanel::resizeEvent(QResizeEvent *event)
{
    TfraZNBase::resizeEvent(event);
    PlaceRight();
}

// Reacts when the left button is released over a label. The event is still handed to the base
// class, so the click is not swallowed.
bool TfraNavigatorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && qobject_cast<QLabel *>(watched))
        lblLabelClick();
    return TfraZNBase::eventFilter(watched, event);
}
