/*
 * Translated through tr() in the DeviceAccessNotice context on each call.
 */
#include "DeviceAccessNotice.h"

QString DeviceAccessNotice::text()
{
    return tr("A device is plugged in but may not be opened: install the udev rule 70-tavrin.rules "
              "(README, Install) and plug it in again.");
}
