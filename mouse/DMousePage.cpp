/*
 * Paints the mouse picture and, for each button listed in the model's layout JSON, a two-segment
 * leader line with dots, with a caption QPushButton at its end. The eight caption buttons sit in
 * an exclusive QButtonGroup whose ids are positions 0 to 7. m_keyValueList maps each position to
 * the button code used by the caption setters, so code 32 means position 1. Painting and placing
 * do nothing until parseMouseInfo succeeds and sets m_isMouseInfoLoaded. captionText turns a
 * customKeyInfo assignment into readable text, reading macros and profiles through xmlInterface.
 */
#include "DMousePage.h"

#include "DDataManager.h"
#include "MacroInfo.h"
#include "ProfileInfo.h"
#include "mouseLayoutFile.h"
#include "ui_DMousePage.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

#include <cJSON.h>

#include <cstring>

namespace {

// Untranslated source texts marked for lupdate under the DMousePage context. tr() translates them
// at run time, and their order matches the button positions.
const char *const kDefaultCaptions[8]
    = { QT_TRANSLATE_NOOP("DMousePage", "Left Click"), QT_TRANSLATE_NOOP("DMousePage", "Dpi Loop"),
          QT_TRANSLATE_NOOP("DMousePage", "Forward_L"), QT_TRANSLATE_NOOP("DMousePage", "Backward_L"),
          QT_TRANSLATE_NOOP("DMousePage", "Right Click"), QT_TRANSLATE_NOOP("DMousePage", "Center Click"),
          QT_TRANSLATE_NOOP("DMousePage", "Forward_R"), QT_TRANSLATE_NOOP("DMousePage", "Backward_R") };

// Parses "r,g,b[,a]" text, clamping each part to 0..255; a missing or non-numeric part is 0. For
// example, "300, 20,x" gives (255,20,0). With withAlpha, a string of only three parts is fully
// transparent; without it, the colour is opaque.
QColor colourOf(const QString &text, bool withAlpha)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const auto part = [&parts](int i) { return qBound(0, parts.value(i).trimmed().toInt(), 255); };
    const int alpha = withAlpha ? (parts.size() > 3 ? part(3) : 0) : 255;
    return QColor(part(0), part(1), part(2), alpha);
}

int intOf(cJSON *object, const char *name)
{
    cJSON *item = cJSON_GetObjectItem(object, name);
    return item && cJSON_IsNumber(item) ? item->valueint : 0;
}

} // namespace

DMousePage::DMousePage(const QString &modelName, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePage)
    , m_hidName(modelName)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    // The background rectangle in paintEvent reaches past this fixed 700x210 area on every side.
    setFixedSize(700, 210);
    m_imagePath = DDataManager::resourcesDir() + QStringLiteral("/images/hidImages/Keyboard_") + modelName
        + QStringLiteral(".png");
    translateDefaults();

    // Position 0 is a disabled, uncheckable left-click label that is visible from the start. The
    // others stay hidden until the layout lists their index.
    m_keyButtons[0] = new QPushButton(tr("Left Click"), this);
    m_keyButtons[0]->setObjectName(QStringLiteral("Pushbutton_leftMouse"));
    m_keyButtons[0]->setEnabled(false);
    m_keyButtons[0]->setStyleSheet(
        QStringLiteral("color:rgb(105,105,105);font:75 10pt \"Microsoft YaHei\";background-color:transparent;"));
    for (int i = 1; i < 8; ++i) {
        m_keyButtons[i] = new QPushButton(m_defaultCaptions[i], this);
        m_keyButtons[i]->setCheckable(true);
        m_keyButtons[i]->hide();
    }
    // Positions 6 and 7 can show captions but, being disabled, never send clicks.
    m_keyButtons[6]->setEnabled(false);
    m_keyButtons[7]->setEnabled(false);
    m_captionFont.setPointSize(10);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (int i = 0; i < 8; ++i) {
        m_keyButtons[i]->setFont(m_captionFont);
        m_group->addButton(m_keyButtons[i], i);
    }
    // The string-based connect is checked at run time. The int overload passes the button's group
    // id, which is its position.
    connect(m_group, SIGNAL(buttonClicked(int)), this, SLOT(onCurMouseIndexChanged(int)));
    // This is the position-to-code table used by positionOf. Position 4 (Right Click) has code 2
    // and position 5 has code 4.
    m_keyValueList = { 1, 32, 16, 8, 2, 4, 6, 7 };
    for (int i = 1; i < 8; ++i)
        m_keyButtons[i]->setToolTip(m_keyButtons[i]->text());
    changeAppTheme();
}

DMousePage::~DMousePage() { delete ui; }

void DMousePage::translateDefaults()
{
    // This is called again from resetButtonCaptions so that captions follow a language change.
    for (int i = 0; i < 8; ++i)
        m_defaultCaptions[i] = tr(kDefaultCaptions[i]);
}

void DMousePage::loadMouseInfo(const QString &modelName)
{
    m_hidName = modelName;
    const QByteArray text = mouseLayoutFile::readText(mouseLayoutFile::pathFor(modelName));
    if (!text.isEmpty())
        parseMouseInfo(text);
}

bool DMousePage::parseMouseInfo(const QByteArray &text)
{
    // Everything is cleared first, so a failed parse leaves nothing to draw or place.
    m_isMouseInfoLoaded = false;
    m_mouseKeyList.clear();
    m_mouseKeyMap.clear();
    cJSON *root = cJSON_ParseWithLength(text.constData(), size_t(text.size()));
    if (!root)
        return false;
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        return false;
    }
    // Only numbers that are present override the text box size and supportEnableXY.
    if (cJSON *mouse = cJSON_GetObjectItem(root, "Mouse")) {
        // A key the object lacks keeps its default.
        const auto take = [mouse](const char *name, int &value) {
            cJSON *item = cJSON_GetObjectItem(mouse, name);
            if (cJSON_IsNumber(item))
                value = item->valueint;
        };
        take("showInfoTextWidth", m_showInfoTextWidth);
        take("showInfoTextHeight", m_showInfoTextHeight);
        take("supportEnableXY", m_supportEnableXY);
    }
    cJSON *rows = cJSON_GetObjectItem(root, "EveryKeyInfo_Row00");
    if (cJSON_IsArray(rows)) {
        cJSON *object = nullptr;
        cJSON_ArrayForEach(object, rows)
        {
            // Each array element becomes a record. A missing number is 0, so an element without
            // Index lands on position 0.
            mouseKeyInfo info {};
            info.PosX01 = intOf(object, "PosX01");
            info.PosY01 = intOf(object, "PosY01");
            info.PosX02 = intOf(object, "PosX02");
            info.PosY02 = intOf(object, "PosY02");
            info.PosX03 = intOf(object, "PosX03");
            info.PosY03 = intOf(object, "PosY03");
            info.Index = intOf(object, "Index");
            info.Dec = intOf(object, "Dec");
            info.qtDec = intOf(object, "qtDec");
            cJSON *name = cJSON_GetObjectItem(object, "Character");
            if (cJSON_IsString(name))
                std::strncpy(info.Character, name->valuestring, sizeof info.Character - 1);
            m_mouseKeyList.append(info);
            // QMap::insert replaces an existing key, so with two rows for the same Index the map
            // holds the later one while the list holds both.
            m_mouseKeyMap.insert(info.Index, info);
            if (info.Index >= 0 && info.Index <= 7)
                m_keyButtons[info.Index]->show();
        }
    }
    cJSON_Delete(root);
    m_isMouseInfoLoaded = true;
    // The repaint is scheduled before listeners learn that the layout is ready.
    update();
    emit sigMouseInfoAlreadyLoad();
    return true;
}

void DMousePage::changeAppTheme()
{
    const ThemeColor &t = DDataManager::instance()->m_themeColor;
    // The page sheet styles every caption button; button 0 then gets its own sheet with the
    // left-key colour.
    setStyleSheet(QStringLiteral("QPushButton{color:rgb(%1);background-color:transparent;border:none;"
                                 "font:75 10pt \"%2\";}"
                                 "QPushButton:pressed,QPushButton:checked{color:rgb(%3);}"
                                 "QPushButton:hover{background-color:rgb(%4);border:1px solid rgb(%3);"
                                 "border-radius:4px;}")
                      .arg(t.TextDefaultColor, t.TextFont, t.TextCheckedColor, t.DeviceControlHoverColor));
    if (m_keyButtons[0])
        m_keyButtons[0]->setStyleSheet(QStringLiteral("color:rgb(%1);font:75 10pt \"%2\";background-color:transparent;")
                                           .arg(t.DeviceMouseLeftKeyTextColor, t.TextFont));
    // Only the background keeps an alpha part; the line and dot colours are opaque.
    m_bgColor = colourOf(t.DeviceMouseBgColor, true);
    ui->frame_MouseBg->setStyleSheet(
        QStringLiteral("#frame_MouseBg{border:0px solid rgb(%1);}").arg(t.DeviceMouseBgColor));
    m_drawLineColor = colourOf(t.DeviceMouseDrawLineColor, false);
    m_drawEllipseColor = colourOf(t.DeviceMouseDrawEllipseColor, false);
    m_drawLineLeftKeyColor = colourOf(t.DeviceMouseDrawLineLeftKeyColor, false);
    m_drawEllipseLeftKeyColor = colourOf(t.DeviceMouseDrawEllipseLeftKeyColor, false);
    m_selectedColor = colourOf(t.TextCheckedColor, false);
    update();
}

// Returns -1 for a code not in the table, and every caller skips that case.
int DMousePage::positionOf(int keyValue) const { return m_keyValueList.indexOf(keyValue); }

void DMousePage::resetButtonCaptions()
{
    translateDefaults();
    for (int i = 0; i < 8; ++i) {
        m_keyButtons[i]->setText(m_defaultCaptions[i]);
        // Button 0 never gets a tooltip, in line with the constructor.
        if (i > 0)
            m_keyButtons[i]->setToolTip(m_defaultCaptions[i]);
    }
}

void DMousePage::restoreButtonCaption(int buttonCode)
{
    const int position = positionOf(buttonCode);
    // Only the text is restored; a tooltip set by updateButtonCaption stays.
    if (position >= 0)
        m_keyButtons[position]->setText(tr(kDefaultCaptions[position]));
}

void DMousePage::setButtonCaption(int buttonCode, const QString &text)
{
    const int position = positionOf(buttonCode);
    if (position >= 0)
        m_keyButtons[position]->setText(text);
}

QString DMousePage::captionText(const customKeyInfo &info) const
{
    // Value and operateType are char texts. A text that is not a number parses as 0, so it selects
    // case 0 or entry 0.
    const QByteArray value(info.Value);
    const int number = value.trimmed().toInt();
    switch (QByteArray(info.operateType).trimmed().toInt()) {
    case 0:
        return m_keyNameMap.value(number, tr("Unknow"));
    case 1: {
        MacroInfo macro {};
        if (m_xmlInterface) {
            // The macro is looked up by Value in the user config file. Its name is then forced to
            // end inside the buffer. A macro "Run" with mode 2 reads "Run:Play multiple times",
            // and an unknown mode leaves "Run:".
            const QString path = DDataManager::instance()->m_userConfigPath + QStringLiteral("/tavrinMacro.xml");
            m_xmlInterface->readMacroInfo(path.toLocal8Bit().toStdString(), info.Value, macro);
        }
        macro.name[sizeof macro.name - 1] = '\0';
        static const char *const modes[4] = { QT_TR_NOOP("Play once"), QT_TR_NOOP("Play multiple times"),
            QT_TR_NOOP("Continous playback on/off"), QT_TR_NOOP("Play while assigned key is pressed") };
        const int mode = QByteArray(info.mode).trimmed().toInt();
        return QString::fromUtf8(macro.name) + QLatin1Char(':')
            + (mode >= 1 && mode <= 4 ? tr(modes[mode - 1]) : QString());
    }
    case 2: {
        static const char *const names[8]
            = { "L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN" };
        // Value is "mods,key". Each set bit of mods adds one modifier, lowest bit first: "5,30"
        // gives "L_CTRL+L_ALT" plus the name of key 30 when the map has it. Zero or negative mods
        // add none.
        const QList<QByteArray> parts = value.split(',');
        const int mods = parts.value(0).trimmed().toInt();
        QStringList texts;
        for (int bit = 0; bit < 8; ++bit) {
            if (mods > 0 && (mods & (1 << bit)))
                texts.append(QLatin1String(names[bit]));
        }
        const int key = parts.value(1).trimmed().toInt();
        if (m_keyNameMap.contains(key))
            texts.append(m_keyNameMap.value(key));
        return texts.join(QLatin1Char('+'));
    }
    case 3: {
        static const char *const names[13]
            = { QT_TR_NOOP("Volume Up"), QT_TR_NOOP("Volume Down"), QT_TR_NOOP("Mute"), QT_TR_NOOP("Play/Pause"),
                  QT_TR_NOOP("Next track"), QT_TR_NOOP("Prev track"), QT_TR_NOOP("Stop"), nullptr, QT_TR_NOOP("Player"),
                  QT_TR_NOOP("Calculator"), QT_TR_NOOP("Computer"), QT_TR_NOOP("Browser"), QT_TR_NOOP("Email") };
        // Entry 7 has no text, so number 7 reads "Unknow" like any number out of range.
        return number >= 0 && number < 13 && names[number] ? tr(names[number]) : tr("Unknow");
    }
    case 4: {
        static const char *const names[8] = { QT_TR_NOOP("Mouse Left"), QT_TR_NOOP("Mouse Center"),
            QT_TR_NOOP("Mouse Right"), QT_TR_NOOP("Scroll Up"), QT_TR_NOOP("Scroll Down"), QT_TR_NOOP("Forward"),
            QT_TR_NOOP("Backward"), QT_TR_NOOP("Sniper Key") };
        return number >= 0 && number < 8 ? tr(names[number]) : tr("Unknow");
    }
    case 5:
        return tr("Disable");
    case 6:
        return QString::fromUtf8(value);
    case 7: {
        ProfileInfo profile {};
        // An empty caption is shown when no interface is set or the profile cannot be read.
        if (m_xmlInterface && m_xmlInterface->readProfileInfo(m_profilePath, info.Value, profile))
            return QString::fromUtf8(profile.name);
        return QString();
    }
    case 8: {
        const QString path = QString::fromUtf8(value);
        // The text after the last '/' is kept. With no '/', lastIndexOf gives -1 and the whole
        // path is kept.
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }
    case 9: {
        static const char *const names[12] = { QT_TR_NOOP("Close window"), "", QT_TR_NOOP("Show desktop"),
            QT_TR_NOOP("Open my computer"), QT_TR_NOOP("Lock computer"), QT_TR_NOOP("Copy"), QT_TR_NOOP("Cut"),
            QT_TR_NOOP("Stick"), QT_TR_NOOP("Find"), QT_TR_NOOP("New"), QT_TR_NOOP("Print"), QT_TR_NOOP("Save") };
        // Entry 1 is empty, so number 1 gives an empty caption instead of a translation lookup.
        if (number == 1)
            return QString();
        return number >= 0 && number < 12 ? tr(names[number]) : tr("Unknow");
    }
    default:
        return tr("Unknow");
    }
}

void DMousePage::updateButtonCaption(int buttonCode, customKeyInfo info)
{
    // The assignment is stored even when the code has no button.
    m_keyItem = info;
    const QString full = captionText(m_keyItem);
    // The visible text is elided to 110 pixels in the caption font. Positions 1 to 7 keep the full
    // text as a tooltip.
    const QString shown = DDataManager::elideText(QFont(m_captionFont), full, 110);
    const int position = positionOf(buttonCode);
    if (position < 0)
        return;
    if (position > 0)
        m_keyButtons[position]->setToolTip(full);
    m_keyButtons[position]->setText(shown);
}

void DMousePage::onCurMouseIndexChanged(int selIndex)
{
    // The signal goes out for every click. The dot highlight only changes when the layout has a
    // row for the clicked position.
    if (selIndex >= 1 && selIndex <= 7)
        m_keyButtons[selIndex]->setChecked(true);
    emit sigMouseButtonClicked(selIndex);
    if (!m_mouseKeyMap.contains(selIndex))
        return;
    m_selectedKeyInfo = m_mouseKeyMap.value(selIndex);
    m_isKeySelected = true;
    update();
}

void DMousePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_isMouseInfoLoaded)
        return;
    const int w = m_showInfoTextWidth;
    const int h = m_showInfoTextHeight;
    for (const mouseKeyInfo &info : qAsConst(m_mouseKeyList)) {
        if (info.Index < 0 || info.Index > 7)
            continue;
        // Keys 0 to 3 place their box to the left of the line end and keys 4 to 7 to the right,
        // centred vertically on it. With w 80, h 20 and an end at (200,100), key 2 gets left 116
        // and top 90, while key 5 gets left 206.
        const int left = info.Index <= 3 ? info.PosX03 - w - 4 : info.PosX03 + 6;
        m_keyButtons[info.Index]->setGeometry(left, info.PosY03 - h / 2, w, h);
    }
}

void DMousePage::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (!m_isMouseInfoLoaded)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_bgColor);
    painter.drawRect(QRect(QPoint(-3, -3), QPoint(702, 212)));
    // The picture is loaded from disk on every paint. It is drawn 100x180 around the centre; a
    // 700x210 contents rect puts it at (300,15).
    const QImage picture(m_imagePath);
    if (!picture.isNull())
        painter.drawImage(QRect(contentsRect().width() / 2 - 50, contentsRect().height() / 2 - 90, 100, 180), picture);

    const int d = m_ellipseSize;
    for (const mouseKeyInfo &record : qAsConst(m_mouseKeyList)) {
        // Drawing goes through the map, so duplicate rows of one Index both draw the later row.
        const mouseKeyInfo info = m_mouseKeyMap.value(record.Index);
        const int p[6] = { info.PosX01, info.PosY01, info.PosX02, info.PosY02, info.PosX03, info.PosY03 };
        std::memcpy(m_linePoints, p, sizeof p);
        const int x1 = p[0], y1 = p[1], x2 = p[2], y2 = p[3], x3 = p[4], y3 = p[5];
        const bool selected = m_isKeySelected && record.Index == m_selectedKeyInfo.Index;
        // The left key uses its own colours and fixed dot offsets, and it never takes the selected
        // highlight.
        if (record.Index == 0) {
            painter.setPen(QPen(m_drawLineLeftKeyColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawLine(x1, y1, x2, y2);
            painter.drawLine(x2, y2, x3, y3);
            painter.setBrush(m_drawEllipseLeftKeyColor);
            painter.drawEllipse(x1, y1 - 1, d, d);
            painter.drawEllipse(x3 - 3, y3 - 2, d, d);
            continue;
        }
        m_lineColor = selected ? m_selectedColor : m_drawLineColor;
        m_ellipseColor = selected ? m_selectedColor : m_drawEllipseColor;
        painter.setPen(QPen(m_lineColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(x1, y1, x2, y2);
        painter.drawLine(x2, y2, x3, y3);
        painter.setBrush(m_ellipseColor);
        // A per-key nudge for the start dot: key 4 draws at (x1-5, y1-1).
        static const int start[8][2]
            = { { 0, 0 }, { -1, -1 }, { 0, -3 }, { 0, -4 }, { -5, -1 }, { -1, -2 }, { 0, 0 }, { 0, 0 } };
        if (record.Index >= 1 && record.Index <= 7) {
            m_ellipsePos[0] = x1 + start[record.Index][0];
            m_ellipsePos[1] = y1 + start[record.Index][1];
            painter.drawEllipse(m_ellipsePos[0], m_ellipsePos[1], d, d);
            // The end dot sits a little left of the line end for keys 1 to 3 and a little right of
            // it for keys 4 to 7.
            painter.drawEllipse(record.Index <= 3 ? x3 - 3 : x3 + 1, y3 - 2, d, d);
        }
        if (selected) {
            painter.setPen(Qt::NoPen);
            // The glow is centred 2 pixels inside the start dot and fades from the dot colour to
            // transparent over a radius of 6.
            const int cx = m_ellipsePos[0] + 2;
            const int cy = m_ellipsePos[1] + 2;
            QRadialGradient glow(cx, cy, 6, cx, cy);
            glow.setColorAt(0, m_ellipseColor);
            glow.setColorAt(1, QColor(0, 0, 0, 0));
            painter.setBrush(glow);
            painter.drawEllipse(QRect(QPoint(cx - 6, cy - 6), QPoint(cx + 5, cy + 5)));
        }
    }
}
