/*
 * Opens one simulated device and its link per test, together with a temporary two-profile file.
 * openDevice must succeed first, because drainQueue and closeDevice use the link and device id it
 * stores.
 */
#include "LinkTestCase.h"

#include "LinkTestSupport.h"
#include "hidsim.h"

using namespace LinkTestSupport;

bool LinkTestCase::openDevice(const QString &model, int hidType)
{
    hidsim::reset();
    m_id = hidsim::plug(hidsim::model(model.toStdString()));
    m_link = openReadyLink(m_id, model, hidType);
    if (!m_link)
        return false;
    m_dir = std::make_unique<QTemporaryDir>();
    m_profile = m_dir->filePath("tavrinProFile.xml");
    if (!createProfileFile(m_xml, m_profile, 2, hidType))
        return false;
    m_link->setXml(&m_xml, m_profile.toLocal8Bit().constData());
    return true;
}

void LinkTestCase::closeDevice()
{
    // The link is dropped before the temporary directory, so it is gone before its profile file is
    // deleted.
    m_link.reset();
    m_dir.reset();
}

bool LinkTestCase::drainQueue()
{
    // The 0x21 writes are counted before the probe, so one more write shows that the probe went
    // out, along with everything queued ahead of it.
    const int before = writtenCount(m_id, 0x21);
    m_link->inquireLcdConfig();
    return waitWritten(m_id, 0x21, before + 1);
}
