#include "posting/sperrversuch.h"

#include "base/zndb.h"
#include "posting/postingerrors.h"

#include <QRandomGenerator>
#include <QThread>

bool IstSperre(const std::exception &e)
{
    return dynamic_cast<const ELagerSperre *>(&e) || IsLockException(e);
}

void SperrVersuche(const std::function<void()> &versuch)
{
    for (int nummer = 1;; ++nummer) {
        try {
            versuch();
            return;
        } catch (const std::exception &e) {
            if (!IstSperre(e) || nummer >= BelegBuchenVersuche)
                throw;
        }
        // The other user's work is short: a pause that grows, and differs
        // between two waiting users, lets it finish.
        QThread::msleep(unsigned(20 * nummer + QRandomGenerator::global()->bounded(30)));
    }
}
