/*
 * Builds the on-board keyboard view of a model from a JSON layout resource and shows one button
 * per key. loadModelLayout sizes the view from a model table and then loads the layout file. The
 * parser rebuilds every key button and wires its click, right-click, hover and function-change
 * signals to this page. One key at a time can be marked as current, and a hover bubble shows the
 * function of the key under the pointer. The current key, the bubble key and the bubble tool are
 * raw pointers, and removeKeys clears them before the buttons are deleted.
 */
#include "DOnboardPage.h"

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "SoftKeyboardButCustom.h"
#include "keyboardPage.h"
#include "onboardKeyboardKeyTool.h"
#include "ui_DOnboardPage.h"

#include <QDebug>
#include <QFile>
#include <QHash>

#include <cJSON.h>

namespace {

// A number of a layout item, or the fallback when it is missing or no number.
int intMember(cJSON *object, const char *name, int fallback)
{
    // Missing items and non-number values, including numbers written as strings, give the
    // fallback.
    cJSON *item = cJSON_GetObjectItem(object, name);
    if (!item || !cJSON_IsNumber(item))
        return fallback;
    return item->valueint;
}

const QHash<QString, QSize> &viewSizes()
{
    // Built once, on first use, by splitting each row's space-separated model names. Each name
    // then maps to its row's size.
    static const QHash<QString, QSize> sizes = [] {
        QHash<QString, QSize> table;
        const struct
        {
            QSize size;
            const char *models;
        } rows[] = {
            { QSize(571, 210),
                "KBD103RGB KBD057RGB KBD009RGB KBD051RGB KBD109RGB KBD075RGB KBD017RGB KBD019RGB KBD020RGB "
                "KBD119RGB KBD074RGB KBD127RGB KBD001RGB KBD123RGB KBD108RGB KBD142RGB KBD061RGB KBD062UKRGB "
                "KBD060JPRGB" },
            { QSize(549, 210), "KBD078RGB" },
            { QSize(594, 210), "KBD100RGB KBD125RGB KBD138RGB KBD099RGB KBD118RGB KBD026RGB" },
            { QSize(521, 210),
                "KBD111RGB KBD157BTRGB KBD141RGB KBD077RGB KBD076RGB KBD155BTRGB KBD027RGB KBD107BTRGB "
                "KBD106BTRGB KBD002BTRGB KBD081BTRGB KBD082BTRGB KBD156BTRGB" },
            { QSize(678, 230), "KBD133RGB" },
            { QSize(587, 210),
                "KBD132RGB KBD144RGB KBD115RGB KBD071RGB KBD110 KBD139RGB KBD112 KBD113RGB KBD124RGB "
                "KBD145RGB KBD140RGB KBD148RGB" },
            { QSize(580, 210), "KBD073UKRGB KBD072JPRGB KBD150RGB KBD149RGB KBD151RGB KBD152RGB" },
            { QSize(245, 210), "KBD011RGB" },
            { QSize(145, 210), "KBD083RGB" },
        };
        for (const auto &row : rows) {
            for (const QString &model : QString::fromLatin1(row.models).split(QLatin1Char(' ')))
                table.insert(model, row.size);
        }
        return table;
    }();
    return sizes;
}

} // namespace

DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DOnboardPage)
{
    ui->setupUi(this);
    // Keys use the widget font at 12 points. The view stays 700 by 210 until loadModelLayout sets
    // the model's size.
    m_viewFont = font();
    m_viewFont.setPointSize(12);
    setFixedSize(700, 210);
    setFocusPolicy(Qt::StrongFocus);
    m_keyButtonMap.clear();
    // Fills the colours before any key exists, so the first parse already styles keys with the
    // theme.
    changAppTheme();
}

DOnboardPage::~DOnboardPage()
{
    // The bubble has no parent: it goes with the view.
    delete m_toolTipBubble;
    delete ui;
}

// Unknown models get 700 by 210. KBD078RGB, for example, gets 549 by 210.
QSize DOnboardPage::viewSizeFor(const QString &model) { return viewSizes().value(model, QSize(700, 210)); }

bool DOnboardPage::isFixedKey(const QString &model, int keyDec)
{
    // Code -10 is fixed on every model, and code 41 only on KBD011RGB. Fixed keys cannot be
    // selected, and their bubble text is marked.
    return keyDec == -10 || (model == QLatin1String("KBD011RGB") && keyDec == 41);
}

// The size is set before the keys are placed, because key positions come from the file as absolute
// coordinates.
void DOnboardPage::loadModelLayout(const QString &model)
{
    m_modelName = model;
    setFixedSize(viewSizeFor(model));
    loadKeyboardInfo(model);
}

void DOnboardPage::loadKeyboardInfo(const QString &model)
{
    // Fetched before any check, since the parser reads it to choose the labels.
    m_languageNum = DDataManager::instance()->getLanguageNum(model);
    // The model name becomes part of a resource name: nothing may leave the folder.
    if (model.isEmpty() || model.contains(QLatin1Char('/')) || model.contains(QLatin1Char('\\'))
        || model.contains(QLatin1String(".."))) {
        qDebug() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    QFile file(QStringLiteral(":/images/configDir/onboardDeviceConfig/KeyInfo_") + model
        + QStringLiteral(".config"));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    // Reads at most one byte past the limit, so an oversized file is caught without reading all of
    // it. A file of exactly MaxLayoutFileSize bytes passes.
    const QByteArray text = file.read(MaxLayoutFileSize + 1);
    if (text.size() > MaxLayoutFileSize) {
        qDebug() << "loadKeyboardInfo: on-board layout file too large:" << file.fileName();
        return;
    }
    // QByteArray keeps a terminating zero after its data, so the text can be parsed as a C string.
    parseKeyboardInfo(text.constData());
}

void DOnboardPage::removeKeys()
{
    // The bubble and the current key point at buttons, so both are dropped before the buttons are
    // deleted.
    onCustomButMouseLeave();
    m_currentKey = nullptr;
    qDeleteAll(m_keyList);
    m_keyList.clear();
    m_keyButtonMap.clear();
}

bool DOnboardPage::parseKeyboardInfo(const char *text)
{
    m_specialEnter = false;
    // The old keys go even if the new text then fails to parse, which leaves the view empty,
    // returns false and emits no signal.
    removeKeys();
    cJSON *root = text ? cJSON_Parse(text) : nullptr;
    if (!root)
        return false;
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        return false;
    }
    cJSON *keyboard = cJSON_GetObjectItem(root, "Keyboard");
    if (keyboard && cJSON_IsObject(keyboard) && intMember(keyboard, "specialEnterKey", 0) == 1)
        m_specialEnter = true;

    for (int row = 1; row <= KeyRows; ++row) {
        // The row name is "EveryKeyInfo_Row0" plus the row number, so row 3 reads
        // "EveryKeyInfo_Row03".
        const QByteArray rowName = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(row);
        cJSON *items = cJSON_GetObjectItem(root, rowName.constData());
        if (!items || !cJSON_IsArray(items))
            continue;
        // A row holds at most one download packet's worth of slots per column.
        int column = 0;
        // The column counts every array element, so a non-object entry still uses up one of the
        // KeysPerRow slots.
        for (cJSON *item = items->child; item && column < KeysPerRow; item = item->next, ++column) {
            if (!cJSON_IsObject(item))
                continue;
            // Values come from a file: keep them within what a widget takes.
            const int posX = qBound(-4096, intMember(item, "PosX", -1), 4096);
            const int posY = qBound(-4096, intMember(item, "PosY", -1), 4096);
            const int width = qBound(0, intMember(item, "Width", 0), 4096);
            const int height = qBound(0, intMember(item, "Height", 0), 4096);
            const int dec = intMember(item, "Dec", 0);
            cJSON *character = cJSON_GetObjectItem(item, "Character");
            QString label;
            if (character && cJSON_IsString(character) && character->valuestring)
                label = keyboardPage::labelFromCharacter(QByteArray(character->valuestring));
            // Key 52 gets a fixed label whatever the file says. For language number 91, keys 52,
            // 51 and 47 get their own labels instead.
            if (dec == 52)
                label = QStringLiteral("' \"");
            if (m_languageNum == 91) {
                if (dec == 52)
                    label = QStringLiteral("~^");
                else if (dec == 51)
                    label = QStringLiteral("Ç");
                else if (dec == 47)
                    label = QStringLiteral("´ `");
            }

            auto *key = new SoftKeyboardButCustom(1, this);
            // Only key 40 can take the notched Enter shape, and only when the file's Keyboard
            // object sets specialEnterKey to 1.
            if (dec == 40) {
                key->m_isSpecialEnterKey = m_specialEnter;
                if (m_specialEnter) {
                    key->m_enterKeyShape = 1;
                    key->setEnterKeyNotch(9, 23);
                }
            }
            key->setFont(m_viewFont);
            key->setKeySize(width, height);
            key->setGeometry(posX, posY, width, height);
            key->setKeyInfo(dec, label);
            // A repeated key code keeps only the last button in the map, but every button stays in
            // the list and is shown.
            m_keyButtonMap.insert(dec, key);
            m_keyList.append(key);
            connect(key, SIGNAL(clicked()), this, SLOT(onKeyButtonClicked()));
            connect(key, SIGNAL(sigButtonMouseRightKeyClicked(int, QString)), this,
                SLOT(onButtonMouseRightKeyClicked(int, QString)));
            connect(key, SIGNAL(sigCustomButMouseEnter()), this, SLOT(onCustomButMouseEnter()));
            connect(key, SIGNAL(sigCustomButMouseLeave()), this, SLOT(onCustomButMouseLeave()));
            connect(key, &SoftKeyboardButCustom::sigKeyFunctionChanged, this, &DOnboardPage::onKeyFunctionChanged);
            key->show();
        }
    }
    // Labels were copied into Qt strings, so the JSON tree can be freed here.
    cJSON_Delete(root);
    styleKeys();
    // Emitted only after the keys are styled, so listeners see the finished layout.
    emit sigOnboardLayoutUIAlreadyLoad();
    return true;
}

QList<int> DOnboardPage::keyDecList() const
{
    QList<int> decs;
    decs.reserve(m_keyList.size());
    // Codes follow the order of the layout file, row by row.
    for (const SoftKeyboardButCustom *key : m_keyList)
        decs.append(key->m_keyDec);
    return decs;
}

void DOnboardPage::styleKeys()
{
    for (SoftKeyboardButCustom *key : qAsConst(m_keyList))
        key->setThemeStyleSheet(m_keyTextColor, m_selectedColor, m_keyColor);
}

void DOnboardPage::changAppTheme()
{
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    m_selectedColor = theme.TextCheckedColor;
    m_keyTextColor = theme.DeviceOnboardButDefaultTextColor;
    m_keyColor = theme.DeviceOnboardButColor;
    m_fontFamily = theme.TextFont;
    ui->frame_bg->setStyleSheet(
        QStringLiteral("QFrame#frame_bg { border-radius: 8px; border: 0px solid rgb(%1); background-color: rgb(%2); }")
            .arg(theme.DeviceBorderColor, theme.DeviceOnboardBgColor));
    styleKeys();
}

void DOnboardPage::clearKeyFunctions()
{
    for (SoftKeyboardButCustom *key : qAsConst(m_keyList))
        key->setKeyFunction(-1, -1, QString());
}

void DOnboardPage::clearCurrentKey()
{
    if (m_currentKey)
        m_currentKey->setKeyStatus(0);
    m_currentKey = nullptr;
}

void DOnboardPage::onKeyButtonClicked()
{
    auto *key = qobject_cast<SoftKeyboardButCustom *>(sender());
    // Clicks on fixed keys are ignored: they neither change the current key nor emit a signal.
    if (!key || isFixedKey(m_modelName, key->m_keyDec))
        return;
    // Unmarks the previous key, so at most one key is marked. Clicking the current key again
    // leaves it marked.
    if (m_currentKey && m_currentKey != key)
        m_currentKey->setKeyStatus(0);
    key->setKeyStatus(1);
    m_currentKey = key;
    emit sigKeyboardClicked(key->m_keyDec, key->m_keyCharacter);
}

void DOnboardPage::onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    // Only code -10 is filtered here; key 41 on KBD011RGB still passes on its right-click.
    if (keyDec == -10)
        return;
    emit sigKeyboardMouseRightKeyClicked(keyDec, keyCharacter);
}

QString DOnboardPage::functionTypeName(int operateType)
{
    switch (operateType) {
    case 0:
        return tr("Remap key");
    case 1:
        return tr("Macro");
    case 2:
        return tr("key combination");
    case 3:
        return tr("Multimedia");
    case 4:
        return tr("Mouse");
    case 5:
        return tr("Disable");
    case 6:
        return tr("Text");
    case 7:
        return tr("Switch profile");
    case 8:
        return tr("Launch application");
    case 9:
        return tr("Shortcuts");
    case 10:
        return tr("Unknow");
    case 19:
        return tr("Key config");
    default:
        // Types 11 to 18, 28, 29 and anything above 34 fall through to "Default".
        if (operateType >= 20 && operateType <= 27)
            return tr("KB light");
        if (operateType >= 30 && operateType <= 34)
            return tr("Atmosphere light");
        return tr("Default");
    }
}

void DOnboardPage::fillBubble(onboardKeyboardKeyTool *tool, const SoftKeyboardButCustom *key) const
{
    QString caption = key->m_functionText;
    // Double quotes are stripped from the shown caption, and an empty result shows "Empty" in the
    // marked colour.
    caption.remove(QLatin1Char('"'));
    const QString normal = QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"%1\";").arg(m_fontFamily);
    const QString marked = QStringLiteral("color: rgb(%1); font: 75 12pt \"%2\";").arg(m_selectedColor, m_fontFamily);
    tool->setLabelStyleSheet(normal);
    if (caption.isEmpty()) {
        caption = tr("Empty");
        tool->setLabelStyleSheet(marked);
    }
    // Fixed keys always use the marked colour, whatever their caption.
    if (isFixedKey(m_modelName, key->m_keyDec))
        tool->setLabelStyleSheet(marked);
    tool->setKeyShowInfo(
        m_modelName, key->m_keyDec, caption, functionTypeName(key->m_functionType), key->m_keyCharacter);
}

void DOnboardPage::onCustomButMouseEnter()
{
    auto *key = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!key)
        return;
    // Removes any earlier bubble first, so only one bubble exists at a time.
    onCustomButMouseLeave();
    auto *tool = new onboardKeyboardKeyTool();
    fillBubble(tool, key);
    tool->setWindowOpacity(1.0);

    m_toolTipBubble = new ArrowWidget(1, nullptr, ArrowWidget::Opening::ByHover);
    m_toolTipBubble->setFixedSize(230, 120);
    m_toolTipBubble->setStartPos(108);
    m_toolTipBubble->setCenterWidget(tool);
    m_bubbleKey = key;
    m_bubbleTool = tool;
    // The anchor is the top-centre of the key. Moving by half the bubble's width (115) and its
    // full height (120) centres the bubble above the key.
    const QPoint anchor = mapToGlobal(QPoint(key->x() + key->width() / 2, key->y()));
    m_toolTipBubble->move(anchor.x() - 115, anchor.y() - 120);
    m_toolTipBubble->show();
}

void DOnboardPage::onCustomButMouseLeave()
{
    // The pointers are cleared even when no bubble exists, so onKeyFunctionChanged cannot refill a
    // stale tool.
    m_bubbleKey = nullptr;
    m_bubbleTool = nullptr;
    if (!m_toolTipBubble)
        return;
    m_toolTipBubble->hide();
    delete m_toolTipBubble;
    m_toolTipBubble = nullptr;
}

// A bubble shown while its key changes (an edit chosen from the key's own
// menu, or made while the pointer rests on the key) tells the new function.
void DOnboardPage::onKeyFunctionChanged()
{
    // Only a change on the key the bubble belongs to refreshes it; changes on other keys are
    // ignored.
    if (m_toolTipBubble && m_bubbleTool && sender() == m_bubbleKey)
        fillBubble(m_bubbleTool, m_bubbleKey);
}
