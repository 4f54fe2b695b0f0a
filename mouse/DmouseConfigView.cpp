#include "DmouseConfigView.h"

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
{ }

DmouseConfigView::~DmouseConfigView() = default;

void DmouseConfigView::changeAppTheme() { }

void DmouseConfigView::retranslate() { }

void DmouseConfigView::setXmlPath(const char *profilePath, xmlInterface *xml)
{
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_xmlInterface = xml;
}
