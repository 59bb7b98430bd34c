#pragma once
// Hint windows: TzdHintWindow, a tooltip window with a gradient background
// (white to the info colour, top to bottom) and Tahoma of 11 pixels;
// TzdThemedHintWindow takes gradient and text colour from the colour scheme
// (flat info colour without a scheme). TzdBalloonHint is the balloon the
// program shows at a control, with an icon, a bold header and a message in
// tagged text; ShowBalloonHint drives the one shared balloon.

#include "base/zdgraphics.h"
#include "controls/zdgradient.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class TzdHintWindow : public QWidget {
    Q_OBJECT
public:
    explicit TzdHintWindow(QWidget *parent = nullptr);

    TzdGradient &Gradient() { return FGradient; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &value);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value);
    // Shows the hint with its top-left corner at the screen point.
    void ActivateHint(const QPoint &at, const QString &text);

protected:
    virtual void InitGradient();
    virtual void PaintGradient(QPainter &painter);
    void paintEvent(QPaintEvent *event) override;

private:
    TzdGradient FGradient;
    QString FCaption;
    TColor FFontColor = clInfoText;
};

class TzdThemedHintWindow : public TzdHintWindow {
    Q_OBJECT
public:
    explicit TzdThemedHintWindow(QWidget *parent = nullptr);

protected:
    void InitGradient() override;
};

enum TzdIconKind { ikCustom, ikNone, ikApplication, ikError, ikInformation, ikQuestion, ikWarning };

// The message-box picture codes: 16 error, 32 question, 48 warning, 64
// information, 80 program icon, 128 custom; anything else none.
TzdIconKind IntToIconKind(int value);

class TzdBalloonHint : public TzdThemedHintWindow {
    Q_OBJECT
public:
    explicit TzdBalloonHint(QWidget *parent = nullptr);

    TzdIconKind Icon() const { return FIcon; }
    QString Header() const { return FHeader; }
    QString Message() const { return FMessage; }
    QWidget *Control() const { return FControl; }
    // Shows the balloon below the control; it closes by itself after
    // visibleTime milliseconds when that is above 0.
    void ActivateHint(QWidget *control, const QString &header, const QString &message, TzdIconKind icon,
                      int visibleTime);
    void CancelHint();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize Measure();

    TzdIconKind FIcon = ikNone;
    QString FHeader;
    QString FMessage;
    QPointer<QWidget> FControl;
    QTimer FCloseTimer;
};

// Shows the shared balloon at the control with the program's title as
// header and the picture code's icon; an earlier balloon is cancelled
// first, a missing control shows nothing.
void ShowBalloonHint(QWidget *control, const QString &text, int iconCode, int visibleTime);
// The shared balloon (none before the first ShowBalloonHint).
TzdBalloonHint *SharedBalloonHint();
