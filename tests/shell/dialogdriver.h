#pragma once
// Drives a modal dialog of the program like a user: the steps run once a
// dialog of class T is the active modal window. A dialog that does not
// show within two seconds fails the test; one the steps leave open is
// closed with a failure, so that no test hangs.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace dialogdriver {

inline void CloseIfOpen(QPointer<QDialog> dialog, const char *name)
{
    QTimer::singleShot(3000, qApp, [dialog, name] {
        if (dialog && dialog->isVisible()) {
            ADD_FAILURE() << name << " still open";
            dialog->done(0);
        }
    });
}

template <class T>
void Poll(std::function<void(T *)> steps, int attemptsLeft)
{
    QTimer::singleShot(attemptsLeft == 200 ? 0 : 10, qApp, [steps, attemptsLeft] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (attemptsLeft > 0)
                Poll<T>(steps, attemptsLeft - 1);
            else
                ADD_FAILURE() << T::staticMetaObject.className() << " did not show";
            return;
        }
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        QPointer<QDialog> guard(dialog);
        steps(dialog);
        CloseIfOpen(guard, T::staticMetaObject.className());
    });
}

} // namespace dialogdriver

template <class T>
void OnDialog(std::function<void(T *)> steps)
{
    dialogdriver::Poll<T>(std::move(steps), 200);
}

// While it exists, a modal dialog that shows fails the test and is closed
// (for calls that must not ask anything).
class TNoDialogGuard {
public:
    TNoDialogGuard()
    {
        FTimer.setInterval(20);
        QObject::connect(&FTimer, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "unexpected dialog " << dialog->metaObject()->className();
                dialog->done(0);
            }
        });
        FTimer.start();
    }

private:
    QTimer FTimer;
};
