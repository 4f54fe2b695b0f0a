#pragma once

#include "DDeviceKeyboardLink.h"
#include "xmlInterface.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Base of the test cases that drive one device link over a simulated device
// with a fresh profile file of two profiles.
class LinkTestCase : public QObject
{
protected:
    int m_id = 0;
    std::unique_ptr<DDeviceKeyboardLink> m_link;
    xmlInterface m_xml;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_profile;

    // Resets the simulator, plugs the model, opens a ready link and gives it
    // the profile file; false when a step fails.
    bool openDevice(const QString &model, int hidType);
    void closeDevice();

    // Proof that the command queue is drained: everything the link queued
    // before this call has been written once the probe is.
    bool drainQueue();
};
