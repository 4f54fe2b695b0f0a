// The device page in on-board mode: the on-board key view with its captions,
// the layer switch, the configuration and layer menus and the help bubble.
#include "ArrowWidget.h"
#include "DDevicePage.h"
#include "DOnboardPage.h"
#include "DResetDefaultPage.h"
#include "SoftKeyboardButCustom.h"
#include "onboardExplainDia.h"
#include "onboardProfileMenuToolWidget.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QHash>
#include <QLayout>

#include <tinyxml.h>

#include <cstdlib>

namespace {

// An attribute of an item into a record field, cut to the field.
template <size_t N> void copyAttribute(char (&field)[N], const TiXmlElement *item, const char *name)
{
    const char *value = item->Attribute(name);
    qstrncpy(field, value ? value : "", N);
}

} // namespace

void DDevicePage::createOnboardView()
{
    m_onboardPage = new DOnboardPage(ui->onboardFrame);
    if (ui->onboardFrame->layout())
        ui->onboardFrame->layout()->addWidget(m_onboardPage);
    m_onboardPage->loadModelLayout(QString::fromUtf8(m_currentHidInfo.hidName));
    connect(m_onboardPage, &DOnboardPage::sigKeyboardClicked, this, &DDevicePage::onOnboardKeyboardClicked);
    connect(m_onboardPage, &DOnboardPage::sigKeyboardMouseRightKeyClicked, this,
        &DDevicePage::onKeyboardMouseRightKeyClicked);
}

// An editor opened for a key of one layer of one configuration writes nothing
// once the view shows another: it is let go of as at a change of device, and
// the next key click binds it to the key and layer shown.
void DDevicePage::unbindOnboardEditors()
{
    unbindKeyFunctionEditors();
    m_resetDefaultPage->setKeyInfo(-1, tr("Empty"));
}

void DDevicePage::onCurIndexChangedOn_board(int selIndex)
{
    unbindOnboardEditors();
    m_onboardLayer = selIndex;
    if (m_onboardPage) {
        m_onboardPage->clearCurrentKey();
        m_onboardPage->clearKeyFunctions();
        updateOnboardKeyTexts();
    }
}

// Every key shows what the current layer of the current configuration gives
// it; keys without an item show nothing. The configuration is read once and
// each key takes the first item of its code, as a lookup by code would.
void DDevicePage::updateOnboardKeyTexts()
{
    if (!m_onboardPage)
        return;
    m_onboardPage->clearCurrentKey();
    m_onboardPage->clearKeyFunctions();
    const char *layerFile = onboardLayerPath(m_onboardLayer);
    if (!layerFile || layerFile[0] == '\0' || !m_xmlInterface)
        return;
    const QByteArray key = QByteArray::number(currentOnboardProfileIndex);
    const XmlElementPtr config = m_xmlInterface->findElement(layerFile, key.constData());
    const TiXmlElement *keys = config ? config->FirstChildElement("macro") : nullptr;
    if (!keys)
        return;
    QHash<QByteArray, const TiXmlElement *> firstByCode;
    for (const TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (const char *code = e->Attribute("keyCode"))
            firstByCode.insert(QByteArray(code), firstByCode.value(QByteArray(code), e));
    }
    for (const TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *codeText = e->Attribute("keyCode");
        if (!codeText)
            continue;
        // A code written otherwise than in plain decimal (04) finds no item.
        const int code = std::atoi(codeText);
        const TiXmlElement *item = firstByCode.value(QByteArray::number(code), nullptr);
        // Items of keys the view does not have (gaps included) have nothing to show.
        SoftKeyboardButCustom *button = code == 0 ? nullptr : m_onboardPage->m_keyButtonMap.value(code, nullptr);
        if (!item || !button)
            continue;
        customKeyInfo record {};
        copyAttribute(record.keyCode, item, "keyCode");
        copyAttribute(record.keyChar, item, "keyChar");
        copyAttribute(record.operateType, item, "operateType");
        copyAttribute(record.repeatNum, item, "repeatNum");
        copyAttribute(record.mode, item, "mode");
        copyAttribute(record.Value, item, "Value");
        m_customKeyInfo = record;
        button->setKeyFunction(std::atoi(record.operateType), std::atoi(record.mode), onboardKeyCaption());
    }
}

// One key of the view shows again what the current layer gives it, after an
// edit that did not come through a key-function page.
void DDevicePage::showOnboardKeyFunction(int keyDec)
{
    SoftKeyboardButCustom *button = m_onboardPage ? m_onboardPage->m_keyButtonMap.value(keyDec, nullptr) : nullptr;
    const char *layerFile = onboardLayerPath(m_onboardLayer);
    if (!button || !layerFile || !m_xmlInterface)
        return;
    const QByteArray key = QByteArray::number(currentOnboardProfileIndex);
    customKeyInfo record {};
    if (!m_xmlInterface->readKeyItem(layerFile, key.constData(), QByteArray::number(keyDec).constData(), record)) {
        button->setKeyFunction(-1, -1, QString());
        return;
    }
    m_customKeyInfo = record;
    button->setKeyFunction(std::atoi(record.operateType), std::atoi(record.mode), onboardKeyCaption());
}

// Shows a menu or help bubble as the page's one pop-up; the earlier one goes.
void DDevicePage::showArrowPopup(ArrowWidget *popup, QWidget *anchor, int width, int height)
{
    if (m_arrowMenu) {
        m_arrowMenu->hide();
        m_arrowMenu->deleteLater();
    }
    m_arrowMenu = popup;
    m_arrowMenu->setFixedSize(width, height);
    const QPoint point = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height() - 6));
    m_arrowMenu->move(point.x() - 100, point.y() - 13);
    m_arrowMenu->show();
}

void DDevicePage::connectMenuItem(onboardProfileMenuToolWidget *menu, void (onboardProfileMenuToolWidget::*item)(),
    std::function<void()> action, const QString &failure)
{
    // The menu acts on the configuration it was opened for: once the page
    // shows another device or configuration, its items write nothing. The
    // menu stays until the item's action (its question or dialog) returned.
    const DeviceTicket ticket = takeDeviceTicket();
    connect(menu, item, this, [this, ticket, action, failure] {
        if (!stillOnPage(ticket)) {
            onCloseMenuWidow();
            showNotice(failure);
            return;
        }
        const HeldAction held(this);
        action();
    });
}

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked()
{
    auto *menu = new onboardProfileMenuToolWidget(1, this);
    menu->setMenuType(1);
    menu->setWindowOpacity(1.0);
    connect(menu, SIGNAL(sigCloseMenuWidow()), this, SLOT(onCloseMenuWidow()));
    using Menu = onboardProfileMenuToolWidget;
    const QString failed = tr("Operate failed");
    connectMenuItem(menu, &Menu::sigProfileCreateNew, [this] { onProfileCreateNew(); }, failed);
    connectMenuItem(menu, &Menu::sigProfileExport, [this] { onProfileExport(); }, tr("Export profile failed"));
    connectMenuItem(menu, &Menu::sigProfileImport, [this] { onProfileImport(); }, tr("Import profile failed"));
    connectMenuItem(menu, &Menu::sigProfileDelete, [this] { onProfileDelete(); }, failed);
    connectMenuItem(menu, &Menu::sigProfileRestore, [this] { onProfileRestore(); }, failed);
    connectMenuItem(menu, &Menu::sigProfileModifyName, [this] { onProfileModifyName(); }, failed);
    auto *popup = new ArrowWidget(0, this);
    popup->setStartPos(93);
    popup->setCenterWidget(menu);
    showArrowPopup(popup, ui->pushButton_OnboardMoreOperate, 200, 210);
}

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked()
{
    const QString model = QString::fromUtf8(m_currentHidInfo.hidName);
    const bool fewPresets = model == QLatin1String("KBD011RGB") || model == QLatin1String("KBD083RGB");
    auto *menu = new onboardProfileMenuToolWidget(2, this);
    menu->setMenuType(fewPresets ? 2 : 0);
    menu->setFnItemVisible(m_hidDeviceType);
    const int height = m_hidDeviceType == 3 ? 210 : (fewPresets ? 110 : 180);
    menu->setWindowOpacity(1.0);
    connect(menu, SIGNAL(sigCloseMenuWidow()), this, SLOT(onCloseMenuWidow()));
    using Menu = onboardProfileMenuToolWidget;
    const QString failed = tr("Operate failed");
    connectMenuItem(menu, &Menu::sigConfigQWERTY, [this] { onConfigQWERTY(); }, failed);
    connectMenuItem(menu, &Menu::sigConfigMac, [this] { onConfigMac(); }, failed);
    connectMenuItem(menu, &Menu::sigConfigDvorak, [this] { onConfigDvorak(); }, failed);
    connectMenuItem(menu, &Menu::sigConfigFN, [this] { onConfigFN(); }, failed);
    connectMenuItem(menu, &Menu::sigConfigCleanLayer, [this] { onConfigCleanLayer(); }, failed);
    auto *popup = new ArrowWidget(0, this);
    popup->setStartPos(93);
    popup->setCenterWidget(menu);
    showArrowPopup(popup, ui->pushButton_OnboardConfigMoreOperate, 200, height);
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_arrowMenu)
        m_arrowMenu->hide();
}

void DDevicePage::showOnboardExplainDia()
{
    auto *help = new onboardExplainDia(this);
    help->setWindowOpacity(1.0);
    if (m_arrowMenu) {
        m_arrowMenu->hide();
        m_arrowMenu->deleteLater();
    }
    // Shown while the pointer rests on the help icon.
    m_arrowMenu = new ArrowWidget(0, this, ArrowWidget::Opening::ByHover);
    m_arrowMenu->setFixedSize(460, 510);
    m_arrowMenu->setStartPos(408);
    m_arrowMenu->setCenterWidget(help);
    QWidget *button = ui->toolButton_Explain;
    const QPoint point = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    m_arrowMenu->move(point.x() - 413, point.y() - button->height() + 12);
    m_arrowMenu->show();
}
