#pragma once
// TAnimate: a small looping picture that shows work in progress, as the
// desktop's file-copy animation does. The pictures are drawn here (a sheet
// flying from one folder to the other), so nothing has to ship with the
// program. While not playing it shows its stop frame.

#include <QWidget>

class QTimer;

enum class TCommonAVI { aviNone, aviCopyFile };

class TAnimate : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCopyFileFrames = 32;

    explicit TAnimate(QWidget *parent = nullptr);

    TCommonAVI CommonAVI() const { return FCommonAVI; }
    void SetCommonAVI(TCommonAVI avi);
    int FrameCount() const { return FCommonAVI == TCommonAVI::aviNone ? 0 : kCopyFileFrames; }

    // The frame shown while the animation does not play.
    int StopFrame() const { return FStopFrame; }
    void SetStopFrame(int frame);

    int CurrentFrame() const { return FCurrentFrame; }
    bool Active() const;
    void SetActive(bool active);
    void Play() { SetActive(true); }
    void Stop() { SetActive(false); }

    // Moves to the next frame, from the last back to the first.
    void Step();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int ClampedFrame(int frame) const;

    TCommonAVI FCommonAVI = TCommonAVI::aviNone;
    int FStopFrame = 0;
    int FCurrentFrame = 0;
    QTimer *FTimer = nullptr;
};
