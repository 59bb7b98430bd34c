/*
 * Reads the user's PaintStyle text from the registry, and yields no value when it is absent or
 * cannot be read.
 */
#include "base/zdpaintstylesetting.h"

#include "base/zdregistry.h"

std::optional<QString> ReadPaintStyleSetting()
{
    try {
        TzdRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        if (!registry.OpenKey(QStringLiteral("Software\\Wendamar\\Components"), true))
            return std::nullopt;
        // The first call stores "WinXP" but still returns no value; later calls return the stored
        // text.
        if (!registry.ValueExists(QStringLiteral("PaintStyle"))) {
            registry.WriteString(QStringLiteral("PaintStyle"), QStringLiteral("WinXP"));
            return std::nullopt;
        }
        return registry.ReadString(QStringLiteral("PaintStyle"));
    } catch (...) {
        // A registry that cannot be read leaves each control its default look.
        return std::nullopt;
    }
}
