#include "keyboardButCustom.h"

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
    setWindowOpacity(0.5);
}

keyboardButCustom::~keyboardButCustom() = default;

void keyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void keyboardButCustom::setKeyCell(int row, int col)
{
    m_row = row;
    m_col = col;
}

void keyboardButCustom::setKeyCustomized(bool customized)
{
    m_isCustomized = customized;
    update();
}

void keyboardButCustom::setKeySelected(bool selected, bool repaint)
{
    m_isSelected = selected;
    if (repaint)
        this->repaint();
}
