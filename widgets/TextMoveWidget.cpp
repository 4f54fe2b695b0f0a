/*
 * Moves a child label across the widget on a timer. Each timeout calls updatePos, which shifts x
 * by the step as the move style directs and places the label on the row computed in resizeEvent.
 * setText resets the start point for the style, hovering pauses the motion when hover-stop is on,
 * and the colour setters tint the label text and the widget background.
 */
#include "TextMoveWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_label->setText(m_text);
    setForeground(m_foreground);
    setBackground(m_background);

    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, SIGNAL(timeout()), this, SLOT(updatePos()));
    m_timer->start();
}

TextMoveWidget::~TextMoveWidget()
{
    if (m_timer->isActive())
        m_timer->stop();
}

void TextMoveWidget::updatePos()
{
    if (m_mouseHoverStop && m_hovered)
        return;
    // Width is measured with the widget's font, not with the font the label's style sheet sets.
    const int textWidth = QFontMetrics(font()).horizontalAdvance(m_text);
    const int w = width();

    switch (m_moveStyle) {
    case MoveBackAndForth:
        // When the text fits, it bounces between x 0 and the right edge. When it is wider, x
        // swings between 10 and w - textWidth - 10, so both ends come into view. For example, with
        // w 100 and a text 150 wide, it turns back at x 10 and at x -60.
        if (w - textWidth >= 0) {
            if (textWidth + m_x > w)
                m_forward = false;
            else if (m_x <= 0)
                m_forward = true;
        } else {
            if (m_x >= 10)
                m_forward = false;
            else if (m_x <= w - textWidth - 10)
                m_forward = true;
        }
        m_x += m_forward ? m_step : -m_step;
        break;
    case MoveLeftToRight:
        // Once the text has passed the right edge, it restarts fully hidden left of the widget.
        if (m_x > w)
            m_x = -textWidth;
        m_x += m_step;
        break;
    case MoveRightToLeft:
        // Once the text is past the left edge by its whole width, it restarts at the right edge.
        if (m_x < -textWidth)
            m_x = w;
        m_x -= m_step;
        break;
    default:
        return;
    }
    m_label->move(m_x, m_y);
}

void TextMoveWidget::setText(QString text)
{
    m_text = text;
    m_label->setText(text);
    // Give the label the size of its new text so a longer text is not clipped.
    m_label->adjustSize();
    // Each style restarts from its entry point: at 0, just out of sight on the left, or at the
    // right edge.
    switch (m_moveStyle) {
    case MoveBackAndForth:
        m_x = 0;
        break;
    case MoveLeftToRight:
        m_x = -m_label->width();
        break;
    case MoveRightToLeft:
        m_x = width();
        break;
    default:
        break;
    }
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize)
{
    QFont f(textFont, textFontSize);
    f.setWeight(QFont::Normal);
    setFont(f);
    // The label's style sheet sets its font at weight 75, while the widget font, used for
    // measuring, stays at Normal weight.
    m_label->setStyleSheet(QStringLiteral("font: 75 %2pt \"%1\"").arg(textFont).arg(textFontSize));
}

void TextMoveWidget::setStep(int step) { m_step = step; }

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    m_timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop) { m_mouseHoverStop = mouseHoverStop; }

void TextMoveWidget::setForeground(QColor foreground)
{
    m_foreground = foreground;
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::All, QPalette::WindowText, foreground);
    m_label->setPalette(pal);
}

void TextMoveWidget::setBackground(QColor background)
{
    m_background = background;
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, background);
    setPalette(pal);
}

void TextMoveWidget::setMoveStyle(TextMoveWidget::MoveStyle moveStyle) { m_moveStyle = moveStyle; }

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    // Centres the text row using the widget font's line height; for example, height 30 with a line
    // height of 16 gives y 7.
    m_y = (height() - QFontMetrics(font()).height()) / 2;
    QWidget::resizeEvent(event);
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    m_hovered = true;
    if (m_mouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(true);
        m_label->setFont(f);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_mouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(false);
        m_label->setFont(f);
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}
