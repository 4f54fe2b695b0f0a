#pragma once

// The device page over one plugged simulated keyboard, for the on-board tests.
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "IndexNameList.h"
#include "LinkTestSupport.h"
#include "LogLines.h"
#include "MainHidInterFace.h"
#include "hidsim.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QThread>
#include <QXmlStreamReader>

#include <atomic>
#include <functional>
#include <memory>

// How long the page waits for an answer of the keyboard that comes: far
// beyond what a loaded machine takes, so that only an answer that never comes
// runs out. A test of an answer left out sets the page's own short wait for
// that answer only: the page reads its wait time when a wait starts.
constexpr int AnswerWaitMs = 30000;

struct OnboardDevice
{
    explicit OnboardDevice(const char *model)
        : id(hidsim::plug(hidsim::model(model)))
    {
        DDevicePage &p = page();
        p.m_linkReadyTimeoutMs = AnswerWaitMs;
        p.m_writeConfirmWaitMs = AnswerWaitMs;
        p.m_onboardAckWaitMs = AnswerWaitMs;
        p.m_onboardStatusWaitMs = AnswerWaitMs;
        p.updateHidDeviceList(DevicePageTestSupport::records({ id }));
    }
    static void clearUserConfig()
    {
        hidsim::reset();
        QDir config(DDataManager::instance()->m_userConfigPath);
        for (const QString &entry : config.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(config.filePath(entry)).removeRecursively();
    }
    DDevicePage &page() { return *fixture.page; }
    xmlInterface &xml() { return *fixture.xml; }
    void enter() { page().onCurIndexChangedSelMode(1); }
    std::string listPath() { return page().m_onboardProFilePath; }
    std::string layerPath(int layer) { return page().onboardLayerPath(layer); }
    static QStringList pairs(const IndexNameList &list, bool withNames)
    {
        QStringList out;
        for (const auto &pair : list)
            out << QString::fromStdString(pair.first)
                    + (withNames ? "=" + QString::fromStdString(pair.second) : QString());
        return out;
    }
    QStringList listNames()
    {
        IndexNameList list;
        xml().readMacroList(listPath(), list);
        return pairs(list, true);
    }
    // Indices of a layer file's elements in document order.
    QStringList layerIndices(int layer)
    {
        QStringList out;
        QFile file(QString::fromStdString(layerPath(layer)));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("config"))
                out << reader.attributes().value("index").toString();
        }
        return out;
    }
    // Key codes of configuration 1 of a layer, in file order.
    QStringList keyCodes(int layer)
    {
        std::list<std::string> codes;
        xml().readKeyCodeList(layerPath(layer), "1", codes);
        QStringList out;
        for (const std::string &code : codes)
            out << QString::fromStdString(code);
        return out;
    }
    customKeyInfo item(int layer, int config, const char *keyCode)
    {
        customKeyInfo info {};
        xml().readKeyItem(layerPath(layer), std::to_string(config).c_str(), keyCode, info);
        return info;
    }
    void makeCurrent(int index)
    {
        QComboBox *box = page().ui->comboBox_OnboardProfile;
        box->setCurrentIndex(box->findData(index));
        page().onOnboardProfileComboxCurrentIndexChanged(box->currentText());
    }
    void rename(int index, const QString &name)
    {
        makeCurrent(index);
        page().onProfileModifyName();
        page().ui->lineEdit_OnboardModifyProfileName->setText(name);
        page().on_pushButton_OnboardSave_clicked();
    }
    DDeviceKeyboardLink *link() { return page().m_deviceLinkMap.value(QString::fromStdString(hidsim::path(id))); }
    // The command of the marker report flush() writes.
    static constexpr uint8_t FlushMarker = 0x7E;
    // Every report queued to the keyboard before the call has been written
    // once it returns true (a resend the page queued before it gave up
    // included): a marker report the keyboard ignores goes through the same
    // queue.
    bool flush()
    {
        DDeviceKeyboardLink *l = link();
        if (!l || !l->m_hidInterface)
            return false;
        const int before = LinkTestSupport::writtenCount(id, FlushMarker);
        unsigned char report[64] = { 0x01, FlushMarker };
        return l->m_hidInterface->hidWriteData(report, 64) == 0
            && LinkTestSupport::waitWritten(id, FlushMarker, before + 1, AnswerWaitMs);
    }
    // Runs action when the count-th answer to a macro report, counted from
    // now, reaches the keyboard's link: right after the page has taken it,
    // before it sends the next report and waits for its answer.
    void onMacroAnswer(int count, const std::function<void()> &action)
    {
        auto seen = std::make_shared<int>(0);
        QObject::connect(link(), &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, link(), [seen, count, action] {
            if (++*seen == count)
                action();
        });
    }

    DevicePageTestSupport::Page fixture;
    int id;
};
