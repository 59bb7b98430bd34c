#include "base/localtimezone.h"

#include <QtGlobal>
#include <ctime>

void PinLocalTimeZone()
{
    if (!qEnvironmentVariableIsSet("TZ")) {
        // The file the library reads while TZ is unset.
        qputenv("TZ", ":/etc/localtime");
        tzset();
    }
}
