#include "DMainWidget.h"

#include "DDataManager.h"

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
{
    DDataManager::instance();
    setObjectName(QStringLiteral("DMainWidget"));
    setWindowTitle(QStringLiteral("Tavrin"));
    resize(1280, 800);
}

void DMainWidget::updateResizeRegion(int globalX, int globalY)
{
    Q_UNUSED(globalX)
    Q_UNUSED(globalY)
}
