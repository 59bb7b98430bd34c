#pragma once
// TzdApplication: the program's QApplication. An error that escapes an event
// handler (a key, a click, a timer, a close, a slot) is reported through the
// application's exception handler (base/zdappexception.h) and the program
// goes on with the event unhandled: left alone, the error would unwind
// through the toolkit's event loop, which cannot carry it, and the program
// would end with whatever the user had open. EAbort ends its action silently.
//
//   TzdApplication app(argc, argv);

#include <QApplication>

class TzdApplication : public QApplication {
public:
    TzdApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
