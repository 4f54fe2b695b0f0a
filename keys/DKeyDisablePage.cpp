#include "DKeyDisablePage.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : QWidget(parent)
{ }

DKeyDisablePage::~DKeyDisablePage() = default;

void DKeyDisablePage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DKeyDisablePage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyDisablePage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_keyFilePath = QByteArray(keyFilePath ? keyFilePath : "");
}

void DKeyDisablePage::setApplyMode(int mode) { m_applyMode = mode; }

void DKeyDisablePage::setThemeStyleSheet() { }

void DKeyDisablePage::retranslateUi() { }

void DKeyDisablePage::loadKeyInfo() { }
