#pragma once
// The local zone of the process for one test.

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

// Changes TZ and makes the C library read it again, then undoes both at the end of the scope. A
// variable that was unset is removed again, since an empty TZ is not the same as none.
class TLocalZone {
public:
    explicit TLocalZone(const char *zone) : FOld(qgetenv("TZ")), FHadOld(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TLocalZone()
    {
        if (FHadOld)
            qputenv("TZ", FOld);
        else
            qunsetenv("TZ");
        tzset();
    }
    TLocalZone(const TLocalZone &) = delete;
    TLocalZone &operator=(const TLocalZone &) = delete;

private:
    QByteArray FOld;
    bool FHadOld;
};
