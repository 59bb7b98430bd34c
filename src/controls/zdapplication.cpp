/*
 * Runs event delivery inside one catch-all that passes the exception in flight to
 * ApplicationHandleException and answers false for the event.
 */
#include "controls/zdapplication.h"

#include "base/zdappexception.h"

TzdApplication::TzdApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool TzdApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ApplicationHandleException(std::current_exception());
        return false;
    }
}
