/*
 * Shows the mouse picture with one marker widget per LED read from the model's layout JSON, and
 * runs the buttons of three light areas: ring (type 0), scroll wheel (1) and logo (2). Two link
 * toggles tie the wheel and the logo to the ring. Their states are kept in m_scrollLinkStatus and
 * m_logoLinkStatus, read and written through xmlInterface under the profile path and index, and
 * announced by signals. setXmlPath has to come before loadLinkStatus or the toggles so that they
 * use the right file. With no xmlInterface, the states read as 0 and writes are skipped.
 */
#include "DMouseLightPage.h"

#include "DDataManager.h"
#include "mouseLayoutFile.h"
#include "mouseLightButtonCustom.h"
#include "ui_DMouseLightPage.h"
#include "xmlInterface.h"

#include <cJSON.h>

#include <cstring>

namespace {

// A member that is missing or not a number reads as 0. cJSON_IsNumber is false for a null item, so
// no separate check is needed.
int intOf(cJSON *object, const char *name)
{
    cJSON *item = cJSON_GetObjectItem(object, name);
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

} // namespace

DMouseLightPage::DMouseLightPage(const QString &modelName, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMouseLightPage)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    // The fixed 700x280 size is also the bound that parseLedInfo puts on marker sizes.
    setFixedSize(700, 280);
    // For model "M1" this gives <resources>/images/hidImages/Keyboard_M1.png. The border-image
    // stretches it over the frame.
    const QString picture = DDataManager::resourcesDir() + QStringLiteral("/images/hidImages/Keyboard_") + modelName
        + QStringLiteral(".png");
    ui->frame_Mouse->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(picture));
    setTooltips();
}

DMouseLightPage::~DMouseLightPage() { delete ui; }

void DMouseLightPage::setTooltips()
{
    ui->toolButton_AroundType->setToolTip(tr("Light Around"));
    ui->toolButton_ScrollType->setToolTip(tr("Scroll"));
    ui->toolButton_LogoType->setToolTip(tr("Logo"));
}

void DMouseLightPage::setXmlPath(const char *profilePath, xmlInterface *xml)
{
    // A null path is stored as empty. A path of 256 characters or more has no room for its
    // terminator, so it is emptied rather than cut.
    const char *path = profilePath ? profilePath : "";
    if (std::strlen(path) < sizeof m_profilePath)
        std::strcpy(m_profilePath, path);
    else
        m_profilePath[0] = '\0';
    // The pointer is stored as given; this page never deletes it.
    m_xmlInterface = xml;
}

void DMouseLightPage::loadMouseInfo(const QString &modelName)
{
    const QByteArray text = mouseLayoutFile::readText(mouseLayoutFile::pathFor(modelName));
    // Empty text, whether from an empty or an unreadable file, leaves the current LED lists and
    // flag as they were.
    if (!text.isEmpty())
        parseLedInfo(text);
}

bool DMouseLightPage::parseLedInfo(const QByteArray &text)
{
    // The lists are cleared before parsing, so text that fails to parse leaves them empty with the
    // flag false.
    m_isLedInfoLoaded = false;
    m_ledInfoList.clear();
    m_ledButtonList.clear();
    cJSON *root = cJSON_ParseWithLength(text.constData(), size_t(text.size()));
    if (!root)
        return false;
    // A root that is not an object, or that lacks the array, still ends with success and no LEDs.
    cJSON *leds = cJSON_IsObject(root) ? cJSON_GetObjectItem(root, "EveryKeyInfo_MouseLight0") : nullptr;
    if (cJSON_IsArray(leds)) {
        cJSON *object = nullptr;
        cJSON_ArrayForEach(object, leds)
        {
            // Each array element becomes one record. An element without the named numbers gives
            // zeros.
            mouseLedInfo info {};
            info.PosX = intOf(object, "PosX");
            info.PosY = intOf(object, "PosY");
            info.Width = intOf(object, "Width");
            info.Height = intOf(object, "Height");
            info.Index = intOf(object, "Index");
            info.validStatus = intOf(object, "validStatus");
            info.SidePosition = intOf(object, "SidePosition");
            m_ledInfoList.append(info);
            // The marker is a child of the page, so Qt deletes it along with the page.
            auto *marker = new mouseLightButtonCustom(this);
            // A size the widget cannot take (negative, huge) is held within the page.
            const int width = qBound(0, info.Width, 700);
            const int height = qBound(0, info.Height, 280);
            marker->setLedSize(width, height);
            // Only the size is bounded; the position is taken as read.
            marker->setGeometry(info.PosX, info.PosY, width, height);
            marker->setLedPosition(info.PosX, info.PosY);
            marker->Index = info.Index;
            marker->validStatus = info.validStatus;
            m_ledButtonList.append(marker);
        }
    }
    cJSON_Delete(root);
    m_isLedInfoLoaded = true;
    return true;
}

void DMouseLightPage::loadLinkStatus()
{
    // The profile index is passed as decimal text, so index 1 becomes "1". Light 1 is the scroll
    // link and light 2 is the logo link.
    const std::string key = std::to_string(m_profileIndex);
    m_scrollLinkStatus = m_xmlInterface ? m_xmlInterface->getLightLinkStatus(m_profilePath, key.c_str(), 1) : 0;
    const bool scroll = m_scrollLinkStatus == 1;
    // Each area button ends checked when its link is 1, and the ring button ends checked whatever
    // both links are.
    ui->toolButton_AroundType->setChecked(scroll);
    ui->toolButton_ScrollType->setChecked(scroll);
    ui->pushButton_LinkScroll->setChecked(scroll);
    emit sigScrollLinkStatus(m_scrollLinkStatus);
    m_logoLinkStatus = m_xmlInterface ? m_xmlInterface->getLightLinkStatus(m_profilePath, key.c_str(), 2) : 0;
    const bool logo = m_logoLinkStatus == 1;
    ui->toolButton_AroundType->setChecked(logo);
    ui->toolButton_LogoType->setChecked(logo);
    ui->pushButton_LinkLogo->setChecked(logo);
    emit sigLogoLinkStatus(m_logoLinkStatus);
    ui->toolButton_AroundType->setChecked(true);
}

void DMouseLightPage::on_toolButton_AroundType_clicked()
{
    ui->toolButton_AroundType->setChecked(true);
    // With the ring selected, the scroll and logo buttons show checked only when they are linked
    // to it.
    ui->toolButton_ScrollType->setChecked(m_scrollLinkStatus == 1);
    ui->toolButton_LogoType->setChecked(m_logoLinkStatus == 1);
    m_selLightType = 0;
    emit sigSelectMouseLightType(0);
}

void DMouseLightPage::on_toolButton_ScrollType_clicked()
{
    ui->toolButton_ScrollType->setChecked(true);
    ui->toolButton_AroundType->setChecked(m_scrollLinkStatus == 1);
    // The logo is checked only when both links are 1, since it reaches the wheel only through the
    // ring. With scroll 1 and logo 0, ring is on and logo is off.
    ui->toolButton_LogoType->setChecked(m_logoLinkStatus == 1 && m_scrollLinkStatus == 1);
    m_selLightType = 1;
    emit sigSelectMouseLightType(1);
}

void DMouseLightPage::on_toolButton_LogoType_clicked()
{
    ui->toolButton_LogoType->setChecked(true);
    // Mirrors the scroll case: the ring follows the logo link, and the wheel needs both links.
    ui->toolButton_AroundType->setChecked(m_logoLinkStatus == 1);
    ui->toolButton_ScrollType->setChecked(m_logoLinkStatus == 1 && m_scrollLinkStatus == 1);
    m_selLightType = 2;
    emit sigSelectMouseLightType(2);
}

void DMouseLightPage::on_pushButton_LinkScroll_clicked()
{
    // The toggle has already flipped when this runs, so its state is the new link value. It is
    // written to the profile before local state and listeners are updated.
    const int a = ui->pushButton_LinkScroll->isChecked() ? 1 : 0;
    if (m_xmlInterface)
        m_xmlInterface->setLightLinkStatus(m_profilePath, std::to_string(m_profileIndex).c_str(), 1, a);
    m_scrollLinkStatus = a;
    emit sigScrollLinkStatus(a);
    if (a == 1) {
        // Linking keeps a logo selection by re-running its handler, which now checks the ring and
        // the wheel. Any other selection falls back to the ring. The checks after that keep the
        // toggle, and a linked logo, shown as on.
        if (m_selLightType == 2) {
            on_toolButton_LogoType_clicked();
        } else {
            ui->toolButton_AroundType->setChecked(true);
            ui->toolButton_ScrollType->setChecked(true);
            on_toolButton_AroundType_clicked();
        }
        ui->pushButton_LinkScroll->setChecked(true);
        if (m_logoLinkStatus == 1)
            ui->toolButton_LogoType->setChecked(true);
        return;
    }
    // Unlinking turns the wheel button off. If the logo is still linked, the selection stays.
    // Otherwise a checked logo button becomes the selection, and failing that the ring does.
    ui->toolButton_ScrollType->setChecked(false);
    ui->pushButton_LinkScroll->setChecked(false);
    if (m_logoLinkStatus != 0)
        return;
    if (ui->toolButton_LogoType->isChecked()) {
        m_selLightType = 2;
        return;
    }
    m_selLightType = 0;
    ui->toolButton_AroundType->setChecked(true);
}

void DMouseLightPage::on_pushButton_LinkLogo_clicked()
{
    // Mirror of the scroll toggle with light 2. Linking keeps a wheel selection, and unlinking
    // falls back to the wheel, then to the ring.
    const int a = ui->pushButton_LinkLogo->isChecked() ? 1 : 0;
    if (m_xmlInterface)
        m_xmlInterface->setLightLinkStatus(m_profilePath, std::to_string(m_profileIndex).c_str(), 2, a);
    m_logoLinkStatus = a;
    emit sigLogoLinkStatus(a);
    if (a == 1) {
        if (m_selLightType == 1) {
            on_toolButton_ScrollType_clicked();
        } else {
            ui->toolButton_AroundType->setChecked(true);
            ui->toolButton_LogoType->setChecked(true);
            on_toolButton_AroundType_clicked();
        }
        ui->pushButton_LinkLogo->setChecked(true);
        if (m_scrollLinkStatus == 1)
            ui->toolButton_ScrollType->setChecked(true);
        return;
    }
    ui->toolButton_LogoType->setChecked(false);
    ui->pushButton_LinkLogo->setChecked(false);
    if (m_scrollLinkStatus != 0)
        return;
    if (ui->toolButton_ScrollType->isChecked()) {
        m_selLightType = 1;
        return;
    }
    m_selLightType = 0;
    ui->toolButton_AroundType->setChecked(true);
}

void DMouseLightPage::setLightTypeFrameDisabled(int ledOpenOrClose)
{
    // Only the value 1 disables the frame of area buttons; any other value enables it.
    ui->frame_4->setEnabled(ledOpenOrClose != 1);
}

void DMouseLightPage::changeAppTheme()
{
    const ThemeColor &t = DDataManager::instance()->m_themeColor;
    ui->frame_bg->setStyleSheet(
        QStringLiteral("#frame_bg{border:1px solid rgb(%1);background-color:rgb(%1);}").arg(t.DeviceMouseBgColor));
}

void DMouseLightPage::retranslate()
{
    // retranslateUi resets only designer texts. The tooltips are set in code, so they are applied
    // again.
    ui->retranslateUi(this);
    setTooltips();
}
