#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QToolButton>

// One drawn key of the keyboard view: a transparent tool button laid over the
// key on the keyboard picture. On the key page it shows whether the key carries
// a function, the hover and the selection; on the lighting page it shows the
// colour the lighting engine gives it.
class keyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);
    ~keyboardButCustom() override;

    void setKeySize(int width, int height);
    void setKeyPos(int x, int y);
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setKeyCell(int row, int col);
    void setKeySelected(bool selected, bool repaint);
    // Notch of the L-shaped Enter: the lower part is narrower by width, cut at
    // the lower left; the upper, full-width part is height tall.
    void setEnterKeyNotch(int width, int height);
    void setThemeColors(const QColor &clickedColor, const QColor &customColor);
    void setKeyAssignMode(bool on);
    // Marks the key as carrying a function in the current profile; repaints.
    void setKeyCustomized(bool customized);

    int m_keyDec = 0;
    QString m_keyCharacter;
    // Grid row (0 to 5) and grid column (0 to 21).
    int m_row = 0;
    int m_col = 0;
    // Size and position in the keyboard view.
    int m_keyWidth = 0;
    int m_keyHeight = 0;
    int m_posX = 0;
    int m_posY = 0;
    bool m_isSelected = false;
    // Set by the keyboard view on the Enter key of models with an L-shaped Enter.
    bool m_isSpecialEnterKey = false;
    int m_enterKeyShape = 0;
    int m_notchWidth = 0;
    int m_notchHeight = 0;
    // Painted as selected in custom-light mode (picked by a dragged rectangle).
    bool m_isDragMark = false;
    // The key carries a function in the current profile (marked on the key page).
    bool m_hasFunction = false;

    // The key's light colour, painted while the key shows custom light; the
    // lighting engine writes it and reads it back for custom schemes.
    void setCustomLightColor(const QColor &color);
    QColor customLightColor() const { return m_customLightColor; }
    // The key shows its light colour (the lighting page) instead of its function.
    bool m_isCustomLight = false;
    // A new light colour repaints the key at once (set while the lighting panel is shown).
    bool m_isLightRepaint = false;
    // The light colour of the last paint (invalid when it showed the function).
    QColor m_paintedLightColor;
    bool keyAssignMode() const { return m_isAssignMode; }
    bool isHovered() const { return m_isHovered; }
    QColor clickedColor() const { return m_clickedColor; }
    QColor customColor() const { return m_customColor; }
    // Outline of the key in its own coordinates (circle, L shape or rounded rectangle).
    QPainterPath keyShape() const;

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_customLightColor { Qt::transparent };
    QColor m_clickedColor { 255, 49, 53 };
    QColor m_customColor { 255, 49, 53 };
    bool m_isAssignMode = true;
    bool m_isHovered = false;
};
