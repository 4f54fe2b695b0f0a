#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class PressWatch;

// The colour wheel of the light editors: a hue disc (white in the middle,
// pure hues at the rim) inside a value ring with a knob. A press on the disc
// picks the colour the window draws under the pointer; a press or drag on the
// ring turns the knob, whose position 0 to 100 the owner turns into a darker
// shade of the colour last picked. The position is reported as the user
// turns the knob, and as 0 when it is reset; a paint reports nothing.
class SVColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit SVColorArea(QWidget *parent = nullptr);

    void setThemeColor(const QColor &color);
    void resetRotate();
    // Ends a press held while the owner lets go of what the wheel edits: the
    // moves and the release of that press report nothing, the next press is
    // heard again.
    void dropPress();
    // A press is held only while a button is down: one whose release went
    // elsewhere (a popup opened during the drag took it) ends as soon as the
    // application sees no button down, and is then reported as on a release.
    // An owner about to act on "still pressed" asks here first: a press the
    // input says is over ends without a word, as the owner's own save
    // follows, and true is returned.
    bool takeMissedRelease();

    // Ring position of a point in widget coordinates, 0 to 100.
    double ringValueAt(const QPoint &p) const;

    int m_wheelSize = 120;
    QPixmap m_wheelPixmap;
    QColor m_themeColor { 255, 49, 53 };
    QColor m_knobLightColor { 250, 250, 250 };
    double m_valueRotate = 0.0;
    bool m_pressInWheel = false;
    bool m_pressHeld = false;
    bool m_pressDropped = false;
    PressWatch *m_pressWatch = nullptr;

signals:
    void svChangedSignal(int h, int s, int v);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    void sigMoveingStatus(int valueRotate, int degRotate);
    void sigMouseIsPress(bool);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // The colour the wheel's window draws at a point of the wheel (what lies
    // under the soft edge of the rim included), read from the window's own
    // rendering, never from the screen: the screen of the X server a Wayland
    // desktop gives the program cannot be read back. False when nothing could
    // be drawn there.
    virtual bool drawnPixel(const QPoint &localPos, QColor &color) const;

private:
    void endMissedPress();
    void buildWheelPixmap();
    void reportRotate();
    void pickColorAt(const QPoint &globalPos);
};
