/*
 * Maps a priority number or a direction code to an icon, asking the application's current style at
 * each call, so the QApplication must already exist.
 */
#include "addresses/kontaktbilder.h"

#include <QApplication>
#include <QStyle>

namespace {

QIcon StandardBild(QStyle::StandardPixmap bild)
{
    return QApplication::style()->standardIcon(bild);
}

} // namespace

QIcon PrioritaetBild(int prioritaet)
{
    switch (prioritaet) {
    case 1:
        return StandardBild(QStyle::SP_ArrowUp);
    case 2:
        return StandardBild(QStyle::SP_ArrowRight);
    case 3:
        return StandardBild(QStyle::SP_ArrowDown);
    default:
        return {};
    }
}

QIcon EingangAusgangBild(const QString &richtung)
{
    // Blanks and letter case are removed from the comparison: " e" gets the same picture as "E".
    const QString code = richtung.trimmed().toUpper();
    if (code == QLatin1String("E"))
        return StandardBild(QStyle::SP_ArrowForward);
    if (code == QLatin1String("A"))
        return StandardBild(QStyle::SP_ArrowBack);
    if (code == QLatin1String("I"))
        return StandardBild(QStyle::SP_DirHomeIcon);
    return {};
}
