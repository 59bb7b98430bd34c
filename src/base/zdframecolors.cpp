/*
 * Chooses the colour of a drawn dialog frame from the current Windows scheme; the two public
 * functions differ only in the colour pair they hand to SchemeColor.
 */
#include "base/zdframecolors.h"

#include "base/zdxputils.h"

namespace {

TColor SchemeColor(bool useScheme, TColor luna, TColor newer)
{
    const TzdWindowsScheme scheme = GetWindowsScheme();
    // The result can thus be a system colour rather than an RGB value, so it needs ColorToRGB
    // before its channels are read.
    if (!useScheme || scheme == wsNone)
        return clBtnShadow;
    return IsLunaScheme(scheme) ? luna : newer;
}

} // namespace

TColor CL_FOCUSFRAMES(bool useScheme)
{
    return SchemeColor(useScheme, RGB(127, 157, 185), RGB(61, 123, 173));
}

TColor CL_FLATFORMFRAMES(bool useScheme)
{
    return SchemeColor(useScheme, RGB(146, 155, 156), RGB(153, 180, 209));
}
