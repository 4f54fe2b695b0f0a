#include "DCustomEventWidget.h"

#include "DCustomEventListItem.h"
#include "FlowLayout.h"
#include "ProfileInfo.h"
#include "ui_DCustomEventWidget.h"
#include "xmlInterface.h"

#include <QFileInfo>

#include <cstdlib>
#include <cstring>

DCustomEventWidget::DCustomEventWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventWidget)
{
    ui->setupUi(this);
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    m_flowLayout->setContentsMargins(30, 2, 0, 0);
    setAttribute(Qt::WA_TranslucentBackground);
}

DCustomEventWidget::~DCustomEventWidget() { delete ui; }

void DCustomEventWidget::loadCustomEventList(
    xmlInterface *xml, const char *profilePath, int profileIndex, QMap<int, QString> keyNameMap)
{
    m_keyNameMap = keyNameMap;
    const QFileInfo file(QString::fromLocal8Bit(profilePath));
    if (!xml || !file.isFile())
        return;
    const std::string path(profilePath);
    const QByteArray profileText = QByteArray::number(profileIndex);
    std::list<std::string> codes;
    xml->readKeyCodeList(path, profileText.constData(), codes);
    if (codes.empty()) {
        emit sigCustomEventListIsEmpty();
        return;
    }
    for (const std::string &code : codes) {
        const QByteArray normalised = QByteArray::number(std::atoi(code.c_str()));
        customKeyInfo info {};
        std::strcpy(info.keyCode, "-1");
        xml->readKeyItem(path, profileText.constData(), normalised.constData(), info);
        if (std::atoi(info.keyCode) == -1)
            continue;
        if (std::atoi(info.operateType) == 7) {
            ProfileInfo profile {};
            if (xml->readProfileInfo(path, info.Value, profile))
                m_switchProfileName = QString::fromUtf8(profile.name);
            else
                m_switchProfileName.clear();
        }
        addCustomEventItem(info);
    }
}

void DCustomEventWidget::addCustomEventItem(customKeyInfo info)
{
    auto *row = new DCustomEventListItem(this);
    connect(row, SIGNAL(sigCustomEventItemMouseClicked(int, QString)), this,
        SIGNAL(sigCustomEventItemMouseClicked(int, QString)));
    row->setProfileName(m_switchProfileName);
    row->setKeyInfo(m_keyNameMap, info);
    row->setFixedSize(206, 32);
    m_flowLayout->addWidget(row);
}
