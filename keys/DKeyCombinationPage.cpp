#include "DKeyCombinationPage.h"

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : QWidget(parent)
{ }

DKeyCombinationPage::~DKeyCombinationPage() = default;

void DKeyCombinationPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DKeyCombinationPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyCombinationPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_keyFilePath = QByteArray(keyFilePath ? keyFilePath : "");
}

void DKeyCombinationPage::setApplyMode(int mode) { m_applyMode = mode; }

void DKeyCombinationPage::setThemeStyleSheet() { }

void DKeyCombinationPage::retranslateUi() { }

void DKeyCombinationPage::loadKeyInfo() { }

void DKeyCombinationPage::takeSoftKey(int keyDec) { Q_UNUSED(keyDec) }
