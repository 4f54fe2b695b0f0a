#pragma once

#include <QColor>
#include <QDialog>
#include <QPainterPath>

// Frameless, slightly transparent speech bubble with a drop shadow and an
// optional arrow on its top (direction 0) or bottom (direction 1) edge. It
// hosts one content widget.
//
// A bubble is a tool-tip window and never grabs the pointer or the keyboard.
// How it goes away depends on what opened it:
// - a bubble opened by a click (a menu, a panel) hides on a mouse press
//   outside it, when it loses activation, or when the application does;
// - a bubble opened by hovering is transparent for input, so it never takes
//   the pointer from the control under it; its host hides it when the
//   pointer leaves that control.
// Hosts show a bubble without activating it: on X11 an activated tool-tip
// window takes the keyboard from the main window and is deactivated (and so
// hidden) again at random.
class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    enum class Opening { ByClick, ByHover };

    explicit ArrowWidget(int direction = 0, QWidget *parent = nullptr, Opening opening = Opening::ByClick);

    void setFixedSize(int w, int h);
    void setStartPos(int x);
    void setCenterWidget(QWidget *content);

    int startPos() const { return m_startPos; }
    int direction() const { return m_direction; }
    QColor backgroundColor() const { return m_bgColor; }
    // Outline of the bubble (body and arrow) for the current size.
    QPainterPath bubblePath() const;
    // The rounded body alone and the content margins for the direction.
    QRect bodyRect() const;
    QMargins contentMargins() const;

    Opening opening() const { return m_opening; }
    // Window flags of a bubble opened that way.
    static Qt::WindowFlags bubbleWindowFlags(Opening opening);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Watches the application's mouse presses while a click-opened bubble is shown.
    void watchOutsidePresses(bool on);
    bool isOutside(QObject *watched) const;

    Opening m_opening = Opening::ByClick;
    bool m_watchingPresses = false;
    int m_startPos = 50;
    int m_direction = 0;
    QColor m_bgColor;
};
