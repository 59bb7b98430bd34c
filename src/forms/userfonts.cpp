#include "forms/userfonts.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "forms/btmod.h"
#include "forms/znbasefrm.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

TUserFont ReadUserFont(const QString &prefix)
{
    TSetup &setup = UserSetup();
    TUserFont font;
    font.Name = setup.ReadString(prefix + QStringLiteral("Name"));
    font.Size = setup.ReadInteger(prefix + QStringLiteral("Size"));
    font.Bold = setup.ReadBool(prefix + QStringLiteral("Bold"));
    font.Italic = setup.ReadBool(prefix + QStringLiteral("Italic"));
    font.Underline = setup.ReadBool(prefix + QStringLiteral("Underline"));
    font.Strikeout = setup.ReadBool(prefix + QStringLiteral("Strikeout"));
    font.Color = TColor(setup.ReadInteger(prefix + QStringLiteral("Color")));
    return font;
}

void SaveUserFont(const QString &prefix, const QFont &font, TColor color)
{
    TSetup &setup = UserSetup();
    setup.WriteString(prefix + QStringLiteral("Name"), font.family());
    setup.WriteInteger(prefix + QStringLiteral("Size"), font.pointSize());
    setup.WriteBool(prefix + QStringLiteral("Bold"), font.bold());
    setup.WriteBool(prefix + QStringLiteral("Italic"), font.italic());
    setup.WriteBool(prefix + QStringLiteral("Underline"), font.underline());
    setup.WriteBool(prefix + QStringLiteral("Strikeout"), font.strikeOut());
    setup.WriteInteger(prefix + QStringLiteral("Color"), int(color));
}

bool IsDesignedDefaultFont(const QFont &font)
{
    const bool familySet = font.resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved);
    return !familySet || font.family().compare(QLatin1String(DesignedFontName), Qt::CaseInsensitive) == 0;
}

QFont ApplyUserFont(const QFont &font, const TUserFont &user)
{
    if (user.Name.isEmpty() || !IsDesignedDefaultFont(font))
        return font;
    QFont result = font;
    result.setFamilies({user.Name});
    const int designed = font.resolveMask() & QFont::SizeResolved ? font.pointSize() : DesignedFontSize;
    result.setPointSize(std::max(designed, user.Size));
    // Styles are only added: a designed bold or italic stays.
    if (user.Bold)
        result.setBold(true);
    if (user.Italic)
        result.setItalic(true);
    if (user.Underline)
        result.setUnderline(true);
    if (user.Strikeout)
        result.setStrikeOut(true);
    return result;
}

// A font chosen on another computer (or removed since) would make Qt pick
// some other family silently; the user is told which one is missing and
// the windows keep the fonts they were designed with.
TUserFont InstalledUserFont(const QString &prefix)
{
    TUserFont font = ReadUserFont(prefix);
    if (font.Name.isEmpty())
        return font;
    const QStringList families = QFontDatabase::families();
    if (families.contains(font.Name, Qt::CaseInsensitive))
        return font;
    MsgBox(Format(QStringLiteral("Die Schrift \"%s\" aus den Einstellungen ist auf diesem Rechner nicht installiert. "
                                 "Die Fenster zeigen ihre vorgesehene Schrift."),
                  {font.Name}),
           MB_OK | MB_ICONWARNING);
    TUserFont designed;
    designed.Color = font.Color;
    return designed;
}

} // namespace

TUserFontSettings &UserFontSettings()
{
    static TUserFontSettings settings;
    return settings;
}

void InitFonts()
{
    UserFontSettings().Label = InstalledUserFont(QStringLiteral("LabelFont"));
    UserFontSettings().Edit = InstalledUserFont(QStringLiteral("EditFont"));
}

void ClearFonts()
{
    UserFontSettings() = TUserFontSettings();
}

QFont SetupLabelFont(const QFont &font)
{
    return ApplyUserFont(font, UserFontSettings().Label);
}

QFont SetupEditFont(const QFont &font)
{
    return ApplyUserFont(font, UserFontSettings().Edit);
}

bool IsEditFontControl(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QAbstractSpinBox *>(control)
        || qobject_cast<const QPlainTextEdit *>(control) || qobject_cast<const QTextEdit *>(control)
        || qobject_cast<const QComboBox *>(control) || qobject_cast<const QAbstractItemView *>(control);
}

QFont DesignedFont(const QWidget *control)
{
    // The font a widget shows is its own when it was set, else that of the
    // nearest parent that set one, else the designed default.
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_SetFont))
            return w->font();
        if (w->isWindow())
            break;
    }
    QFont designed = control->font();
    designed.setResolveMask(0);
    return designed;
}

void SetupFonts(QWidget *control)
{
    if (!control)
        return;
    TestElement(control);
    // Children first: they still see the font their parent was designed
    // with, which they would otherwise inherit.
    for (QObject *child : control->children())
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
            SetupFonts(widget);
    const QFont designed = DesignedFont(control);
    QFont own = IsEditFontControl(control) ? SetupEditFont(designed) : SetupLabelFont(designed);
    // Every property its own: Qt would otherwise pass the parent's later
    // font change (a bold added) on to the properties not set here.
    own.setResolveMask(QFont::AllPropertiesResolved);
    control->setFont(own);
}

void SaveLabelFont(const QFont &font, TColor color)
{
    SaveUserFont(QStringLiteral("LabelFont"), font, color);
}

void SaveEditFont(const QFont &font, TColor color)
{
    SaveUserFont(QStringLiteral("EditFont"), font, color);
}

int SetupEditFontSize()
{
    return UserFontSettings().Edit.Size;
}

TColor GetLabelFontColor()
{
    return UserFontSettings().Label.Color;
}

TFormFontsHook InstallUserFonts()
{
    return SetFormFontsHook([](QWidget &form) { SetupFonts(&form); });
}
