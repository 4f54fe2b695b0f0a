#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

// One drawn key of the keyboard view. This first form carries the key's
// identity and its cell in the 6 x 22 key grid.
class keyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);
    ~keyboardButCustom() override;

    void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setKeyCell(int row, int col);

    int m_keyDec = 0;
    QString m_keyCharacter;
    // Grid row (0 to 5) and grid column (0 to 21).
    int m_row = 0;
    int m_col = 0;

    // The key's light colour, painted while the key shows custom light; the
    // lighting engine writes it and reads it back for custom schemes.
    void setCustomLightColor(const QColor &color);
    QColor customLightColor() const { return m_customLightColor; }
    // The key shows its light colour (the lighting page) instead of its function.
    bool m_isCustomLight = false;

private:
    QColor m_customLightColor { Qt::transparent };
};
