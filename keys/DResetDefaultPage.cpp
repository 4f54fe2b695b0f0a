#include "DResetDefaultPage.h"

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : QWidget(parent)
{ }

DResetDefaultPage::~DResetDefaultPage() = default;

void DResetDefaultPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DResetDefaultPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DResetDefaultPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_keyFilePath = QByteArray(keyFilePath ? keyFilePath : "");
}

void DResetDefaultPage::setApplyMode(int mode) { m_applyMode = mode; }

void DResetDefaultPage::setThemeStyleSheet() { }

void DResetDefaultPage::retranslateUi() { }

void DResetDefaultPage::loadKeyInfo() { }
