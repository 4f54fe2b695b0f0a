#include "DKeyWithTextPage.h"

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : QWidget(parent)
{ }

DKeyWithTextPage::~DKeyWithTextPage() = default;

void DKeyWithTextPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DKeyWithTextPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyWithTextPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_keyFilePath = QByteArray(keyFilePath ? keyFilePath : "");
}

void DKeyWithTextPage::setApplyMode(int mode) { m_applyMode = mode; }

void DKeyWithTextPage::setThemeStyleSheet() { }

void DKeyWithTextPage::retranslateUi() { }

void DKeyWithTextPage::loadKeyInfo() { }
