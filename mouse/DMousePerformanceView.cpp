#include "DMousePerformanceView.h"

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
{ }

DMousePerformanceView::~DMousePerformanceView() = default;

void DMousePerformanceView::changeAppTheme() { }

void DMousePerformanceView::retranslate() { }
