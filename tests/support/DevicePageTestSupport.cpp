/*
 * Shared helpers for device page tests that run against the simulated HID devices of hidsim.
 * installDeviceModels loads the shipped model list into the DDataManager singleton's maps, which
 * pages and views read, so it must run before any page looks a model up. record and profilePathOf
 * turn a simulated device id into the hidStructInfo a page receives and into the path of that
 * device's profile file. flushed and answersHandled pump the event loop until a link has caught up
 * with the simulated device. keyboardReadyOnRequest and answerLightModes let a test hold back the
 * 0x0A answer and give it later.
 */
#include "DevicePageTestSupport.h"

#include "LinkTestSupport.h"

#include "CbNotice.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DEventWait.h"
#include "hidsim.h"
#include "profileListItem.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryFile>
#include <QTimer>

#include <cstring>
#include <list>

namespace DevicePageTestSupport {

void clearDeviceFolders()
{
    // Removes each folder under the user config path together with its contents; files directly in
    // that path stay.
    QDir config(DDataManager::instance()->m_userConfigPath);
    for (const QString &entry : config.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(config.filePath(entry)).removeRecursively();
}

void installDeviceModels()
{
    QFile resource(":/images/configDir/hidList.xml");
    QTemporaryFile copy;
    // readHidList takes a file-system path, which a ":/" resource lacks, so the list is copied
    // into a temporary file and flushed before it is read. The run stops with qFatal if either
    // file cannot be opened.
    if (!resource.open(QIODevice::ReadOnly) || !copy.open())
        qFatal("device-model list not readable");
    copy.write(resource.readAll());
    copy.flush();
    xmlInterface xml;
    std::list<HidListItem> models;
    xml.readHidList(copy.fileName().toLocal8Bit().toStdString(), models);
    DDataManager *data = DDataManager::instance();
    for (const HidListItem &item : models) {
        // All four maps are keyed by hidName. likeName is decoded as local 8-bit text, and the
        // other names as Latin-1.
        const QString name = QString::fromLatin1(item.hidName);
        data->m_likeNameMap.insert(name, QString::fromLocal8Bit(item.likeName));
        data->m_productNameMap.insert(name, QString::fromLatin1(item.productName));
        data->m_keyNumMap.insert(name, item.keyNum);
        data->m_hidListMap.insert(name, item);
    }
}

Page::Page()
    : xml(std::make_unique<xmlInterface>())
    , page(std::make_unique<DDevicePage>())
{
    // The macro file lies directly in the user config path, where clearDeviceFolders leaves it in
    // place.
    const QByteArray macroPath = (DDataManager::instance()->m_userConfigPath + "/tavrinMacro.xml").toLocal8Bit();
    page->setXmlPath(macroPath.constData(), xml.get());
    page->resize(1382, 844);
    // On a busy machine a link may take longer than the page's usual wait to
    // get ready, and a report longer than its usual wait to be confirmed
    // written; the tests check what the page does with a ready link and a
    // written report. A test of a wait that runs out sets a short one itself.
    page->m_linkReadyTimeoutMs = 20000;
    page->m_writeConfirmWaitMs = 30000;
}

Page::~Page() = default;

hidStructInfo record(int deviceId)
{
    hidStructInfo info;
    // The record is zeroed first and each strncpy copies at most size - 1 bytes, so every text
    // field ends in a terminator and longer text is cut.
    std::memset(&info, 0, sizeof info);
    const hidsim::DeviceSpec spec = hidsim::spec(deviceId);
    info.vid = spec.vid;
    info.pid = spec.pid;
    std::strncpy(info.hidPath, hidsim::path(deviceId).c_str(), sizeof info.hidPath - 1);
    std::strncpy(info.manufacturer, spec.manufacturer.c_str(), sizeof info.manufacturer - 1);
    std::strncpy(info.product, spec.product.c_str(), sizeof info.product - 1);
    std::strncpy(info.hidName, spec.model.c_str(), sizeof info.hidName - 1);
    std::strncpy(info.chipName, "chip", sizeof info.chipName - 1);
    info.hidType = spec.hidType;
    return info;
}

QList<hidStructInfo> records(const QList<int> &deviceIds)
{
    QList<hidStructInfo> list;
    for (int id : deviceIds)
        list.append(record(id));
    return list;
}

QString profilePathOf(int deviceId)
{
    const hidsim::DeviceSpec spec = hidsim::spec(deviceId);
    // The path is <user config>/<model>/<serial>/tavrinProFile.xml, taken from the simulated
    // device's spec.
    return DDataManager::instance()->m_userConfigPath + "/" + QString::fromStdString(spec.model) + "/"
        + QString::fromStdString(spec.serial) + "/tavrinProFile.xml";
}

QString lastNotice(DDevicePage &page) { return page.m_notice->text(); }

bool clickProfileRow(DDevicePage &page, int index)
{
    // A left press on the current-profile label comes first. Then the click signal of the row with
    // the matching index is emitted directly as a "Profile" click. Returns false if no row has
    // that index.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page.ui->label_currentProfileName, &press);
    for (profileListItem *row : page.m_profileItemList) {
        if (row->m_strProfileIndex == QString::number(index)) {
            emit row->sigProfileItemMouseClicked(row->m_strProfileIndex, "Profile");
            return true;
        }
    }
    return false;
}

bool flushed(DDeviceKeyboardLink *link, int deviceId)
{
    // Counts the 0x21 reports written so far and asks for the LCD configuration, which writes
    // another one. It then pumps events for up to 20 seconds until the count grows. Returns true
    // only if it grew, meaning the link has written as far as this request.
    const size_t before = hidsim::written(deviceId, 0x21).size();
    link->inquireLcdConfig();
    QElapsedTimer timer;
    timer.start();
    while (hidsim::written(deviceId, 0x21).size() <= before && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return hidsim::written(deviceId, 0x21).size() > before;
}

bool answersHandled(DDeviceKeyboardLink *link, int deviceId)
{
    if (!flushed(link, deviceId))
        return false;
    // The simulated device answers a report as it is written, so its answers
    // are ahead of this one; an answer to a key layer report, which nothing
    // waits for outside an on-board download, marks where they end.
    bool marked = false;
    // The connection is dropped before returning, because the lambda holds a reference to the
    // local marked.
    const QMetaObject::Connection connection
        = QObject::connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, [&marked] { marked = true; });
    hidsim::injectBytes(deviceId, LinkTestSupport::report(0x18, {}));
    DEventWait::until([&marked] { return marked; }, 20000);
    QObject::disconnect(connection);
    return marked;
}

hidsim::DeviceSpec keyboardReadyOnRequest(const char *model)
{
    hidsim::DeviceSpec spec = hidsim::model(model);
    // A do-nothing handler for report 0x0A replaces the model's own, so the simulated keyboard
    // sends nothing back for it until the test calls answerLightModes.
    spec.handlers[0x0A] = [](hidsim::SimDevice &, const hidsim::Report &) {};
    return spec;
}

void answerLightModes(int deviceId)
{
    // Injects a fixed 0x0A answer as if the keyboard had sent it.
    hidsim::injectBytes(deviceId,
        LinkTestSupport::report(0x0A, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 0xA5, 0xA5, 4, 5 }));
}

void runOnceWhen(QObject *scope, const std::function<bool()> &condition, const std::function<void()> &action)
{
    // A zero-interval timer owned by scope checks condition on each pass of the event loop. It
    // stops before running action, so action runs at most once. The timer lives until scope is
    // destroyed, which also ends the polling if condition never holds.
    auto *timer = new QTimer(scope);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, scope, [timer, condition, action] {
        if (!condition())
            return;
        timer->stop();
        action();
    });
    timer->start();
}

macroEventInfo macroEvent(const char *type, const char *code, const char *explain, const char *delay)
{
    macroEventInfo e {};
    // mark always gets the same 16 characters; the other fields come from the arguments.
    std::strcpy(e.mark, "0123456789abcdef");
    std::strcpy(e.type, type);
    std::strcpy(e.keyCode, code);
    std::strcpy(e.operateExplain, explain);
    std::strcpy(e.delay, delay);
    return e;
}

} // namespace DevicePageTestSupport
