#include "DOnboardPage.h"

DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
{ }

DOnboardPage::~DOnboardPage() = default;

void DOnboardPage::changAppTheme() { }

void DOnboardPage::clearCurrentKey() { m_currentKeyDec = -1; }
