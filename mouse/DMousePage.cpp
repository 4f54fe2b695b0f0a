#include "DMousePage.h"

DMousePage::DMousePage(const QString &modelName, QWidget *parent)
    : QWidget(parent)
    , m_modelName(modelName)
{ }

DMousePage::~DMousePage() = default;

void DMousePage::loadMouseInfo(const QString &modelName)
{
    m_modelName = modelName;
    emit sigMouseInfoAlreadyLoad();
}

void DMousePage::updateButtonCaption(int buttonCode, customKeyInfo info)
{
    m_captions.insert(buttonCode, QString::fromUtf8(info.keyChar));
}

void DMousePage::setButtonCaption(int buttonCode, const QString &text) { m_captions.insert(buttonCode, text); }

void DMousePage::restoreButtonCaption(int buttonCode) { m_captions.remove(buttonCode); }

void DMousePage::resetButtonCaptions() { m_captions.clear(); }

void DMousePage::changeAppTheme() { }
