#pragma once
// Drives the designer the engine opens modally: the step runs on its window
// once it shows (looked for again while events run before it opens); a
// window the step leaves open is closed with a failure, so a test never
// hangs on it.

#include "printing/lldesigner.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

inline void WhenDesignerOpens(std::function<void(TLLDesignerWindow &)> step, int triesLeft = 200)
{
    QTimer::singleShot(triesLeft < 200 ? 10 : 0, qApp, [step = std::move(step), triesLeft]() mutable {
        auto *window = qobject_cast<TLLDesignerWindow *>(QApplication::activeModalWidget());
        if (!window) {
            if (triesLeft > 0)
                WhenDesignerOpens(std::move(step), triesLeft - 1);
            else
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
