/*
 * Keeps one static settings object, reset in place so references stay valid.
 */
#include "base/formatsettings.h"

TFormatSettings &FormatSettings()
{
    static TFormatSettings settings;
    return settings;
}

void ResetFormatSettings()
{
    FormatSettings() = TFormatSettings();
}
