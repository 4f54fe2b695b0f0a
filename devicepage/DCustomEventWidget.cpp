#include "DCustomEventWidget.h"

#include "DCustomEventListItem.h"
#include "FlowLayout.h"
#include "ProfileInfo.h"
#include "ui_DCustomEventWidget.h"
#include "xmlInterface.h"

#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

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
    // One read of the profile's key items; each row shows the first item
    // whose code is the row's code in its plain decimal form.
    std::vector<std::pair<std::string, customKeyInfo>> items;
    xml->readKeyItems(path, profileText.constData(), items);
    if (items.empty()) {
        emit sigCustomEventListIsEmpty();
        return;
    }
    std::map<std::string, const customKeyInfo *> firstByCode;
    for (const auto &item : items)
        firstByCode.emplace(item.first, &item.second);
    for (const auto &item : items) {
        const auto found = firstByCode.find(std::to_string(std::atoi(item.first.c_str())));
        if (found == firstByCode.end())
            continue;
        const customKeyInfo info = *found->second;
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
