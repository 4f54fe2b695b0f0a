#pragma once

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
    // Marks the key as carrying a function in the current profile.
    void setKeyCustomized(bool customized);
    // Shows or clears the selected look; repaint at once when asked.
    void setKeySelected(bool selected, bool repaint);

    int m_keyDec = 0;
    QString m_keyCharacter;
    // Grid row (0 to 5) and grid column (0 to 21).
    int m_row = 0;
    int m_col = 0;
    bool m_isCustomized = false;
    bool m_isSelected = false;
    // The lighting engine repaints the key's light colour while set.
    bool m_isLightRepaint = false;
};
