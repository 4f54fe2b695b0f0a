/*
 * Declares the timer-driven scrolling label widget. Its slots let signals change text, speed and
 * look while it runs, and its getters expose the current position, direction, label and timer.
 */
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QTimer;

// One-line label whose text moves by itself on a timer: back and forth so a
// long text can be read whole, or scrolling in either direction.
class TextMoveWidget : public QWidget
{
    Q_OBJECT
public:
    // Q_ENUM registers the names with the meta-object system, so a style can be turned into its
    // name and back.
    enum MoveStyle : int {
        MoveBackAndForth = 0,
        MoveLeftToRight = 1,
        MoveRightToLeft = 2,
    };
    Q_ENUM(MoveStyle)

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

    QString text() const { return m_text; }
    int textX() const { return m_x; }
    int textY() const { return m_y; }
    bool isForward() const { return m_forward; }
    int step() const { return m_step; }
    int interval() const { return m_interval; }
    MoveStyle moveStyle() const { return m_moveStyle; }
    QLabel *label() const { return m_label; }
    QTimer *timer() const { return m_timer; }

public slots:
    void updatePos();
    void setText(QString text);
    void setTextFont(QString textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool mouseHoverStop);
    void setForeground(QColor foreground);
    void setBackground(QColor background);
    void setMoveStyle(TextMoveWidget::MoveStyle moveStyle);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Default text, which the constructor puts on the label until setText replaces it.
    QString m_text = QStringLiteral("0123456789");
    int m_step = 2;
    // Milliseconds between moves; with a step of 2, the text travels 100 pixels a second.
    int m_interval = 20;
    bool m_mouseHoverStop = false;
    QColor m_foreground { 200, 80, 0, 255 };
    // Alpha 0 makes the default background fully transparent.
    QColor m_background { 30, 30, 30, 0 };
    MoveStyle m_moveStyle = MoveBackAndForth;
    bool m_hovered = false;
    bool m_forward = true;
    int m_x = 0;
    int m_y = 0;
    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
};
