#pragma once

#include <cstddef>
#include <cstdint>

// A stand-in for the HID library in the fuzz targets: one device that can be
// opened under any path and whose reads return the reports a target queues.
namespace FuzzHid {

// Reports returned by the next reads, 64 bytes each (a shorter last one is
// read short); a read with nothing queued times out.
void setReplies(const uint8_t *data, size_t size);
// The device as the system lists it: vendor 0x0416, product 0xB23C,
// configuration interface, path "/dev/hidraw-fuzz", with the given
// manufacturer and product strings (null: no device is listed).
void setListed(const wchar_t *manufacturer, const wchar_t *product);
// Whether the device can be opened.
void setOpenable(bool openable);

} // namespace FuzzHid
