/*
 * Shows one profile's assigned keys as fixed-size rows in a flow layout, reusing row widgets from
 * one load to the next. loadCustomEventList reads the profile's key items once through
 * xmlInterface and fills rows in order through addCustomEventItem. Rows left over from a longer
 * earlier list are then deleted. An empty read emits sigCustomEventListIsEmpty, and row clicks are
 * forwarded as this widget's signal. All rows take their look from one style sheet set on this
 * widget.
 */
#include "DCustomEventWidget.h"

#include "DCustomEventListItem.h"
#include "DDataManager.h"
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
    changAppTheme();
}

DCustomEventWidget::~DCustomEventWidget() { delete ui; }

void DCustomEventWidget::loadCustomEventList(
    xmlInterface *xml, const char *profilePath, int profileIndex, QMap<int, QString> keyNameMap)
{
    m_keyNameMap = keyNameMap;
    // Counting restarts at zero so rows are refilled from the first one.
    m_shownRows = 0;
    const QFileInfo file(QString::fromLocal8Bit(profilePath));
    // A missing file or null interface deletes every row but emits no empty signal, so the page
    // stays on its list page.
    if (!xml || !file.isFile()) {
        clearRows();
        return;
    }
    const std::string path(profilePath);
    // Items are appended after those already in the list.
    const QByteArray profileText = QByteArray::number(profileIndex);
    // One read of the profile's key items; each row shows the first item
    // whose code is the row's code in its plain decimal form.
    std::vector<std::pair<std::string, customKeyInfo>> items;
    xml->readKeyItems(path, profileText.constData(), items);
    if (items.empty()) {
        clearRows();
        emit sigCustomEventListIsEmpty();
        return;
    }
    std::map<std::string, const customKeyInfo *> firstByCode;
    // emplace keeps the first item for each code text; later duplicates do not replace it.
    for (const auto &item : items)
        firstByCode.emplace(item.first, &item.second);
    for (const auto &item : items) {
        // Each code is normalised through atoi and to_string, so "065" becomes "65"; a row appears
        // only if some item's code is written exactly "65", and it shows that item. Duplicate
        // codes each add a row showing the same first item.
        const auto found = firstByCode.find(std::to_string(std::atoi(item.first.c_str())));
        if (found == firstByCode.end())
            continue;
        const customKeyInfo info = *found->second;
        // Items whose keyCode parses to -1 are left out.
        if (std::atoi(info.keyCode) == -1)
            continue;
        // For a profile switch, Value is the key of the target profile; its name is kept in
        // m_switchProfileName for the row, and a failed read clears it. Other rows receive the
        // name too, but only kind 7 shows it.
        if (std::atoi(info.operateType) == 7) {
            ProfileInfo profile {};
            if (xml->readProfileInfo(path, info.Value, profile))
                m_switchProfileName = QString::fromUtf8(profile.name);
            else
                m_switchProfileName.clear();
        }
        addCustomEventItem(info);
    }
    // Rows beyond the count filled in this load are deleted.
    dropRowsFrom(m_shownRows);
}

// Fills the next row, made only when no row of an earlier list is left.
void DCustomEventWidget::addCustomEventItem(customKeyInfo info)
{
    // m_rows grows only when every existing row is already in use.
    if (m_shownRows == m_rows.size()) {
        auto *row = new DCustomEventListItem(this);
        connect(row, SIGNAL(sigCustomEventItemMouseClicked(int, QString)), this,
            SIGNAL(sigCustomEventItemMouseClicked(int, QString)));
        row->setFixedSize(206, 32);
        m_flowLayout->addWidget(row);
        m_rows.append(row);
    }
    DCustomEventListItem *row = m_rows.at(m_shownRows++);
    row->setProfileName(m_switchProfileName);
    row->setKeyInfo(m_keyNameMap, info);
}

void DCustomEventWidget::clearRows()
{
    m_shownRows = 0;
    dropRowsFrom(0);
}

// Rows beyond the current list go; the layout forgets a row when it is deleted.
void DCustomEventWidget::dropRowsFrom(int count)
{
    while (m_rows.size() > count)
        delete m_rows.takeLast();
}

void DCustomEventWidget::changAppTheme()
{
    const QString sheet = rowStyleSheet(DDataManager::instance()->m_themeColor);
    // An equal sheet is not set again.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

QString DCustomEventWidget::rowStyleSheet(const ThemeColor &t)
{
    // %1, the checked color, is used for the left frame, the key label and the hover border; %2,
    // the default color, is used for the function label and the right frame; %3 is the font
    // family.
    return QStringLiteral("QFrame#frame_Left{ border: 1px solid rgb(%1); } "
                          "QLabel#label_Key{ color: rgb(%1); font: 75 10pt \"%3\"; } "
                          "QLabel#label_CustomEvent{ color: rgb(%2); font: 75 10pt \"%3\"; } "
                          "QFrame#frame_Right{ border: none; border-top: 1px solid rgb(%2); "
                          "border-bottom: 1px solid rgb(%2); border-right: 1px solid rgb(%2); } "
                          "QFrame#frame_Right:hover{ border: none; border-top: 1px solid rgb(%1); "
                          "border-bottom: 1px solid rgb(%1); border-right: 1px solid rgb(%1); }")
        .arg(t.TextCheckedColor, t.TextDefaultColor, t.TextFont);
}
