#pragma once
// Drives the designer the engine opens modally: the step runs on its window
// once it shows; a window the step leaves open is closed with a failure,
// so a test never hangs on it.

#include "printing/lldesigner.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

inline void WhenDesignerOpens(std::function<void(TLLDesignerWindow &)> step)
{
    QTimer::singleShot(0, qApp, [step = std::move(step)] {
        auto *window = qobject_cast<TLLDesignerWindow *>(QApplication::activeModalWidget());
        if (!window) {
            ADD_FAILURE() << "kein Designer geöffnet";
            return;
        }
        step(*window);
        if (window->isVisible()) {
            ADD_FAILURE() << "der Designer blieb offen";
            window->done(QDialog::Rejected);
        }
    });
}
