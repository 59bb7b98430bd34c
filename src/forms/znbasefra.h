#pragma once
// TfraZNBase: the base of the frames placed on windows (the grid frame among
// them). It carries an observable on which the list windows register to learn
// of changes in the frame.
//
// As with the windows, the hooks cannot run from the constructor: GetFrame
// constructs the frame and then runs StartCreate. StartDestroy runs once,
// before the frame is deleted: in the destruction step of the window it sits
// on, on a deferred delete, or through DestroyStep. A frame's LoadSetupData is
// called by its window, never by the frame itself.

#include "db/observer.h"

#include <QFrame>

class TfraZNBase : public QFrame {
    Q_OBJECT
public:
    explicit TfraZNBase(QWidget *parent = nullptr);
    ~TfraZNBase() override;

    TObservable &Observable() { return FObservable; }

    virtual void LoadSetupData() {}
    // Takes the frame off its window, so that it outlives it (the window-state
    // pool keeps it for the next window of the class); the caller owns it then.
    virtual void Release();

    void CreateStep();
    void DestroyStep();

    // A frame of the class on parent, its StartCreate run.
    template <class T>
    static T *GetFrame(QWidget *parent)
    {
        auto *frame = new T(parent);
        frame->CreateStep();
        return frame;
    }

protected:
    virtual void StartCreate() {}
    virtual void StartDestroy() {}

    bool event(QEvent *event) override;

private:
    TObservable FObservable{this};
    bool FDestroyed = false;
};
