#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

// One drawn key of the keyboard view: a tool button laid over the key on the
// keyboard picture that paints itself completely (no text, no icon). On the
// key page it shows the hover, the selection and whether the key carries a
// function; on the lighting page the colour the lighting engine gives it; in
// per-key custom-light editing the key's scheme colour with a mark.
class keyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);
    ~keyboardButCustom() override;

    // Key size in pixels; also fixes the widget's size.
    void setKeySize(int width, int height);
    // Reference point of the keyboard view's drag selection.
    void setKeyPos(int x, int y);
    // Step of the L-shaped Enter: the upper part spans the whole width down to
    // y; the lower part spans x to the right edge. Call after setKeySize.
    void setEnterNotch(int x, int y);
    void setKeyInfo(int dec, const QString &text);
    // Slot of the key in the keyboard view's grid (6 rows by 22 columns).
    void setRowColumn(int row, int column);
    // Marks the key as carrying a function in the current profile; repaints.
    void setKeyCustomized(bool customized);
    void setKeySelected(bool selected, bool repaint);
    // Key assignment (true) or lighting panel (false); the caller repaints.
    void setKeyAssignMode(bool on);
    // Colours of the current theme: the selected key's and the mark's (hover,
    // assigned function, custom-light mark).
    void setThemeColors(const QColor &clickedColor, const QColor &markColor);
    void setHoverFillColor(const QColor &color);
    void setHoverBorderColor(const QColor &color);
    void setSelectedFillColor(const QColor &color);
    void setSelectedBorderColor(const QColor &color);
    void setCustomizedFillColor(const QColor &color);
    void setCustomizedBorderColor(const QColor &color);
    // The key's light colour; repaints at once only while m_isLightRepaint is set.
    void setCustomLightColor(const QColor &color);
    // The key's colour in the custom-light scheme shown (what the scheme
    // holds or the user painted); also shown until the preview paints over
    // it. The preview's frames never change it.
    void setSchemeColor(const QColor &color);

    bool m_isHover = false;
    int m_keyWidth = 34;
    int m_keyHeight = 38;
    bool m_isCustomized = false;
    bool m_isSelected = false;
    int m_keyPosX = 0;
    int m_keyPosY = 0;
    int m_row = 0;
    int m_column = 0;
    // HID usage; 8889 is the round special key.
    int m_keyDec = 0;
    QString m_keyText;
    // Shape of a special Enter; 1 is the L shape.
    int m_enterShape = 0;
    bool m_isSpecialEnter = false;
    int m_enterNotchX = 0;
    int m_enterNotchY = 0;
    int m_enterLowerWidth = 0;
    QColor m_fillColor { 0, 0, 0, 0 };
    QColor m_borderColor { 0, 0, 0, 0 };
    bool m_isKeyAssignMode = true;
    // Per-key custom-light editing; wins over both other modes.
    bool m_isCustomLightMode = false;
    // Set while the keyboard's lighting panel is shown.
    bool m_isLightRepaint = false;
    QColor m_hoverFillColor { 255, 49, 53, 50 };
    QColor m_hoverBorderColor { 255, 49, 53 };
    QColor m_selectedFillColor { 255, 128, 0, 50 };
    QColor m_selectedBorderColor { 255, 128, 0 };
    QColor m_customizedFillColor { 255, 49, 53, 50 };
    QColor m_customizedBorderColor { 255, 49, 53 };
    QColor m_customLightColor { 0, 0, 0, 0 };
    QColor m_schemeColor { 0, 0, 0, 0 };
    // The light colour of the last paint (invalid when it showed the function).
    QColor m_paintedLightColor;
    QColor m_markColor { 255, 49, 53 };
    bool m_isDragSelected = false;

    // The names the keyboard view, the device page, the lighting engine and
    // the on-board view know the same state by.
    QString &m_keyCharacter = m_keyText;
    int &m_col = m_column;
    int &m_posX = m_keyPosX;
    int &m_posY = m_keyPosY;
    bool &m_isSpecialEnterKey = m_isSpecialEnter;
    int &m_enterKeyShape = m_enterShape;
    int &m_notchWidth = m_enterNotchX;
    int &m_notchHeight = m_enterNotchY;
    bool &m_isDragMark = m_isDragSelected;
    bool &m_hasFunction = m_isCustomized;
    bool &m_isCustomLight = m_isCustomLightMode;
    void setKeyCell(int row, int column) { setRowColumn(row, column); }
    void setEnterKeyNotch(int x, int y) { setEnterNotch(x, y); }
    QColor customLightColor() const { return m_customLightColor; }
    QColor schemeColor() const { return m_schemeColor; }
    bool keyAssignMode() const { return m_isKeyAssignMode; }
    bool isHovered() const { return m_isHover; }

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawShape(QPainter &p, const QColor &fill, const QColor &border);
    void drawPlainShape(QPainter &p, const QColor &fill, const QColor &border);
    void drawEnterShape(QPainter &p, const QColor &fill, const QColor &border);
    // Lets pointer events in the L-shaped Enter's cut-away corner reach the widget below.
    void setEnterMask();
};
