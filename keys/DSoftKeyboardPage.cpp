#include "DSoftKeyboardPage.h"

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
{ }

DSoftKeyboardPage::~DSoftKeyboardPage() = default;

void DSoftKeyboardPage::loadKeyboardInfo(const QString &modelName)
{
    m_modelName = modelName;
    m_hidKeyNameMap.clear();
    m_hidKeyNameMap.insert(-10, QStringLiteral("Fn"));
    m_hidKeyNameMap.insert(-20, QStringLiteral("FN1"));
    emit sigSoftKeyboardAlreadyLoad();
}

void DSoftKeyboardPage::setSelectMode(int mode) { m_selectMode = mode; }

void DSoftKeyboardPage::setThemeStyleSheet() { }
