#include "DOnboardPage.h"

DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
{ }

DOnboardPage::~DOnboardPage() = default;

void DOnboardPage::changAppTheme() { }
