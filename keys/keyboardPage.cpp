#include "keyboardPage.h"

#include "DDataManager.h"
#include "keyboardButCustom.h"

#include <QFile>

#include <cjson/cJSON.h>

namespace {

int intOf(const cJSON *object, const char *name, int fallback)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    if (cJSON_IsNumber(item))
        return item->valueint;
    if (cJSON_IsString(item))
        return QByteArray(item->valuestring).toInt();
    return fallback;
}

QString textOf(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(item) ? QString::fromUtf8(item->valuestring) : QString();
}

} // namespace

keyboardPage::keyboardPage(int keyCount, QWidget *parent)
    : QWidget(parent)
{
    Q_UNUSED(keyCount)
}

keyboardPage::~keyboardPage() = default;

QString keyboardPage::layoutFilePath(const QString &modelName)
{
    return QStringLiteral(":/images/configDir/KeyInfo_%1.config").arg(modelName);
}

void keyboardPage::setKeyboardName(const QString &modelName, int keyCount, int unused)
{
    Q_UNUSED(keyCount)
    Q_UNUSED(unused)
    m_modelName = modelName;
    QFile file(layoutFilePath(modelName));
    if (file.open(QIODevice::ReadOnly) && file.size() < 4 * 1024 * 1024)
        loadLayout(file.readAll());
    emit sigKeyboardAlreadyLoad();
}

void keyboardPage::loadLayout(const QByteArray &json)
{
    cJSON *root = cJSON_ParseWithLength(json.constData(), size_t(json.size()));
    if (!root)
        return;
    const cJSON *model = cJSON_GetObjectItemCaseSensitive(root, "Keyboard");
    if (cJSON_IsObject(model)) {
        supportOnboard = intOf(model, "supportOnboard", 0) == 1;
        hidDeviceType = intOf(model, "hidDeviceType", 1);
    }
    for (int row = 0; row < 8; ++row) {
        const QByteArray rowName = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(row);
        const cJSON *keys = cJSON_GetObjectItemCaseSensitive(root, rowName.constData());
        if (!cJSON_IsArray(keys))
            continue;
        int column = 0;
        const cJSON *key = nullptr;
        cJSON_ArrayForEach(key, keys)
        {
            auto *button = new keyboardButCustom(this);
            const int dec = intOf(key, "Dec", -1);
            const QString label = textOf(key, "Character");
            button->setKeyInfo(dec, label);
            button->setKeyCell(row, column);
            button->setText(label);
            button->setGeometry(
                intOf(key, "PosX", 0), intOf(key, "PosY", 0), intOf(key, "Width", 30), intOf(key, "Height", 30));
            const bool special = row == 7;
            connect(button, &keyboardButCustom::clicked, this, [this, button, special] {
                if (special)
                    emit sigKeyboardClicked_Special(button->m_keyDec, button->m_keyCharacter);
                else
                    emit sigKeyboardClicked(button->m_keyDec, button->m_keyCharacter);
            });
            if (row < Rows && column < Columns)
                m_keyButtons[row][column] = button;
            m_keyMap.insert(dec, button);
            ++column;
        }
    }
    cJSON_Delete(root);
}

void keyboardPage::setFilePath(const char *profilePath, const char *macroPath, xmlInterface *xml)
{
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_macroPath = QByteArray(macroPath ? macroPath : "");
    m_xmlInterface = xml;
}

void keyboardPage::setPageMode(int mode) { m_pageMode = mode; }

void keyboardPage::showSideLightButtons(bool show) { Q_UNUSED(show) }

void keyboardPage::setCustomLightMode(bool on) { m_customLightMode = on; }

void keyboardPage::setKeyAssignMode(bool on, bool repaint)
{
    m_keyAssignMode = on;
    if (repaint)
        update();
}

void keyboardPage::clearSelectedKeys() { }

void keyboardPage::clearCurrentKey()
{
    if (m_currentKey)
        m_currentKey->setKeySelected(false, true);
    m_currentKey = nullptr;
}

void keyboardPage::clearKeyToolTips() { }

void keyboardPage::setThemeColor() { }
