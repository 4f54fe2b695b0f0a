#pragma once

// The device page over one plugged simulated keyboard, for the on-board tests.
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "IndexNameList.h"
#include "hidsim.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QComboBox>
#include <QDir>
#include <QStringList>
#include <QXmlStreamReader>

struct OnboardDevice
{
    explicit OnboardDevice(const char *model)
        : id(hidsim::plug(hidsim::model(model)))
    {
        fixture.page->updateHidDeviceList(DevicePageTestSupport::records({ id }));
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

    DevicePageTestSupport::Page fixture;
    int id;
};
