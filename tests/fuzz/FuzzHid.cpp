/*
 * Defines the hidapi C functions so that a target linked with this file sees a single device held
 * in file-level state. setListed decides whether enumeration returns one record, setOpenable
 * decides whether opening any path yields the one static handle, and setReplies queues the
 * caller's buffer for reads. Writes report the full length as sent. The queued buffer is not
 * copied, so it has to outlive the reads.
 */
#include "FuzzHid.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <cstring>

// A complete definition lets g_device be a static object whose address serves as every handle.
struct hid_device_
{
    int unused = 0;
};

namespace {

const uint8_t *g_data = nullptr;
size_t g_size = 0;
bool g_openable = false;
hid_device g_device;
bool g_listed = false;
hid_device_info g_info;

// Takes at most 64 bytes per call. For example, with 100 bytes queued and 64-byte reads, the first
// read returns 64, the second 36 and the third 0, which a timed read reports as a timeout.
int readNext(unsigned char *buffer, size_t length)
{
    if (g_size == 0)
        return 0;
    const size_t n = std::min({ g_size, length, size_t(64) });
    std::memcpy(buffer, g_data, n);
    g_data += n;
    g_size -= n;
    return int(n);
}

} // namespace

namespace FuzzHid {

void setReplies(const uint8_t *data, size_t size)
{
    g_data = data;
    g_size = size;
}

void setListed(const wchar_t *manufacturer, const wchar_t *product)
{
    // A device is listed only when both strings are given.
    g_listed = manufacturer && product;
    // Zeroing leaves next null, so the list has one entry, and hid_free_enumeration has nothing to
    // free.
    std::memset(&g_info, 0, sizeof(g_info));
    g_info.path = const_cast<char *>("/dev/hidraw-fuzz");
    g_info.vendor_id = 0x0416;
    g_info.product_id = 0xB23C;
    g_info.interface_number = 2;
    g_info.manufacturer_string = const_cast<wchar_t *>(manufacturer);
    g_info.product_string = const_cast<wchar_t *>(product);
}

void setOpenable(bool openable) { g_openable = openable; }

} // namespace FuzzHid

extern "C" {

int hid_init(void) { return 0; }
int hid_exit(void) { return 0; }
struct hid_device_info *hid_enumerate(unsigned short, unsigned short) { return g_listed ? &g_info : nullptr; }
void hid_free_enumeration(struct hid_device_info *) { }
hid_device *hid_open_path(const char *) { return g_openable ? &g_device : nullptr; }
void hid_close(hid_device *) { }
int hid_write(hid_device *, const unsigned char *, size_t length) { return int(length); }
int hid_read_timeout(hid_device *, unsigned char *data, size_t length, int) { return readNext(data, length); }
int hid_read(hid_device *, unsigned char *data, size_t length) { return readNext(data, length); }
int hid_set_nonblocking(hid_device *, int) { return 0; }
const wchar_t *hid_error(hid_device *) { return L"fuzz device"; }
}
