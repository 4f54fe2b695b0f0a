#include "DMultimediaPage.h"

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : QWidget(parent)
{ }

DMultimediaPage::~DMultimediaPage() = default;

void DMultimediaPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DMultimediaPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DMultimediaPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_keyFilePath = QByteArray(keyFilePath ? keyFilePath : "");
}

void DMultimediaPage::setApplyMode(int mode) { m_applyMode = mode; }

void DMultimediaPage::setThemeStyleSheet() { }

void DMultimediaPage::retranslateUi() { }

void DMultimediaPage::loadKeyInfo() { }
