/*
 * Builds the clickable keyboard drawing for one model from its JSON key-layout file and handles
 * the user's picks on it. setKeyboardName reads the file, either from the resources folder on disk
 * or from the embedded Qt resources, and parses it with cJSON. Each item becomes a
 * keyboardButCustom key or a hidden sideLightButtonCustom marker. Regular keys are kept both in
 * m_keyButtonMap, indexed by Dec, and in m_keyGrid, indexed by row and column. On the key page a
 * click selects m_currentKey and emits its Dec and label, and hovering opens an ArrowWidget bubble
 * holding a keyboardKeyTool filled from the paths given to setFilePath. In custom-light mode,
 * clicks and dragged rectangles fill m_selectedKeys, while m_touchedKeys remembers every key
 * marked since the last clear so all of them can be reset.
 */
#include "keyboardPage.h"

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "buildUpColorShowArea.h"
#include "dragShowArea.h"
#include "keyboardButCustom.h"
#include "keyboardKeyTool.h"
#include "sideLightButtonCustom.h"
#include "ui_keyboardPage.h"

#include <QDebug>
#include <QFile>

#include <cJSON.h>

#include <cstring>

namespace {

// Models whose side-light markers may be drawn with rounded ends.
bool drawsRoundedSideLights(const QString &model)
{
    // Matched exactly against the whole model name.
    static const char *const models[]
        = { "KBD059RGB", "KBD060JPRGB", "KBD061RGB", "KBD062UKRGB", "KBD063JPRGB", "KBD064UKRGB" };
    for (const char *m : models) {
        if (model == QLatin1String(m))
            return true;
    }
    return false;
}

// Integer member of a JSON object; false when it is missing or not a number.
bool intMember(cJSON *object, const char *name, int &value)
{
    // cJSON_GetObjectItem matches member names without regard to case.
    cJSON *item = cJSON_GetObjectItem(object, name);
    if (!item || !cJSON_IsNumber(item))
        return false;
    // valueint is the number cut to an int, so 3.7 gives 3.
    value = item->valueint;
    return true;
}

// Parses one "r,g,b" theme colour.
QColor themeColor(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Fewer than three fields gives opaque black.
    if (parts.size() < 3)
        return QColor(0, 0, 0);
    // Each channel is clamped. For example, "300, 12,abc" gives (255, 12, 0): the non-number
    // parses as 0.
    return QColor(qBound(0, parts.at(0).trimmed().toInt(), 255), qBound(0, parts.at(1).trimmed().toInt(), 255),
        qBound(0, parts.at(2).trimmed().toInt(), 255), 255);
}

void copyPath(char (&buffer)[256], const char *path)
{
    buffer[0] = '\0';
    if (!path)
        return;
    const size_t n = std::strlen(path);
    // A path too long for the buffer is logged and left empty rather than truncated.
    if (n >= sizeof buffer) {
        qDebug() << "keyboardPage: path too long, ignored:" << n << "bytes";
        return;
    }
    std::memcpy(buffer, path, n + 1);
}

} // namespace

keyboardPage::keyboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardPage)
{
    ui->setupUi(this);
    // The drag and colour build-up areas share the frame's layout and start hidden;
    // setCustomLightMode later shows the drag area.
    m_dragArea = new dragShowArea(ui->frame);
    ui->horizontalLayout->addWidget(m_dragArea);
    m_dragArea->hide();
    connect(m_dragArea, SIGNAL(sigDragAreaMousePress()), this, SLOT(onDragAreaMousePress()));
    connect(m_dragArea, SIGNAL(sigDragArea(int, int, int, int)), this, SLOT(onDragArea(int, int, int, int)));
    m_colorBuildUpArea = new buildUpColorShowArea(ui->frame);
    ui->horizontalLayout->addWidget(m_colorBuildUpArea);
    m_colorBuildUpArea->hide();
    // Must come after m_dragArea exists, because setThemeColor colours it.
    setThemeColor();
}

keyboardPage::~keyboardPage()
{
    // Bubbles have no parent; the view owns them.
    qDeleteAll(m_toolTipWidgets);
    // The current bubble is normally in the list as well. It is deleted here only when it is not,
    // so it is never freed twice.
    if (m_toolTipWidget && !m_toolTipWidgets.contains(m_toolTipWidget))
        delete m_toolTipWidget;
    delete ui;
}

void keyboardPage::paintEvent(QPaintEvent *)
{
    // Nothing: the keyboard picture beneath shows through.
}

void keyboardPage::setKeyboardName(const QString &name)
{
    // Stored before loading because parsing reads m_keyboardName to choose the row count, the
    // Enter notch and rounded side lights.
    m_keyboardName = name;
    loadKeyboardInfo(name);
}

void keyboardPage::loadKeyboardInfo(const QString &name)
{
    QByteArray text;
    // When the file cannot be read, nothing is parsed and the keys already built stay as they are.
    if (readLayoutText(name, text))
        parseKeyboardInfo(text.constData());
}

bool keyboardPage::readLayoutText(const QString &name, QByteArray &text)
{
    // Cleared first so that every false return leaves the text empty.
    text.clear();
    // The model name becomes part of a file name: refuse anything that could
    // leave the layout folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String(".."))) {
        qDebug() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return false;
    }
    // For example, the name "KBD027RGB" gives "KeyInfo_KBD027RGB.config".
    const QString fileName = QStringLiteral("KeyInfo_") + name + QStringLiteral(".config");
    QString path;
    // The user-config setting selects the folder on disk; otherwise the copy built into the Qt
    // resources is used.
    if (DDataManager::instance()->m_userConfig)
        path = DDataManager::resourcesDir() + QStringLiteral("/configDir/") + fileName;
    else
        path = QStringLiteral(":/images/configDir/") + fileName;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return false;
    }
    // The size is checked before reading. The read below takes one byte more than the limit, so a
    // file that grew after this check is still caught.
    if (file.size() > MaxLayoutFileSize) {
        qDebug() << "loadKeyboardInfo: layout file too large:" << path;
        return false;
    }
    text = file.read(MaxLayoutFileSize + 1);
    file.close();
    if (text.size() > MaxLayoutFileSize) {
        qDebug() << "loadKeyboardInfo: layout file too large:" << path;
        text.clear();
        return false;
    }
    return true;
}

QString keyboardPage::labelFromCharacter(const QByteArray &raw)
{
    // The value written as a JSON string literal would be, then every double
    // quote removed.
    QByteArray escaped;
    // This reservation is only a hint: a control byte grows to six bytes.
    escaped.reserve(raw.size() * 2);
    for (char ch : raw) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '"':
            escaped += "\\\"";
            break;
        case '\b':
            escaped += "\\b";
            break;
        case '\f':
            escaped += "\\f";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        default:
            if (c < 0x20)
                escaped += QByteArray("\\u00") + QByteArray::number(c, 16).rightJustified(2, '0');
            else
                escaped += ch;
        }
    }
    escaped.replace('"', QByteArray());
    return QString::fromLocal8Bit(escaped);
}

QString keyboardPage::overrideLabel(int keyDec, int languageNum, const QString &label)
{
    QString result = label;
    // These Dec values get a fixed label that replaces the one from the file.
    switch (keyDec) {
    case 52:
    case 504:
        result = QStringLiteral("' \"");
        break;
    case 144:
        result = tr("한영");
        break;
    case 145:
        result = tr("한자");
        break;
    case 135:
        result = QStringLiteral("\\-");
        break;
    case 136:
        result = QStringLiteral("カタカナ/ひらかな");
        break;
    case 137:
        result = QStringLiteral("￥|-");
        break;
    case 138:
        result = QStringLiteral("変換 ");
        break;
    case 139:
        result = QStringLiteral("無変換");
        break;
    default:
        break;
    }
    // Applied after the switch, so for this language Dec 52 ends as "~^" instead of the quote
    // label.
    if (languageNum == 91) {
        if (keyDec == 52)
            result = QStringLiteral("~^");
        else if (keyDec == 51)
            result = QStringLiteral("Ç");
        else if (keyDec == 47)
            result = QStringLiteral("´ `");
    }
    return result;
}

QSize keyboardPage::enterNotchFor(const QString &model)
{
    static const char *const notch9x23[] = { "KBD029RGB", "KBD030UKRGB", "KBD033UKRGB", "KBD122UKRGB", "KBD158UKRGB",
        "KBD063JPRGB", "KBD064UKRGB", "KBD062UKRGB", "KBD060JPRGB" };
    for (const char *m : notch9x23) {
        if (model == QLatin1String(m))
            return QSize(9, 23);
    }
    if (model == QLatin1String("KBD073UKRGB") || model == QLatin1String("KBD072JPRGB"))
        return QSize(10, 28);
    if (model == QLatin1String("KBD050UKRGB") || model == QLatin1String("KBD043UKRGB"))
        return QSize(8, 22);
    if (model == QLatin1String("KBD041UKRGB"))
        return QSize(8, 26);
    // Every model not listed above gets a notch of (10, 30).
    return QSize(10, 30);
}

bool keyboardPage::parseKeyboardInfo(const char *text)
{
    // Read first, because buildKey passes LanguageNum to overrideLabel.
    LanguageNum = DDataManager::instance()->getLanguageNum(m_keyboardName);
    // Only these three flags and the key map are reset; showOnboardSelect, hidDeviceType and
    // specialEnterKeyShape change only when the file sets them.
    sideLightHave = false;
    supportOnboard = false;
    specialEnterKey = false;
    m_keyButtonMap.clear();

    cJSON *root = text ? cJSON_Parse(text) : nullptr;
    // A null text, unparsable JSON or a non-object root returns false without emitting
    // sigKeyboardAlreadyLoad.
    if (!root)
        return false;
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        return false;
    }

    int firstRow = 1;
    // Rows 1 to 6 are regular keys. Row 0 holds side lights and is read only when the file
    // declares them; row 7 holds the special key and is read only for this model.
    const int lastRow = m_keyboardName == QLatin1String("KBD027RGB") ? 7 : 6;
    cJSON *keyboard = cJSON_GetObjectItem(root, "Keyboard");
    if (keyboard && cJSON_IsObject(keyboard)) {
        int value = 0;
        if (intMember(keyboard, "sideLightHave", value) && value == 1) {
            sideLightHave = true;
            firstRow = 0;
        }
        if (intMember(keyboard, "supportOnboard", value) && value == 1)
            supportOnboard = true;
        if (intMember(keyboard, "specialEnterKey", value) && value == 1) {
            specialEnterKey = true;
            intMember(keyboard, "specialEnterKeyShape", specialEnterKeyShape);
        }
        if (intMember(keyboard, "showOnboardSelect", value) && value == 1)
            showOnboardSelect = true;
        intMember(keyboard, "hidDeviceType", hidDeviceType);
    }

    for (int row = firstRow; row <= lastRow; ++row) {
        // The row names run "EveryKeyInfo_Row00" to "EveryKeyInfo_Row07".
        const QByteArray rowName = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(row);
        cJSON *items = cJSON_GetObjectItem(root, rowName.constData());
        if (!items || !cJSON_IsArray(items))
            continue;
        int index = 0;
        // The index counts every array element, skipped ones included, so a key's column is its
        // position in the array.
        for (cJSON *item = items->child; item; item = item->next, ++index) {
            if (!cJSON_IsObject(item))
                continue;
            if (row == 0) {
                buildSideLight(item);
            } else if (row == 7) {
                // Only the round special key is read from the extra row.
                if (!m_specialKey)
                    m_specialKey = buildKey(item, row, index);
            } else if (index < GridColumns) {
                buildKey(item, row, index);
            }
        }
    }
    cJSON_Delete(root);

    emit sigKeyboardAlreadyLoad();
    // Runs after the signal, on the keys just placed in the grid.
    applyKeyThemeColors();
    return true;
}

keyboardButCustom *keyboardPage::buildKey(cJSON *item, int row, int index)
{
    int posX = 0, posY = 0, width = 0, height = 0, dec = 0;
    // All five members are required. A missing or non-numeric member builds no key and returns
    // null.
    if (!intMember(item, "PosX", posX) || !intMember(item, "PosY", posY) || !intMember(item, "Width", width)
        || !intMember(item, "Height", height) || !intMember(item, "Dec", dec))
        return nullptr;
    // Sizes come from a file; keep them within what a widget can take.
    width = qBound(0, width, 4096);
    height = qBound(0, height, 4096);
    posX = qBound(-4096, posX, 4096);
    posY = qBound(-4096, posY, 4096);

    cJSON *character = cJSON_GetObjectItem(item, "Character");
    QByteArray raw;
    if (character && cJSON_IsString(character) && character->valuestring)
        raw = QByteArray(character->valuestring);
    QString label = labelFromCharacter(raw);
    // Labels on row 7 are taken from the file unchanged.
    if (row != 7)
        label = overrideLabel(dec, LanguageNum, label);

    auto *key = new keyboardButCustom(this);
    key->setKeySize(width, height);
    // Only Dec 40 can take the L-shaped Enter, and only when the file sets specialEnterKey.
    if (dec == 40) {
        key->m_isSpecialEnterKey = specialEnterKey;
        if (specialEnterKey) {
            key->m_enterKeyShape = 1;
            const QSize notch = enterNotchFor(m_keyboardName);
            key->setEnterKeyNotch(notch.width(), notch.height());
        }
    }
    // Each key is offset by 10 on both axes, matching the default side-light offsets. For example,
    // PosX 100 places the key at x 110.
    key->setGeometry(posX + 10, posY + 10, width, height);
    key->setKeyPos(posX + 10, posY + 10);
    key->setKeySelected(false, false);
    key->setKeyInfo(dec, label);
    // The cell uses a 0-based row, so layout row 1 is cell row 0.
    key->setKeyCell(row - 1, index);
    // The special key goes into neither the map nor the grid, so theme colours and drag selection
    // skip it; assign mode reaches it only through the separate check in setKeyAssignMode.
    if (row == 7) {
        connect(key, SIGNAL(clicked()), this, SLOT(onKeyButtonClicked_Special()));
    } else {
        // A second key with the same Dec replaces the first in the map, but both stay in the grid.
        m_keyButtonMap.insert(dec, key);
        connect(key, SIGNAL(clicked()), this, SLOT(onKeyButtonClicked()));
        connect(key, SIGNAL(sigCustomButMouseEnter()), this, SLOT(onCustomButMouseEnter()));
        connect(key, SIGNAL(sigCustomButMouseLeave()), this, SLOT(onCustomButMouseLeave()));
        // For example, row 6, index 21 gives slot 5 * 22 + 21 = 131, the last of the 132 slots.
        m_keyGrid[(row - 1) * GridColumns + index] = key;
    }
    key->show();
    return key;
}

void keyboardPage::buildSideLight(cJSON *item)
{
    int posX = 0, posY = 0, width = 0, height = 0, index = 0, valid = 0;
    // All six members are required, or no marker is made.
    if (!intMember(item, "PosX", posX) || !intMember(item, "PosY", posY) || !intMember(item, "Width", width)
        || !intMember(item, "Height", height) || !intMember(item, "Index", index)
        || !intMember(item, "validStatus", valid))
        return;
    width = qBound(0, width, 4096);
    height = qBound(0, height, 4096);
    posX = qBound(-4096, posX, 4096);
    posY = qBound(-4096, posY, 4096);
    auto *marker = new sideLightButtonCustom(this);
    marker->setFixedSize(width, height);
    marker->setGeometry(m_sideLightOffsetX + posX, m_sideLightOffsetY + posY, width, height);
    marker->setPosition(m_sideLightOffsetX + posX, m_sideLightOffsetY + posY);
    marker->m_index = index;
    marker->m_validity = valid;
    marker->m_drawRounded = false;
    if (drawsRoundedSideLights(m_keyboardName)) {
        int rounded = 0;
        intMember(item, "isDrawRounded", rounded);
        // Rounded ends need both a listed model and a non-zero validStatus.
        marker->m_drawRounded = valid != 0 && rounded != 0;
    }
    // Hidden until showSideLightButtons(true), which shows only markers whose validity is 1.
    marker->hide();
    m_sideLightButtons.append(marker);
}

void keyboardPage::setThemeColor()
{
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    m_themeFont = theme.TextFont;
    m_themeCheckedColor = theme.TextCheckedColor;
    const QColor custom = themeColor(theme.DeviceKeyHaveCustomColor);
    m_dragArea->setAreaColor(custom.red(), custom.green(), custom.blue());
    applyKeyThemeColors();
}

void keyboardPage::applyKeyThemeColors()
{
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    const QColor clicked = themeColor(theme.DeviceKeyClickedColor);
    const QColor custom = themeColor(theme.DeviceKeyHaveCustomColor);
    // Only grid keys are coloured; the special key and the side lights keep their own colours.
    for (keyboardButCustom *key : m_keyGrid) {
        if (key)
            key->setThemeColors(clicked, custom);
    }
}

// Any value other than 1 means the key page (0).
void keyboardPage::setPageMode(int mode) { m_pageMode = mode == 1 ? 1 : 0; }

void keyboardPage::setKeyAssignMode(bool currentSelected, bool assignMode)
{
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap))
        key->setKeyAssignMode(assignMode);
    // The special key follows assign mode only on this model.
    if (m_specialKey && m_keyboardName == QLatin1String("KBD027RGB"))
        m_specialKey->setKeyAssignMode(assignMode);
    if (m_currentKey)
        m_currentKey->setKeySelected(currentSelected, true);
}

void keyboardPage::showSideLightButtons(bool show)
{
    // Does nothing when the loaded layout declared no side lights.
    if (!sideLightHave)
        return;
    for (sideLightButtonCustom *marker : qAsConst(m_sideLightButtons)) {
        if (!show)
            marker->hide();
        else if (marker->m_validity == 1)
            marker->show();
    }
}

void keyboardPage::setCustomLightMode(bool on)
{
    m_customLightMode = on;
    if (on) {
        m_dragArea->show();
    } else {
        m_dragArea->hide();
        // Leaving custom mode drops the selection and every drag mark.
        clearSelectedKeys();
    }
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap)) {
        key->m_isCustomLight = on;
        key->update();
    }
}

void keyboardPage::clearSelectedKeys()
{
    m_selectedKeys.clear();
    // Walks the touched list rather than the selected one, so keys deselected by a second click
    // also lose their marks.
    for (keyboardButCustom *key : qAsConst(m_touchedKeys)) {
        key->m_isDragMark = false;
        key->setKeySelected(false, true);
    }
    m_touchedKeys.clear();
}

void keyboardPage::clearCurrentKey()
{
    if (m_currentKey)
        m_currentKey->setKeySelected(false, true);
    m_currentKey = nullptr;
}

void keyboardPage::setSelectedKeysColor(int red, int green, int blue)
{
    // Channels are clamped and alpha is fixed at 180. For example, (300, -5, 40) gives (255, 0,
    // 40, 180).
    const QColor color(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255), 180);
    for (keyboardButCustom *key : qAsConst(m_selectedKeys))
        key->setSchemeColor(color);
    // Emitted only when at least one key was recoloured.
    if (!m_selectedKeys.isEmpty())
        emit sigUpdateCustomLight();
}

void keyboardPage::setColorBuildUp(const QList<double> &positions, const QList<QColor> &colors)
{
    m_colorBuildUpArea->setColorBuildUp(positions, colors);
}

void keyboardPage::setFilePath(const char *profilePath, const char *macroPath, xmlInterface *xml)
{
    // Hover bubbles created later read these paths. The profile index and key-name map handed to
    // bubbles are whatever the members hold at that time.
    copyPath(m_profilePath, profilePath);
    copyPath(m_macroPath, macroPath);
    m_xmlInterface = xml;
}

void keyboardPage::onKeyButtonClicked()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    // Only keys now in the map respond; the special key and keys replaced by a duplicate Dec are
    // ignored.
    if (!key || !m_keyButtonMap.values().contains(key))
        return;
    // A click ends the hover bubble, as a press ends a tool tip: the panel the
    // click opens can move the key from under the pointer, which sends no leave.
    onCustomButMouseLeave();
    if (m_pageMode == 0) {
        // Clicking the current key again neither re-selects it nor emits.
        if (key == m_currentKey)
            return;
        QString plain = key->m_keyCharacter;
        // Quotes are removed before comparing, so a label of "\"Fn\"" also counts as Fn and cannot
        // be picked.
        plain.remove(QLatin1Char('"'));
        if (plain == QLatin1String("Fn"))
            return;
        if (m_keyboardName == QLatin1String("KBD011RGB")
            && (key->m_keyDec == 38 || key->m_keyDec == 39 || key->m_keyDec == 41))
            return;
        if (m_currentKey)
            m_currentKey->setKeySelected(false, true);
        key->setKeySelected(true, true);
        m_currentKey = key;
        emit sigKeyboardClicked(key->m_keyDec, key->m_keyCharacter);
        return;
    }
    // On the lighting page, clicks count only in custom-light mode, where each click toggles the
    // key in or out of the selection.
    if (!m_customLightMode)
        return;
    if (key->m_isSelected) {
        m_selectedKeys.removeOne(key);
        key->setKeySelected(false, true);
    } else {
        key->setKeySelected(true, true);
        m_selectedKeys.append(key);
        if (!m_touchedKeys.contains(key))
            m_touchedKeys.append(key);
    }
}

void keyboardPage::onKeyButtonClicked_Special()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key || key != m_specialKey)
        return;
    // Handed on once the click has been handled: the key's mode dialog waits,
    // and a change of device meanwhile deletes this view with its keys. A view
    // deleted before then drops the click.
    QMetaObject::invokeMethod(
        this, [this, dec = key->m_keyDec, label = key->m_keyCharacter] { emit sigKeyboardClicked_Special(dec, label); },
        Qt::QueuedConnection);
}

void keyboardPage::onCustomButMouseEnter()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    // Bubbles open only on the key page.
    if (!key || m_pageMode != 0)
        return;
    // At most one bubble is current.
    onCustomButMouseLeave();
    // The tool has no parent until setCenterWidget places it in the bubble.
    auto *tool = new keyboardKeyTool(nullptr);
    tool->setFileInfo(m_profilePath, m_macroPath, m_xmlInterface, m_profileIndex, m_keyNameMap);
    QString style;
    if (key->m_keyDec == -10 || (m_keyboardName == QLatin1String("KBD011RGB") && key->m_keyDec == 41))
        style = QStringLiteral("color: rgb(%2); font: 75 12pt \"%1\";").arg(m_themeFont, m_themeCheckedColor);
    else
        style = QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"%1\";").arg(m_themeFont);
    tool->setTextStyle(style);
    tool->setKeyInfo(m_keyboardName, key->m_keyDec, key->m_keyCharacter);
    tool->setWindowOpacity(1);

    auto *bubble = new ArrowWidget(1, nullptr, ArrowWidget::Opening::ByHover);
    bubble->setFixedSize(230, 120);
    bubble->setStartPos(108);
    bubble->setCenterWidget(tool);
    m_toolTipWidget = bubble;
    const QPoint topLeft = key->mapToGlobal(QPoint(0, 0));
    // The bubble is centred over the key and raised by its own height. For example, a key at
    // global x 400 that is 40 wide gives bubble x 400 + 20 - 115 = 305.
    bubble->move(topLeft.x() + key->width() / 2 - 115, topLeft.y() - 120);
    bubble->show();
    m_toolTipWidgets.append(bubble);
}

void keyboardPage::onCustomButMouseLeave()
{
    // On other pages this returns at once, so only clearKeyToolTips removes a bubble left open
    // there.
    if (m_pageMode != 0 || !m_toolTipWidget)
        return;
    ArrowWidget *bubble = m_toolTipWidget;
    // The member is cleared before the delete, so it never holds a freed bubble.
    m_toolTipWidget = nullptr;
    bubble->hide();
    m_toolTipWidgets.removeAll(bubble);
    delete bubble;
}

void keyboardPage::clearKeyToolTips()
{
    // Hidden bubbles are dropped from the list and freed.
    const QList<ArrowWidget *> bubbles = m_toolTipWidgets;
    for (ArrowWidget *bubble : bubbles) {
        // Bubbles that are already hidden are skipped and stay in the list. Each visible one is
        // hidden, removed from the list and deleted later.
        if (bubble->isHidden())
            continue;
        bubble->hide();
        m_toolTipWidgets.removeAll(bubble);
        if (bubble == m_toolTipWidget)
            m_toolTipWidget = nullptr;
        bubble->deleteLater();
    }
}

void keyboardPage::onDragArea(int startX, int startY, int endX, int endY)
{
    // The previous drag's marks are cleared, so each rectangle replaces the selection instead of
    // adding to it.
    for (keyboardButCustom *key : qAsConst(m_touchedKeys)) {
        key->m_isDragMark = false;
        key->setKeySelected(false, true);
    }
    qDebug() << "-------------------------------- startX:" << startX << " startY:" << startY << " endX:" << endX
             << " endY:" << endY;
    m_selectedKeys.clear();
    // Normalised so the drag can go in any direction. For example, start (300, 50) and end (100,
    // 200) give left 100, right 300, top 50, bottom 200.
    const int left = qMin(startX, endX), right = qMax(startX, endX);
    const int top = qMin(startY, endY), bottom = qMax(startY, endY);
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap)) {
        const int x = m_sideLightOffsetX + key->m_posX;
        const int y = m_sideLightOffsetY + key->m_posY;
        // A key is taken when its shifted position lies inside the rectangle, edges included.
        if (x < left || x > right || y < top || y > bottom)
            continue;
        key->setKeySelected(true, true);
        key->m_isDragMark = true;
        m_selectedKeys.append(key);
        if (!m_touchedKeys.contains(key))
            m_touchedKeys.append(key);
    }
}

// Connected in the constructor; a press in the drag area changes nothing here.
void keyboardPage::onDragAreaMousePress() { }
