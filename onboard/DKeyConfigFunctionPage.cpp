#include "DKeyConfigFunctionPage.h"

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : QWidget(parent)
{ }

DKeyConfigFunctionPage::~DKeyConfigFunctionPage() = default;

void DKeyConfigFunctionPage::setOperateType(int operateType) { m_operateType = operateType; }

void DKeyConfigFunctionPage::setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DKeyConfigFunctionPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyConfigFunctionPage::setFilePath(const char *macroFilePath, const char *layerFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_layerFilePath = QByteArray(layerFilePath ? layerFilePath : "");
}

void DKeyConfigFunctionPage::resetSelection() { }

void DKeyConfigFunctionPage::setApplyMode(int mode) { m_applyMode = mode; }

void DKeyConfigFunctionPage::changAppTheme() { }

void DKeyConfigFunctionPage::updataAllUI() { }
