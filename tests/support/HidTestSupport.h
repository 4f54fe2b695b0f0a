#pragma once

#include <QString>
#include <QStringList>

// Shared set-up of the tests that talk to simulated devices.
namespace HidTestSupport {

// Fills the data manager's supported-identity list with the shipped
// identities and returns the shipped model names (for m_supportNameList).
QStringList installShippedDeviceLists();

// The shipped model names of the device-model list.
QStringList shippedModelNames();

} // namespace HidTestSupport
