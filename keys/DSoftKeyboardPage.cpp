/*
 * Builds an on-screen keyboard from a JSON layout kept in the resources and reports clicks on its
 * keys. loadKeyboardInfo picks the layout file by the model's language number, creates one
 * SoftKeyboardButCustom per key and fills m_keyNameMap with labels and m_keyButtons with buttons,
 * both keyed by key number. In select mode 1 with capture focus, clicks also mark keys, tracked in
 * m_markedKeys; clickedKeyReset and resetKeyStatus undo marks. Theme colours are kept in members
 * so buttons created after setThemeStyleSheet still get them.
 */
#include "DSoftKeyboardPage.h"

#include "DDataManager.h"
#include "SoftKeyboardButCustom.h"
#include "ui_DSoftKeyboardPage.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

#include <cJSON.h>

namespace {

constexpr int kUsLanguage = 31;
constexpr int kLanguage91 = 91;

// Succeeds only when the member exists and is a JSON number, so a key with, say, a string PosX is
// skipped by the caller; a fractional number is cut to cJSON's valueint.
bool intMember(cJSON *object, const char *name, int &value)
{
    cJSON *item = cJSON_GetObjectItem(object, name);
    if (!item || !cJSON_IsNumber(item))
        return false;
    value = item->valueint;
    return true;
}

bool isModifier(int keyDec) { return keyDec >= 224 && keyDec <= 231; }

} // namespace

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DSoftKeyboardPage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    setThemeStyleSheet();
}

DSoftKeyboardPage::~DSoftKeyboardPage() { delete ui; }

void DSoftKeyboardPage::resizeEvent(QResizeEvent *event) { QWidget::resizeEvent(event); }

// Double quotes are stripped from the file's character first; then some key numbers get fixed
// labels, and language kLanguage91 overrides three more, e.g. key 52 reads "~^" there instead of
// "' \"".
QString DSoftKeyboardPage::keyLabel(int keyDec, const QString &character, int languageNum)
{
    QString label = character;
    label.remove(QLatin1Char('"'));
    if (keyDec == 145)
        label = tr("한자");
    else if (keyDec == 144)
        label = tr("한영");
    else if (keyDec == 52)
        label = QStringLiteral("' \"");
    if (languageNum == kLanguage91) {
        if (keyDec == 52)
            label = QStringLiteral("~^");
        else if (keyDec == 51)
            label = QStringLiteral("Ç");
        else if (keyDec == 47)
            label = QStringLiteral("´ `");
    }
    return label;
}

void DSoftKeyboardPage::addFixedLabels(QMap<int, QString> &map, int languageNum)
{
    // insert replaces existing entries, so these labels win over any the file gave for the same
    // numbers; -10 and -20 get a label but no button.
    map.insert(-10, QStringLiteral("Fn"));
    map.insert(-20, QStringLiteral("FN1"));
    map.insert(231, QStringLiteral("Win/Command"));
    map.insert(215, QStringLiteral("Calculator"));
    map.insert(251, QStringLiteral("FN"));
    map.insert(100, QStringLiteral("\\|"));
    map.insert(50, languageNum == kLanguage91 ? QStringLiteral("] }") : QStringLiteral("~#"));
    map.insert(137, QStringLiteral("￥|-"));
    map.insert(135, QStringLiteral("\\-"));
    map.insert(139, QStringLiteral("無変換"));
    map.insert(138, QStringLiteral("変換"));
    map.insert(136, QStringLiteral("カタカナ/ひらかな"));
}

void DSoftKeyboardPage::loadKeyboardInfo(const QString &modelName)
{
    // The chosen keys belong to the layout shown before.
    m_markedKeys.clear();
    // Marks and the modifier count are dropped on every load, even when the same layout is kept
    // below.
    m_modifierCount = 0;
    m_layoutLanguageNum = DDataManager::instance()->getLanguageNum(modelName);
    // E.g. language 31 loads softKeyInfoNormalUS.config and language 91 loads
    // softKeyInfoNormal_91.config.
    const QString fileName = m_layoutLanguageNum == kUsLanguage
        ? QStringLiteral("softKeyInfoNormalUS.config")
        : QStringLiteral("softKeyInfoNormal_%1.config").arg(m_layoutLanguageNum);

    // The layout shown already (another model of the same language): its keys
    // stay, each back in its unmarked look, and the labels are the same.
    if (fileName == m_builtLayout && !m_keyButtons.isEmpty()) {
        for (SoftKeyboardButCustom *button : qAsConst(m_keyButtons))
            button->resetLook();
        emit sigSoftKeyboardAlreadyLoad();
        return;
    }

    // deleteLater lets a button whose click is still being handled live until control returns to
    // the event loop.
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtons))
        button->deleteLater();
    m_keyNameMap.clear();
    m_keyButtons.clear();
    // Cleared before reading, so a failed load records no layout and the next call rebuilds.
    m_builtLayout.clear();

    QByteArray bytes;
    bool opened = false;
    {
        QTemporaryDir dir;
        // The resource is copied into a temporary directory and read there; both directory and
        // copy are removed when dir leaves this block.
        const QString copy = dir.isValid() ? dir.filePath(fileName) : QString();
        if (!copy.isEmpty() && QFile::copy(QStringLiteral(":/images/configDir/") + fileName, copy)) {
            QFile file(copy);
            if (file.open(QIODevice::ReadOnly)) {
                opened = true;
                bytes = file.readAll();
            }
        }
    }
    // On a missing file, as on a parse failure below, the page stays empty and
    // sigSoftKeyboardAlreadyLoad is not emitted.
    if (!opened) {
        qDebug() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    cJSON *root = cJSON_Parse(bytes.constData());
    if (!root)
        return;

    for (int row = 1; row <= 6; ++row) {
        // Rows are looked up as EveryKeyInfo_Row01 to EveryKeyInfo_Row06; a missing or non-array
        // row is skipped.
        const QByteArray rowName = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(row);
        cJSON *keys = cJSON_GetObjectItem(root, rowName.constData());
        if (!keys || !cJSON_IsArray(keys))
            continue;
        const int count = cJSON_GetArraySize(keys);
        for (int i = 0; i < count; ++i) {
            cJSON *key = cJSON_GetArrayItem(keys, i);
            int x = 0, y = 0, width = 0, height = 0, dec = 0;
            // A key without its place, size or usage cannot be drawn or named.
            if (!intMember(key, "PosX", x) || !intMember(key, "PosY", y) || !intMember(key, "Width", width)
                || !intMember(key, "Height", height) || !intMember(key, "Dec", dec))
                continue;
            cJSON *character = cJSON_GetObjectItem(key, "Character");
            const QString text
                = (character && cJSON_IsString(character)) ? QString::fromLocal8Bit(character->valuestring) : QString();
            const QString label = keyLabel(dec, text, m_layoutLanguageNum);
            if (dec == 36)
                qDebug() << "------------------------------------------ Soft strChar:" << label;
            auto *button = new SoftKeyboardButCustom(0, this);
            button->setKeySize(width, height);
            button->setGeometry(x, y, width, height);
            button->setKeyInfo(dec, label);
            button->show();
            m_keyNameMap.insert(dec, label);
            // A later key with the same Dec replaces the earlier entry in both maps.
            m_keyButtons.insert(dec, button);
            connect(button, SIGNAL(clicked()), this, SLOT(onKeyButtonClicked()));
        }
    }
    cJSON_Delete(root);

    addFixedLabels(m_keyNameMap, m_layoutLanguageNum);
    // Colours are applied once all keys exist, using what setThemeStyleSheet last stored.
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtons))
        button->setThemeStyleSheet(m_textColor, m_selectedColor, m_buttonColor);
    // Recorded only after a full build; this is what the early-return check compares against.
    m_builtLayout = fileName;
    emit sigSoftKeyboardAlreadyLoad();
}

void DSoftKeyboardPage::setThemeStyleSheet()
{
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    m_selectedColor = theme.TextCheckedColor;
    m_textColor = theme.DeviceSoftkeyboardButDefaultTextColor;
    m_buttonColor = theme.DeviceSoftkeyboardButColor;
    ui->frame_bg->setStyleSheet(QStringLiteral("\t\tQFrame#frame_bg{\t\tborder-radius: 8px;\t\tborder:0px solid "
                                               "rgb(%1);\t\tbackground-color: rgb(%2);\t\t}\t\t")
                                    .arg(theme.DeviceBorderColor, theme.DeviceBottomBgColor));
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtons))
        button->setThemeStyleSheet(m_textColor, m_selectedColor, m_buttonColor);
}

void DSoftKeyboardPage::setSelectMode(int mode) { m_selectMode = mode; }

void DSoftKeyboardPage::setCaptureFocus(bool isFocus) { m_isCaptureFocus = isFocus; }

void DSoftKeyboardPage::onKeyButtonClicked()
{
    auto *button = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!button)
        return;
    // Marking happens only in select mode 1 while capture focus is set; the click signal is
    // emitted in every case.
    if (m_selectMode == 1 && m_isCaptureFocus) {
        bool mark = true;
        if (isModifier(button->m_keyDec)) {
            ++m_modifierCount;
            // At most two keys from the 224 to 231 range stay marked: with the count at 2, a third
            // such click raises it to 3, is undone back to 2, and the key stays unmarked.
            if (m_modifierCount > 2) {
                --m_modifierCount;
                mark = false;
            }
        }
        if (mark) {
            // A marked key keeps its look when the pointer leaves; clickedKeyReset turns this back
            // on.
            button->setRestoreOnLeave(false);
            button->setKeyStatus(1);
            m_markedKeys.append(button);
        }
    }
    emit sigSoftKeyboardClicked(button->m_keyDec, button->m_keyCharacter);
}

void DSoftKeyboardPage::clickedKeyReset()
{
    for (SoftKeyboardButCustom *button : qAsConst(m_markedKeys)) {
        button->setRestoreOnLeave(true);
        button->setKeyStatus(0);
    }
    m_markedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::resetKeyStatus(int keyDec)
{
    // Does nothing outside select mode 1 with capture focus, the same condition under which marks
    // are made.
    if (m_selectMode != 1 || !m_isCaptureFocus)
        return;
    SoftKeyboardButCustom *button = m_keyButtons.value(keyDec, nullptr);
    // Keys marked by clicks are left alone; only an unmarked key is set back to status 0.
    if (!button || m_markedKeys.contains(button))
        return;
    button->setRestoreOnLeave(true);
    button->setKeyStatus(0);
}
